// The player's move: its two silent refusals, the order of its steps up to the computer's reply,
// and a move that ends the game, with or without a new game.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "computer_move.h"
#include "computer_test_grids.h"
#include "move_doubles.h"
#include "player_move.h"
#include "rules.h"

namespace tambri {
namespace {

using test::GrilleAvec;

class CoupJoueurTest : public ::testing::Test {
 protected:
  CoupJoueurTest() { motifs.InitMotifs(); }

  void Joue(int16_t NumCase) { CoupJoueur(machine, NumCase); }

  // The journal up to the first call that starts with the prefix, that call included.
  std::vector<std::string> JusquA(const std::string& prefixe) const {
    std::vector<std::string> debut;
    for (const auto& a : ops.journal) {
      debut.push_back(a);
      if (a.rfind(prefixe, 0) == 0) break;
    }
    return debut;
  }

  EtatJeu etat;
  TableMotifs motifs;
  test::OperationsQuiVoientLEtat ops{etat};
  test::HasardScripte hasard{ops.journal};
  JoueurMachine machine{etat, ops, hasard, motifs};
};

// Whatever the pointer, an occupied cell takes no move; an empty one none while the computer
// thinks. Nothing is shown, sounded or drawn, and the state stays as it was.
TEST_F(CoupJoueurTest, OccupiedCellOrHourglassRefusesTheMoveSilently) {
  struct Cas {
    char symbole;
    bool sablier;
  };
  const Cas cas[] = {{'J', false}, {'M', false}, {'N', false}, {'J', true}, {'N', true}, {'.', true}};
  for (const auto& c : cas) {
    etat = EtatJeu{};
    etat.Plateau = GrilleAvec({{4, 4, c.symbole}, {9, 9, 'M'}, {9, 10, 'J'}});
    etat.NbCoups = 3;
    etat.CaseChoisie = IndiceCase(9, 9);
    const EtatJeu avant = etat;
    ops.journal.clear();
    ops.sablier = c.sablier;

    Joue(IndiceCase(4, 4));

    EXPECT_TRUE(ops.journal.empty()) << c.symbole << (c.sablier ? " with" : " without") << " the hourglass";
    EXPECT_EQ(etat.Plateau.cases, avant.Plateau.cases);
    EXPECT_EQ(etat.NbCoups, 3);
    EXPECT_EQ(etat.CaseChoisie, avant.CaseChoisie);
    EXPECT_EQ(ops.sablier, c.sablier);
  }
}

// The first move of a game: blink on an empty cell, the mark, "Key4" alone, the move counted,
// then the computer's random opening within the same call.
TEST_F(CoupJoueurTest, MoveWithoutRunBlinksSoundsKey4ThenTheComputerReplies) {
  hasard.nombres = {0.5, 0.5};  // the opening: row 9, column 9

  Joue(100);

  const std::vector<std::string> attendu = {"ClignoteCase(100,2,2)", "JoueSon(Key4)", "MetSablier()",
                                            "Randomize()",           "Rnd()",         "Rnd()",
                                            "RetireSablier()",       "JoueSon(Bing)", "ClignoteCase(172,1,8)"};
  EXPECT_EQ(ops.journal, attendu);
  // The player's cell is still empty while it blinks; the computer's holds its mark already.
  EXPECT_EQ(ops.valeursAuClignotement, (std::vector<int16_t>{CaseVide, CaseMachine}));
  EXPECT_EQ(ops.coupsAuSablier, std::vector<int16_t>{1}) << "the end test runs before the reply";
  EXPECT_EQ(etat.Plateau(100), CaseJoueur);
  EXPECT_EQ(etat.Plateau(172), CaseMachine);
  EXPECT_EQ(etat.NbCoups, 2);
  EXPECT_FALSE(ops.sablier);
}

// A run is scored, with its line, pauses and "Pop", before "Key4"; then the computer searches.
TEST_F(CoupJoueurTest, MoveWithRunScoresBeforeKey4ThenTheComputerSearches) {
  etat.Plateau = GrilleAvec({{3, 2, 'J'}, {3, 3, 'J'}, {3, 4, 'J'}, {3, 5, 'J'},
                             {10, 10, 'M'}, {12, 3, 'M'}, {16, 14, 'M'}});
  etat.NbCoups = 7;

  Joue(IndiceCase(3, 6));

  const std::vector<std::string> attendu = {"ClignoteCase(61,2,2)", "TraceLigne(57,61)", "Sleep(500)",
                                            "JoueSon(Pop)",         "Sleep(500)",        "AfficheNote(0,1)",
                                            "JoueSon(Key4)",        "MetSablier()"};
  EXPECT_EQ(JusquA("MetSablier"), attendu);
  EXPECT_EQ(ops.coupsAuSablier, std::vector<int16_t>{8});
  EXPECT_EQ(ops.appels("TraiteEvenements").size(), 324u);
  const std::vector<std::string> fin(ops.journal.end() - 3, ops.journal.end());
  const std::vector<std::string> finAttendue = {"RetireSablier()", "JoueSon(Bing)",
                                                "ClignoteCase(" + std::to_string(etat.CaseChoisie) + ",1,8)"};
  EXPECT_EQ(fin, finAttendue);
  for (int c = 2; c <= 6; ++c) EXPECT_EQ(etat.Plateau(IndiceCase(3, c)), CaseNeutre) << "column " << c;
  EXPECT_EQ(etat.Points, (std::array<int16_t, 2>{1, 0}));
  EXPECT_EQ(etat.Plateau(etat.CaseChoisie), CaseMachine);
  EXPECT_EQ(etat.NbCoups, 9);
}

// The player's sixth point ends the game inside the move; after a new game the computer's reply
// still follows, so it opens the new game in the central square and the player moves second.
TEST_F(CoupJoueurTest, MoveThatEndsTheGameThenNewGameAndTheComputerOpens) {
  etat.Plateau = GrilleAvec({{0, 0, 'J'}, {0, 1, 'J'}, {0, 2, 'J'}, {0, 3, 'J'}, {8, 8, 'M'}, {9, 9, 'M'}});
  etat.NbCoups = 6;
  etat.Points = {5, 2};
  hasard.nombres = {0.0, 0.0};  // the opening: cell 115
  std::array<int16_t, 2> pointsALaFin{};
  int16_t coupsALaFin = -1;
  ops.surFinDePartie = [&] {
    pointsALaFin = etat.Points;
    coupsALaFin = etat.NbCoups;
    NouvellePartie(etat, ops);  // the player answers Yes
  };

  Joue(5);

  std::vector<std::string> attendu = {"ClignoteCase(5,2,2)", "TraceLigne(1,5)",  "Sleep(500)",
                                      "JoueSon(Pop)",        "Sleep(500)",       "AfficheNote(0,6)",
                                      "JoueSon(Key4)",       "FinDePartie()"};
  for (int k = 1; k <= NbCases; ++k) attendu.push_back("AfficheCase(" + std::to_string(k) + ",0)");
  attendu.insert(attendu.end(), {"AfficheNote(0,0)", "AfficheNote(1,0)", "EffaceLignes()", "MetSablier()",
                                 "Randomize()", "Rnd()", "Rnd()", "RetireSablier()", "JoueSon(Bing)",
                                 "ClignoteCase(115,1,8)"});
  EXPECT_EQ(ops.journal, attendu);
  EXPECT_EQ(pointsALaFin, (std::array<int16_t, 2>{6, 2}));
  EXPECT_EQ(coupsALaFin, 7);
  EXPECT_EQ(ops.coupsAuSablier, std::vector<int16_t>{0});
  Grille attendue;
  attendue(115) = CaseMachine;
  EXPECT_EQ(etat.Plateau.cases, attendue.cases);
  EXPECT_EQ(etat.Points, (std::array<int16_t, 2>{0, 0}));
  EXPECT_EQ(etat.NbCoups, 1);
}

// When no new game is wanted the program ends inside the end-of-game dialogue: nothing of the
// move runs after it, and the computer does not reply.
TEST_F(CoupJoueurTest, MoveThatEndsTheProgramGetsNoReply) {
  struct FinDuProgramme {};
  etat.Plateau = GrilleAvec({{0, 0, 'J'}, {0, 1, 'J'}, {0, 2, 'J'}, {0, 3, 'J'}, {8, 8, 'M'}, {9, 9, 'M'}});
  etat.NbCoups = 6;
  etat.Points = {5, 2};
  ops.surFinDePartie = [] { throw FinDuProgramme{}; };

  EXPECT_THROW(Joue(5), FinDuProgramme);

  EXPECT_EQ(ops.journal.back(), "FinDePartie()");
  EXPECT_TRUE(ops.appels("MetSablier").empty());
  EXPECT_EQ(hasard.nbRandomize, 0);
  EXPECT_EQ(etat.Plateau(5), CaseNeutre);
  EXPECT_EQ(etat.NbCoups, 7);
}

}  // namespace
}  // namespace tambri
