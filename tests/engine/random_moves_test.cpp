// Thousands of random legal moves over many games, the two sides alternating across games as they
// do in play: the board, the move count and the scores keep their invariants after every move, and
// the game ends exactly when a side reaches 6 points or the board is full.

#include <gtest/gtest.h>

#include <iostream>
#include <random>
#include <vector>

#include "game_state.h"
#include "recording_operations.h"
#include "rules.h"
#include "runs.h"

namespace tambri {
namespace {

using test::RecordingOperations;

// Row, column, rising and falling diagonal as row and column steps, walked by coordinates.
constexpr int Pas[4][2] = {{0, 1}, {1, 0}, {-1, 1}, {1, 1}};

bool SurLePlateau(int r, int c) { return r >= 0 && r < 18 && c >= 0 && c < 18; }

// Equal marks through (r, c) along direction d, the cell itself included.
int Longueur(const Grille& g, int r, int c, int d) {
  const int16_t marque = g(IndiceCase(r, c));
  int n = 1;
  for (int sens : {-1, 1}) {
    int rr = r + sens * Pas[d][0], cc = c + sens * Pas[d][1];
    for (; SurLePlateau(rr, cc) && g(IndiceCase(rr, cc)) == marque; rr += sens * Pas[d][0], cc += sens * Pas[d][1]) ++n;
  }
  return n;
}

// Whether (r2, c2) lies on the line through (r, c) along direction d.
bool SurLaLigne(int r, int c, int r2, int c2, int d) {
  const int dr = r2 - r, dc = c2 - c;
  return dr * Pas[d][1] == dc * Pas[d][0];
}

// Whether a mark in cell k would complete a run of five or more.
bool Marquerait(Grille g, int16_t k, int16_t marque) {
  g(k) = marque;
  for (int d = 0; d < 4; ++d)
    if (Longueur(g, LigneDe(k), ColonneDe(k), d) >= 5) return true;
  return false;
}

int Compte(const Grille& g, int16_t valeur, bool egal) {
  int n = 0;
  for (int k = 1; k <= NbCases; ++k) n += (g(k) == valeur) == egal;
  return n;
}

TEST(CoupsAuHasard, KeepTheInvariantsAndEndAtSixPointsOrAFullBoard) {
  std::mt19937 generateur(325);
  EtatJeu etat;
  RecordingOperations ops;
  int finsAppelees = 0, finsAuxPoints = 0, finsPlateauPlein = 0, alignements = 0;
  ops.surFinDePartie = [&] {
    ++finsAppelees;
    EXPECT_LE(etat.Points[0], 6);
    EXPECT_LE(etat.Points[1], 6);
    NouvellePartie(etat, ops);  // the player answers Yes
  };

  int marquesDeLaPartie = 0, parties = 0;
  int16_t marque = CaseJoueur;
  for (int coup = 0; coup < 20000; ++coup) {
    // Every other game both sides shun the cells that would score, while they can, so that
    // boards fill up too; otherwise any empty cell is taken.
    std::vector<int16_t> vides, prudentes;
    for (int16_t k = 1; k <= NbCases; ++k)
      if (etat.Plateau(k) == CaseVide) {
        vides.push_back(k);
        if (parties % 2 == 1 && !Marquerait(etat.Plateau, k, marque)) prudentes.push_back(k);
      }
    ASSERT_FALSE(vides.empty()) << "a full board must have ended the game";
    if (!prudentes.empty()) vides.swap(prudentes);
    const int16_t NumCase = vides[std::uniform_int_distribution<std::size_t>(0, vides.size() - 1)(generateur)];
    const int r = LigneDe(NumCase), c = ColonneDe(NumCase);
    const int camp = marque == CaseMachine ? 1 : 0;

    etat.Plateau(NumCase) = marque;
    ++marquesDeLaPartie;
    int direction = -1;
    for (int d = 0; d < 4 && direction < 0; ++d)
      if (Longueur(etat.Plateau, r, c, d) >= 5) direction = d;
    const Grille avant = etat.Plateau;
    const int16_t pointsAvant = etat.Points[camp], autresPoints = etat.Points[1 - camp];

    ChercheAlignement(etat, ops, NumCase);

    // Only the first direction holding five or more scores, for the mover, on five of its cells.
    int neutralises = 0;
    for (int k = 1; k <= NbCases; ++k) {
      if (etat.Plateau(k) == avant(k)) continue;
      ++neutralises;
      EXPECT_EQ(avant(k), marque);
      EXPECT_EQ(etat.Plateau(k), CaseNeutre);
      EXPECT_TRUE(direction >= 0 && SurLaLigne(r, c, LigneDe(static_cast<int16_t>(k)), ColonneDe(static_cast<int16_t>(k)), direction))
          << "cell " << k << " turned neutral off the run through " << NumCase;
    }
    EXPECT_EQ(neutralises, direction >= 0 ? 5 : 0) << "move " << coup << " at " << NumCase;
    EXPECT_EQ(etat.Points[camp], pointsAvant + (direction >= 0 ? 1 : 0));
    EXPECT_EQ(etat.Points[1 - camp], autresPoints);
    alignements += direction >= 0;

    const bool sixPoints = etat.Points[camp] == 6;
    const bool plein = marquesDeLaPartie == NbCases;
    const int finsAvant = finsAppelees;
    TestFinPartie(etat, ops);
    ASSERT_EQ(finsAppelees - finsAvant, sixPoints || plein ? 1 : 0) << "move " << coup;
    if (finsAppelees > finsAvant) {
      marquesDeLaPartie = 0;
      ++parties;
      finsAuxPoints += sixPoints;
      finsPlateauPlein += plein && !sixPoints;
    }

    EXPECT_EQ(etat.Plateau(0), CaseVide);
    EXPECT_EQ(etat.NbCoups, Compte(etat.Plateau, CaseVide, false));
    EXPECT_EQ(Compte(etat.Plateau, CaseNeutre, true), 5 * (etat.Points[0] + etat.Points[1]));
    EXPECT_LE(etat.Points[0], 6);
    EXPECT_LE(etat.Points[1], 6);
    ops.journal.clear();
    marque = static_cast<int16_t>(-marque);
  }

  std::cout << finsAuxPoints << " games ended at 6 points, " << finsPlateauPlein << " on a full board, "
            << alignements << " runs scored\n";
  EXPECT_GT(finsAuxPoints, 0);
  EXPECT_GT(finsPlateauPlein, 0);
}

}  // namespace
}  // namespace tambri
