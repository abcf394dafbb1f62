// The computer's move: the trace of a search (yields, percentages, faces, order of the final
// steps), the tie-break, the mood, and the random opening.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "board_drawing.h"
#include "computer_move.h"
#include "computer_test_grids.h"
#include "move_doubles.h"

namespace tambri {
namespace {

using test::GrilleAvec;
using test::HasardScripte;
using test::LitGrille;

class CoupMachineTest : public ::testing::Test {
 protected:
  CoupMachineTest() { motifs.InitMotifs(); }

  void Pose(const Grille& g) {
    etat.Plateau = g;
    etat.NbCoups = test::NbCasesOccupees(g);
  }

  // The cell under scan when each call was made: the number of yields so far.
  std::vector<std::pair<int, std::string>> AppelsParCase() const {
    std::vector<std::pair<int, std::string>> resultat;
    int cellule = 0;
    for (const auto& a : ops.journal) {
      if (a == "TraiteEvenements()") ++cellule;
      resultat.emplace_back(cellule, a);
    }
    return resultat;
  }

  std::vector<std::string> Sans(const std::string& prefixe) const {
    std::vector<std::string> reste;
    for (const auto& a : ops.journal)
      if (a.rfind(prefixe, 0) != 0) reste.push_back(a);
    return reste;
  }

  EtatJeu etat;
  TableMotifs motifs;
  test::OperationsQuiVoientLEtat ops{etat};
  HasardScripte hasard{ops.journal};
  JoueurMachine machine{etat, ops, hasard, motifs};
};

// The player's open three in row 8 and a lone computer mark in the corner. Cell 2 scores -19998
// (a pair with the corner), cell 3 -19999 (lowers the minimum only), and only the two cells
// that close the three, 151 and 155, score 18.
Grille TroisOuvert() { return GrilleAvec({{8, 7, 'J'}, {8, 8, 'J'}, {8, 9, 'J'}, {0, 0, 'M'}}); }

TEST_F(CoupMachineTest, SearchTraceFacesOnlyOnImprovementLowestCellOnTie) {
  Pose(TroisOuvert());
  etat.CaseChoisie = 77;
  machine.CoupMachine();

  EXPECT_EQ(etat.CaseChoisie, 151);
  EXPECT_EQ(etat.Plateau(151), CaseMachine);
  EXPECT_EQ(etat.Plateau(155), CaseVide);
  EXPECT_EQ(ops.appels("TraiteEvenements").size(), 324u);
  EXPECT_EQ(hasard.nbRandomize, 1);

  std::vector<std::pair<int, std::string>> faces;
  for (const auto& [cellule, appel] : AppelsParCase())
    if (appel.rfind("AfficheHumeur", 0) == 0) faces.emplace_back(cellule, appel);
  // Angry at the first empty cell (spread 0), laughing when 151 lifts the best by 20017.
  const std::vector<std::pair<int, std::string>> attendues = {{2, "AfficheHumeur(0)"}, {151, "AfficheHumeur(5)"}};
  EXPECT_EQ(faces, attendues);

  // Hourglass, reseed, 324 yields with their labels, then the move itself.
  const std::vector<std::string> sansEtiquettes = Sans("AffichePourcent");
  std::vector<std::string> attendu = {"MetSablier()", "Randomize()"};
  for (int k = 1; k <= 324; ++k) {
    attendu.push_back("TraiteEvenements()");
    if (k == 2) attendu.push_back("AfficheHumeur(0)");
    if (k == 151) attendu.push_back("AfficheHumeur(5)");
  }
  for (const char* fin : {"RetireSablier()", "JoueSon(Bing)", "ClignoteCase(151,1,8)"}) attendu.push_back(fin);
  EXPECT_EQ(sansEtiquettes, attendu);
  EXPECT_EQ(ops.valeursAuClignotement, std::vector<int16_t>{CaseMachine});
  EXPECT_EQ(etat.NbCoups, 5);  // the end test counted the move
}

TEST_F(CoupMachineTest, PercentageFollowsTheScanAndEndsAt100) {
  Pose(GrilleAvec({{5, 5, 'M'}, {12, 12, 'J'}}));
  machine.CoupMachine();

  std::vector<std::pair<int, std::string>> textes;
  for (const auto& [cellule, appel] : AppelsParCase())
    if (appel.rfind("AffichePourcent(", 0) == 0) textes.emplace_back(cellule, appel.substr(16, appel.size() - 17));
  ASSERT_EQ(textes.size(), 322u + 1u);  // one per empty cell, then the final one
  EXPECT_EQ(textes.back(), std::make_pair(324, std::string("100")));
  textes.pop_back();
  std::map<int, std::string> etiquette(textes.begin(), textes.end());
  EXPECT_EQ(etiquette.size(), 322u);  // never two labels for one cell
  EXPECT_TRUE(std::is_sorted(textes.begin(), textes.end(), [](const auto& a, const auto& b) {
    return std::stoi(a.second) < std::stoi(b.second);
  }));
  const std::map<int, std::string> valeurs = {{1, "0"},   {3, "0"},   {4, "1"},   {6, "1"},   {7, "2"},
                                              {81, "25"}, {162, "50"}, {243, "75"}, {323, "99"}, {324, "100"}};
  for (const auto& [cellule, texte] : valeurs) EXPECT_EQ(etiquette[cellule], texte) << "cell " << cellule;
  EXPECT_EQ(etiquette.count(IndiceCase(5, 5)), 0u);
  EXPECT_EQ(etiquette.count(IndiceCase(12, 12)), 0u);
}

TEST_F(CoupMachineTest, LastCellsOccupiedShowAtMost98Then100) {
  Grille g = GrilleAvec({{5, 5, 'M'}, {12, 12, 'J'}});
  for (int k = 319; k <= 324; ++k) g(k) = k % 2 ? CaseJoueur : CaseMachine;
  Pose(g);
  machine.CoupMachine();
  const auto pourcents = ops.appels("AffichePourcent");
  ASSERT_GE(pourcents.size(), 2u);
  EXPECT_EQ(pourcents[pourcents.size() - 2], "AffichePourcent(98)");
  EXPECT_EQ(pourcents.back(), "AffichePourcent(100)");
  EXPECT_EQ(std::count(pourcents.begin(), pourcents.end(), "AffichePourcent(99)"), 0);
  EXPECT_EQ(std::count(pourcents.begin(), pourcents.end(), "AffichePourcent(100)"), 1);
}

TEST_F(CoupMachineTest, TieAmongTheNeighboursOfALoneMarkGoesToTheLowestCell) {
  // Every neighbour of (8,8) makes a pair worth 4; every other cell 0.
  Pose(GrilleAvec({{8, 8, 'M'}, {0, 17, 'J'}}));
  machine.CoupMachine();
  EXPECT_EQ(etat.CaseChoisie, IndiceCase(7, 7));
  const std::vector<std::string> faces = {"AfficheHumeur(0)", "AfficheHumeur(1)"};
  EXPECT_EQ(ops.appels("AfficheHumeur"), faces);
}

TEST_F(CoupMachineTest, ScoresAboveTheCeilingKeepTheMinimumAtTheCeiling) {
  // Eight full rows of the computer's marks: every candidate scores more than 999999, so the
  // minimum never moves from 999999 and the first face is not the angry one.
  std::vector<std::string> lignes(18, std::string(18, '.'));
  for (int r = 0; r < 8; ++r) lignes[static_cast<std::size_t>(r)] = std::string(18, 'M');
  Pose(LitGrille(lignes));
  Evaluation temoin(motifs);
  temoin.PlateauTest = etat.Plateau;
  temoin.PlateauTest(IndiceCase(8, 0)) = CaseMachine;
  temoin.EvalPlateau();
  ASSERT_GT(temoin.Valeur, 999999);

  machine.CoupMachine();
  const auto faces = ops.appels("AfficheHumeur");
  ASSERT_FALSE(faces.empty());
  EXPECT_EQ(faces.front(), "AfficheHumeur(5)");
}

TEST_F(CoupMachineTest, NoCellAboveTheFloorPlaysTheFirstEmptyCell) {
  // Open threes of the player everywhere: every candidate scores -999999 or less.
  Pose(LitGrille(std::vector<std::string>(18, ".JJJ.JJJ.JJJ.JJJ..")));
  Evaluation temoin(motifs);
  for (int k = 1; k <= NbCases; ++k) {
    if (etat.Plateau(k) != CaseVide) continue;
    temoin.PlateauTest = etat.Plateau;
    temoin.PlateauTest(k) = CaseMachine;
    temoin.EvalPlateau();
    ASSERT_LE(temoin.Valeur, -999999) << "cell " << k;
  }
  etat.CaseChoisie = 2;  // a stale, occupied choice from an earlier move
  machine.CoupMachine();
  EXPECT_EQ(etat.CaseChoisie, 1);
  EXPECT_EQ(etat.Plateau(1), CaseMachine);
  EXPECT_TRUE(ops.appels("AfficheHumeur").empty());
}

TEST_F(CoupMachineTest, CompletedRunIsScoredThenTheEndTestRuns) {
  // Four computer marks in row 8 and five points already: the fifth ends the game.
  Pose(GrilleAvec({{8, 4, 'M'}, {8, 5, 'M'}, {8, 6, 'M'}, {8, 7, 'M'}, {0, 0, 'J'}, {17, 17, 'J'}}));
  etat.Points = {0, 5};
  machine.CoupMachine();
  EXPECT_EQ(etat.CaseChoisie, IndiceCase(8, 3));
  EXPECT_EQ(etat.Points[1], 6);
  for (int c = 3; c <= 7; ++c) EXPECT_EQ(etat.Plateau(IndiceCase(8, c)), CaseNeutre);
  const auto& j = ops.journal;
  const auto depuis = std::find(j.begin(), j.end(), "RetireSablier()");
  const std::vector<std::string> fin(depuis, j.end());
  const std::vector<std::string> attendu = {
      "RetireSablier()", "JoueSon(Bing)", "ClignoteCase(148,1,8)", "TraceLigne(148,152)", "Sleep(500)",
      "JoueSon(Pop)",    "Sleep(500)",    "AfficheNote(1,6)",      "FinDePartie()"};
  EXPECT_EQ(fin, attendu);
}

TEST(Humeur, FollowsTheSpreadByPowersOfTen) {
  struct Cas {
    int32_t max, min;
    int16_t humeur;
  };
  const Cas cas[] = {{0, 0, 0},          {-19998, -19998, 0}, {1, 0, 1},          {9, 0, 1},
                     {10, 0, 2},         {99, 0, 2},          {100, 0, 3},        {999, 0, 3},
                     {1000, 0, 4},       {9999, 0, 4},        {10000, 0, 5},      {18, -19999, 5},
                     {17920000, -17920000 + 1, 5}};
  for (const auto& c : cas)
    EXPECT_EQ(JoueurMachine::CalculeHumeur(c.max, c.min), c.humeur) << c.max << " - " << c.min;
  EXPECT_EQ(JoueurMachine::Log10(1), 0.0);
  EXPECT_NEAR(JoueurMachine::Log10(1000), 3.0, 1e-12);
}

struct CasOuverture {
  std::vector<double> tirages;
  int16_t caseAttendue;
};

TEST_F(CoupMachineTest, OpeningDrawsACentralCellAndSkipsThePlayersOne) {
  const CasOuverture cas[] = {
      {{0.0, 0.0}, 115},
      {{0.0, 0.999999}, 120},
      {{0.5, 0.5}, 172},
      {{0.999999, 0.0}, 205},
      {{0.999999, 0.999999}, 210},
      {{0.34, 0.0, 0.0, 0.17}, 116},  // the first pair lands on the player's cell 151: draw again
  };
  for (const auto& c : cas) {
    etat = EtatJeu{};
    ops.journal.clear();
    etat.Plateau(151) = CaseJoueur;
    etat.NbCoups = 1;
    hasard.nombres.assign(c.tirages.begin(), c.tirages.end());
    machine.CoupMachine();
    EXPECT_EQ(etat.CaseChoisie, c.caseAttendue);
    EXPECT_TRUE(hasard.nombres.empty());
    EXPECT_EQ(etat.Plateau(c.caseAttendue), CaseMachine);
    EXPECT_EQ(etat.Plateau(151), CaseJoueur);
    EXPECT_EQ(etat.NbCoups, 2);
    std::vector<std::string> attendu = {"MetSablier()", "Randomize()"};
    attendu.insert(attendu.end(), c.tirages.size(), "Rnd()");
    for (const std::string fin : {"RetireSablier()", "JoueSon(Bing)"}) attendu.push_back(fin);
    attendu.push_back("ClignoteCase(" + std::to_string(c.caseAttendue) + ",1,8)");
    EXPECT_EQ(ops.journal, attendu);
  }
}

TEST_F(CoupMachineTest, OpeningOfANewGameAfterTheFirstGame) {
  // NbCoups 0: the computer opens; the face and the percentage stay as they were.
  hasard.nombres = {0.2, 0.9};
  machine.CoupMachine();
  EXPECT_EQ(etat.CaseChoisie, 1 * 18 + 115 + 5);
  EXPECT_TRUE(ops.appels("AffichePourcent").empty());
  EXPECT_TRUE(ops.appels("AfficheHumeur").empty());
  EXPECT_TRUE(ops.appels("TraiteEvenements").empty());
}

}  // namespace
}  // namespace tambri
