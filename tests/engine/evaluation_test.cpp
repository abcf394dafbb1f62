// The board evaluation: hand-counted grids, symmetry on random grids, and agreement with a direct
// count of every window of five cells.

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "computer_test_grids.h"
#include "evaluation.h"

namespace tambri {
namespace {

using test::GrilleAvec;
using test::Marque;

// The constructor initialises the pattern table once per test. Evalue copies a grid into
// PlateauTest, runs EvalPlateau and returns Valeur.
class EvaluationTest : public ::testing::Test {
 protected:
  EvaluationTest() { motifs.InitMotifs(); }

  int32_t Evalue(const Grille& g) {
    evaluation.PlateauTest = g;
    evaluation.EvalPlateau();
    return evaluation.Valeur;
  }

  TableMotifs motifs;
  // motifs is declared first, so it is already built when evaluation is constructed with it.
  Evaluation evaluation{motifs};
};

struct CasGrille {
  std::string nom;
  std::vector<Marque> marques;
  int32_t valeur;
};

TEST_F(EvaluationTest, HandCountedGrids) {
  // The values fit one point per five-cell window holding a pair. Four windows of row 8 contain
  // (8,8)-(8,9), but only one contains (8,0)-(8,1), and a four-cell diagonal fits no window, so it
  // scores 0.
  const std::vector<CasGrille> cas = {
      {"trial mark alone", {{8, 8, 'M'}}, 0},
      {"adjacent pair in a row", {{8, 8, 'M'}, {8, 9, 'M'}}, 4},
      {"pair at the row start", {{8, 0, 'M'}, {8, 1, 'M'}}, 1},
      {"pair on an up-right diagonal", {{8, 8, 'M'}, {7, 9, 'M'}}, 4},
      {"pair on a down-right diagonal", {{8, 8, 'M'}, {9, 9, 'M'}}, 4},
      {"pair on the five-cell diagonal s=4", {{0, 4, 'M'}, {1, 3, 'M'}}, 1},
      {"pair on the four-cell diagonal s=3", {{3, 0, 'M'}, {2, 1, 'M'}}, 0},
      {"pair on the five-cell diagonal s=30", {{17, 13, 'M'}, {16, 14, 'M'}}, 1},
      {"pair on the four-cell diagonal s=31", {{17, 14, 'M'}, {16, 15, 'M'}}, 0},
      {"pair on the five-cell down-right diagonal c-r=13", {{0, 13, 'M'}, {1, 14, 'M'}}, 1},
      {"pair on the four-cell down-right diagonal c-r=14", {{0, 14, 'M'}, {1, 15, 'M'}}, 0},
      {"pair on the five-cell down-right diagonal c-r=-13", {{13, 0, 'M'}, {14, 1, 'M'}}, 1},
      {"pair on the four-cell down-right diagonal c-r=-14", {{14, 0, 'M'}, {15, 1, 'M'}}, 0},
      {"the player's open three", {{8, 7, 'J'}, {8, 8, 'J'}, {8, 9, 'J'}, {0, 0, 'M'}}, -19999},
      {"open three blocked on the left", {{8, 7, 'J'}, {8, 8, 'J'}, {8, 9, 'J'}, {8, 6, 'M'}}, 18},
      {"open three blocked on the right", {{8, 7, 'J'}, {8, 8, 'J'}, {8, 9, 'J'}, {8, 10, 'M'}}, 18},
      {"five of the computer in row 8",
       {{8, 5, 'M'}, {8, 6, 'M'}, {8, 7, 'M'}, {8, 8, 'M'}, {8, 9, 'M'}},
       12022},
      {"neutral run beside a pair",
       {{8, 5, 'N'}, {8, 6, 'N'}, {8, 7, 'N'}, {8, 8, 'N'}, {8, 9, 'N'}, {9, 8, 'M'}, {9, 9, 'M'}},
       4},
  };
  for (const auto& c : cas) {
    Grille g;
    for (const auto& m : c.marques) g(IndiceCase(m.ligne, m.colonne)) = test::ValeurDeSymbole(m.symbole);
    EXPECT_EQ(Evalue(g), c.valeur) << c.nom;
  }
}

TEST_F(EvaluationTest, TurnPutsRowRColumnCAtRowCColumn17MinusR) {
  // Each cell holds its own index, so after the turn every value tells where the cell came from.
  for (int k = 1; k <= NbCases; ++k) evaluation.PlateauTest(k) = static_cast<int16_t>(k);
  evaluation.TourneTest();
  for (int r = 0; r < 18; ++r)
    for (int c = 0; c < 18; ++c) ASSERT_EQ(evaluation.PlateauCopie(IndiceCase(c, 17 - r)), IndiceCase(r, c));
}

// Every window of five cells on every line, enumerated by its first cell and direction.
int32_t ValeurParFenetres(const Grille& g, const TableMotifs& motifs, int& nbFenetres) {
  // The four directions are right, down, down-right and up-right; only up-right moves to row r -
  // 4, hence the rFin < 0 test.
  const int directions[4][2] = {{0, 1}, {1, 0}, {1, 1}, {-1, 1}};
  int32_t total = 0;
  nbFenetres = 0;
  for (const auto& d : directions)
    for (int r = 0; r < 18; ++r)
      for (int c = 0; c < 18; ++c) {
        const int rFin = r + 4 * d[0], cFin = c + 4 * d[1];
        // A window counts only if its fifth cell stays on the board; cFin cannot go negative
        // because the column steps are 0 or 1.
        if (rFin < 0 || rFin > 17 || cFin > 17) continue;
        int32_t code = 0;
        // The window's k-th cell gives the code's k-th decimal digit: the first cell the units,
        // the fifth the ten-thousands.
        for (int k = 0, p = 1; k < 5; ++k, p *= 10) code += p * g(IndiceCase(r + k * d[0], c + k * d[1]));
        int32_t poids = 0;
        motifs.PoidsMotif(code, poids);
        total += poids;
        ++nbFenetres;
      }
  return total;
}

Grille Transforme(const Grille& g, const std::function<std::pair<int, int>(int, int)>& vers) {
  Grille t;
  for (int r = 0; r < 18; ++r)
    for (int c = 0; c < 18; ++c) {
      const auto [r2, c2] = vers(r, c);
      // Cells collide unless vers maps the 18 by 18 board onto itself one to one; every mapping
      // used here does.
      t(IndiceCase(r2, c2)) = g(IndiceCase(r, c));
    }
  return t;
}

Grille GrilleAuHasard(std::mt19937& gen) {
  // Densities from nearly empty to nearly full; marks of both sides and some neutral cells.
  std::uniform_real_distribution<double> u(0.0, 1.0);
  // The density lies between 0.05 and 0.95. Marked cells split 42% player, 42% computer and 16%
  // neutral.
  const double densite = 0.05 + 0.9 * u(gen);
  Grille g;
  for (int k = 1; k <= NbCases; ++k) {
    if (u(gen) >= densite) continue;
    const double x = u(gen);
    g(k) = x < 0.42 ? CaseJoueur : x < 0.84 ? CaseMachine : CaseNeutre;
  }
  return g;
}

TEST_F(EvaluationTest, RandomGridsMatchTheDirectCountAndTheirSymmetricImages) {
  const std::vector<std::function<std::pair<int, int>(int, int)>> images = {
      [](int r, int c) { return std::pair{r, 17 - c}; },       // left-right mirror
      [](int r, int c) { return std::pair{17 - r, c}; },       // upside down
      [](int r, int c) { return std::pair{c, r}; },            // transpose
      [](int r, int c) { return std::pair{c, 17 - r}; },       // quarter turn clockwise
      [](int r, int c) { return std::pair{17 - r, 17 - c}; },  // half turn
      [](int r, int c) { return std::pair{17 - c, r}; },       // quarter turn anticlockwise
  };
  // The fixed seed draws the same 300 grids on every run, so a failure reproduces.
  std::mt19937 gen(20261217);
  int positives = 0, negatives = 0;
  for (int n = 0; n < 300; ++n) {
    const Grille g = GrilleAuHasard(gen);
    const int32_t valeur = Evalue(g);
    int nbFenetres = 0;
    ASSERT_EQ(valeur, ValeurParFenetres(g, motifs, nbFenetres)) << "grid " << n;
    // The count is 896: 18 rows × 14, plus 18 columns × 14, plus two diagonal directions × 14 ×
    // 14, which is 252 + 252 + 392.
    ASSERT_EQ(nbFenetres, 896);
    for (std::size_t i = 0; i < images.size(); ++i)
      ASSERT_EQ(Evalue(Transforme(g, images[i])), valeur) << "grid " << n << ", image " << i;
    positives += valeur > 0;
    negatives += valeur < 0;
  }
  // The grids must exercise both signs for the comparison to mean anything.
  EXPECT_GT(positives, 30);
  EXPECT_GT(negatives, 30);
}

TEST_F(EvaluationTest, LeavesTheCandidateGridUntouched) {
  const Grille g = GrilleAvec({{8, 7, 'J'}, {8, 8, 'J'}, {3, 9, 'M'}, {3, 10, 'M'}, {12, 1, 'N'}});
  Evalue(g);
  // Evaluating must leave PlateauTest as it was given; TourneTest writes its turned copy to
  // PlateauCopie.
  EXPECT_EQ(evaluation.PlateauTest.cases, g.cases);
}

}  // namespace
}  // namespace tambri
