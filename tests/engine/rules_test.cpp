/*
 * Tests of the game-state rules: a fresh state, the end-of-game test over a table of scores and
 * move counts, the new-game reset with its drawing calls in order, and two whole moves that end a
 * game inside the move. The end-of-game hook in RecordingOperations captures the state and then
 * calls NouvellePartie. So the captured values show the game as it ended, while the checks after
 * the move see the new game. Drawing, sound and random calls are compared as journal strings.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board_drawing.h"
#include "computer_move.h"
#include "game_state.h"
#include "move_doubles.h"
#include "player_move.h"
#include "recording_operations.h"
#include "rules.h"

namespace tambri {
namespace {

using test::LitGrille;
using test::RecordingOperations;

TEST(EtatJeu, StartsEmpty) {
  EtatJeu etat;
  // Cell 0 is checked too, not only cells 1 to NbCases.
  for (int k = 0; k <= NbCases; ++k) EXPECT_EQ(etat.Plateau(k), CaseVide);
  EXPECT_EQ(etat.Points[0], 0);
  EXPECT_EQ(etat.Points[1], 0);
  EXPECT_EQ(etat.NbCoups, 0);
  EXPECT_EQ(etat.CaseChoisie, 0);
}

struct CasFin {
  std::string nom;
  int16_t pointsJoueur, pointsMachine, coupsAvant;
  bool fin;
};

// Lets gtest print a failing case by its name.
void PrintTo(const CasFin& cas, std::ostream* os) { *os << cas.nom; }

class FinPartie : public ::testing::TestWithParam<CasFin> {};

// The move is always counted first. FinDePartie follows only when a side holds 6, or when the
// count reaches 324 (323 + 1). A count of 322 + 1 = 323 does not end the game.
TEST_P(FinPartie, CountsTheMoveAndEndsAtSixPointsOrAFullBoard) {
  const CasFin& cas = GetParam();
  EtatJeu etat;
  etat.Points = {cas.pointsJoueur, cas.pointsMachine};
  etat.NbCoups = cas.coupsAvant;
  RecordingOperations ops;

  TestFinPartie(etat, ops);

  EXPECT_EQ(etat.NbCoups, cas.coupsAvant + 1);
  EXPECT_EQ(ops.journal, cas.fin ? std::vector<std::string>{"FinDePartie()"} : std::vector<std::string>{});
}

// The last argument names each instance after its nom field.
INSTANTIATE_TEST_SUITE_P(
    Tableau, FinPartie,
    ::testing::Values(CasFin{"PremierCoup", 0, 0, 0, false}, CasFin{"CinqPartout", 5, 5, 100, false},
                      CasFin{"JoueurASix", 6, 2, 40, true}, CasFin{"MachineASix", 3, 6, 41, true},
                      CasFin{"SixEtPlateauPlein", 6, 0, 323, true},
                      CasFin{"AvantDernierCoup", 1, 1, 322, false},
                      CasFin{"PlateauPleinCinqPartout", 5, 5, 323, true},
                      CasFin{"PlateauPleinSansPoint", 0, 0, 323, true}),
    [](const auto& info) { return info.param.nom; });

TEST(NouvellePartie, EmptiesBoardScoresCountAndLinesInOrder) {
  EtatJeu etat;
  // k % 4 cycles 1, 2, -1, 0, so every kind of cell value is present before the reset.
  for (int k = 1; k <= NbCases; ++k) etat.Plateau(k) = static_cast<int16_t>(k % 4 == 3 ? -1 : k % 4);
  etat.Points = {4, 6};
  etat.NbCoups = 300;
  etat.CaseChoisie = 123;
  RecordingOperations ops;

  NouvellePartie(etat, ops);

  std::vector<std::string> attendu;
  // Cells 1 to NbCases are each redrawn empty, then both scores, then the lines are erased. Cell 0
  // is never drawn but must still end empty.
  for (int k = 1; k <= NbCases; ++k) attendu.push_back("AfficheCase(" + std::to_string(k) + ",0)");
  attendu.insert(attendu.end(), {"AfficheNote(0,0)", "AfficheNote(1,0)", "EffaceLignes()"});
  EXPECT_EQ(ops.journal, attendu);
  for (int k = 0; k <= NbCases; ++k) EXPECT_EQ(etat.Plateau(k), CaseVide) << "cell " << k;
  EXPECT_EQ(etat.Points[0], 0);
  EXPECT_EQ(etat.Points[1], 0);
  EXPECT_EQ(etat.NbCoups, 0);
  // NouvellePartie leaves the chosen cell untouched.
  EXPECT_EQ(etat.CaseChoisie, 123);
}

// The moves as the game plays them: the computer's chosen cell, and the player's click.
class CoupComplet : public ::testing::Test {
 protected:
  // The search needs the filled pattern table.
  CoupComplet() { motifs.InitMotifs(); }

  EtatJeu etat;
  RecordingOperations ops;
  TableMotifs motifs;
  // The scripted source logs into the same journal as the operations.
  test::HasardScripte hasard{ops.journal};
  JoueurMachine machine{etat, ops, hasard, motifs};
};

// Row 7 holds computer marks in columns 0 to 3. Playing column 4 makes five, which takes the
// computer from 5 to 6 points.
TEST_F(CoupComplet, ComputersSixthPointEndsTheGameInTheSameMove) {
  for (int c = 0; c < 4; ++c) etat.Plateau(IndiceCase(7, c)) = CaseMachine;
  etat.Points = {2, 5};
  etat.NbCoups = 60;
  int16_t pointsALaFin = -1;
  ops.surFinDePartie = [&] {
    pointsALaFin = etat.Points[1];
    NouvellePartie(etat, ops);
  };

  etat.CaseChoisie = IndiceCase(7, 4);
  machine.JoueCaseChoisie();

  EXPECT_EQ(pointsALaFin, 6);
  EXPECT_EQ(ops.appels("FinDePartie").size(), 1u);
  // Score index 1 is the computer's.
  EXPECT_EQ(ops.appels("AfficheNote").front(), "AfficheNote(1,6)");
  // Zero here comes from the reset done inside the end-of-game hook.
  EXPECT_EQ(etat.NbCoups, 0) << "the new game was set up inside the move";
  EXPECT_EQ(etat.Points[1], 0);
}

TEST_F(CoupComplet, PlayersLastMarkEndsTheGameEvenWhenItScoresARun) {
  // 323 marks with no run of five, and the last empty cell completing a row of five.
  etat.Plateau = LitGrille({
      "JJMMJJMMJJMMJJMMJJ", "MMJJMMJJMMJJMMJJMM", "JJMMJJMMJJMMJJMMJJ", "MMJJMMJJMMJJMMJJMM",
      "JJMMJJMMJJMMJJMMJJ", "MMJJMMJJMMJJMMJJMM", "JJMMJJMMJJMMJJMMJJ", "MMJJMMJJMMJJMMJJMM",
      "JJMMJJMMJJMMJJMMJJ", "MMJJMMJJMMJJMMJJMM", "JJMMJJMMJJMMJJMMJJ", "MMJJMMJJMMJJMMJJMM",
      "JJMMJJMMJJMMJJMMJJ", "MMJJMMJJMMJJMMJJMM", "JJMMJJMMJJMMJJMMJJ", "MMJJMMJJMMJJMMJJMM",
      "JJMMJJMMJJMMJJMMJJ", "MMJJMMJJMMJJMJJJJ.",
  });
  // 18 × 18 - 1 marks, leaving only the cell at the end of the last row empty.
  etat.NbCoups = 323;
  etat.Points = {1, 2};
  // After the reset the computer still replies, and it draws these numbers for its opening.
  hasard.nombres = {0.0, 0.0};  // the computer's opening of the next game
  int16_t coupsALaFin = -1, pointsJoueur = -1, debut = -1, fin = -1;
  ops.surFinDePartie = [&] {
    coupsALaFin = etat.NbCoups;
    pointsJoueur = etat.Points[0];
    debut = etat.DebutAlign;
    fin = etat.FinAlign;
    NouvellePartie(etat, ops);
  };

  // This fills the board (count 324) and completes J in row 17, columns 13 to 17. Both end
  // conditions hold, yet FinDePartie runs once, with the run already scored.
  CoupJoueur(machine, NbCases);

  EXPECT_EQ(ops.appels("FinDePartie").size(), 1u);
  EXPECT_EQ(coupsALaFin, 324);
  EXPECT_EQ(pointsJoueur, 2);
  EXPECT_EQ(debut, IndiceCase(17, 13));
  EXPECT_EQ(fin, NbCases);
}

}  // namespace
}  // namespace tambri
