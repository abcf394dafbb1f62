// Whole games: a seeded player against the computer, with the board's invariants checked after
// every move and at every end of game. The player clicks at random, except in one game of ten
// where it takes the cell the computer is aiming for: those games fill the board.

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <vector>

#include "computer_move.h"
#include "null_operations.h"
#include "player_move.h"
#include "rules.h"

namespace tambri {
namespace {

// A clock-free source: the same numbers every run, reseeding counted but ignored.
class HasardFixe : public SourceHasard {
 public:
  explicit HasardFixe(unsigned graine) : generateur_(graine) {}
  double Rnd() override { return std::uniform_real_distribution<double>(0.0, 1.0)(generateur_); }
  void Randomize() override { ++nbRandomize; }
  int nbRandomize = 0;

 private:
  std::mt19937 generateur_;
};

// The end-of-game dialogue answered "new game": checks how the game ended, then resets it.
// The hourglass marks the end of the player's part of a move and the start of the computer's.
class OperationsDePartie : public NullOperations {
 public:
  explicit OperationsDePartie(EtatJeu& etat) : etat_(etat) {}
  void MetSablier() override {
    NullOperations::MetSablier();
    if (surMetSablier) surMetSablier();
  }
  void FinDePartie() override {
    const bool finNormale = etat_.Points[0] == 6 || etat_.Points[1] == 6 || etat_.NbCoups == 324;
    EXPECT_TRUE(finNormale) << "points " << etat_.Points[0] << "-" << etat_.Points[1] << ", moves "
                            << etat_.NbCoups;
    ++nbParties;
    fins.push_back(etat_);
    NouvellePartie(etat_, *this);
  }
  std::function<void()> surMetSablier;
  int nbParties = 0;
  std::vector<EtatJeu> fins;  // the state at each end of game

 private:
  EtatJeu& etat_;
};

void VerifieInvariants(const EtatJeu& etat, const Grille& avant) {
  ASSERT_EQ(etat.Plateau(0), CaseVide);
  const bool nouvellePartie = etat.NbCoups == 0;
  int occupees = 0;
  for (int k = 1; k <= NbCases; ++k) {
    const int16_t v = etat.Plateau(k);
    ASSERT_TRUE(v == CaseVide || v == CaseJoueur || v == CaseMachine || v == CaseNeutre) << "cell " << k;
    occupees += v != CaseVide;
    // A cell only fills, turns neutral, or empties at a new game.
    if (!nouvellePartie && avant(k) != v) {
      ASSERT_TRUE(avant(k) == CaseVide || v == CaseNeutre) << "cell " << k << ": " << avant(k) << " -> " << v;
    }
  }
  ASSERT_EQ(occupees, etat.NbCoups);
  ASSERT_LE(etat.Points[0], 6);
  ASSERT_LE(etat.Points[1], 6);
  ASSERT_LT(etat.NbCoups, 324);  // a full board has already been reset by the end of game
}

bool PartieQuiBloque(int partie) { return partie % 10 == 9; }

// The cell the computer's search would choose on this board.
int16_t CaseViseeParLaMachine(const EtatJeu& etat, SourceHasard& hasard, const TableMotifs& motifs) {
  EtatJeu copie = etat;
  NullOperations muet;
  JoueurMachine espion(copie, muet, hasard, motifs);
  espion.ChercheCase();
  return copie.CaseChoisie;
}

TEST(PartiesCompletes, SeededPlayerAgainstTheComputer) {
  constexpr int NbPartiesJouees = 20;
  EtatJeu etat;
  OperationsDePartie ops(etat);
  HasardFixe hasard(4242);
  TableMotifs motifs;
  motifs.InitMotifs();
  JoueurMachine machine(etat, ops, hasard, motifs);
  std::mt19937 joueur(1789);

  int coupsMachine = 0;
  while (ops.nbParties < NbPartiesJouees) {
    // The player clicks an empty cell.
    std::uniform_int_distribution<int> tirage(1, NbCases);
    int16_t k = 0;
    if (PartieQuiBloque(ops.nbParties) && etat.NbCoups >= 2) {
      k = CaseViseeParLaMachine(etat, hasard, motifs);
      ASSERT_EQ(etat.Plateau(k), CaseVide);
    } else {
      do k = static_cast<int16_t>(tirage(joueur));
      while (etat.Plateau(k) != CaseVide);
    }
    // The player's move, then the computer's reply, in one call as a click makes them. The
    // player's part is checked when the computer starts thinking.
    const Grille avantJoueur = etat.Plateau;
    const int16_t coupsAvant = etat.NbCoups;
    Grille avant;
    bool ouverture = false, repondu = false;
    int partie = -1;
    ops.surMetSablier = [&] {
      repondu = true;
      ASSERT_TRUE(etat.NbCoups == coupsAvant + 1 || etat.NbCoups == 0) << "the move was not counted";
      ASSERT_TRUE(etat.NbCoups == 0 || etat.Plateau(k) != CaseVide) << "the player's cell " << k << " stayed empty";
      VerifieInvariants(etat, avantJoueur);
      // In a game just reset the computer opens in the central square.
      ouverture = etat.NbCoups < 2;
      avant = etat.Plateau;
      partie = ops.nbParties;
    };
    CoupJoueur(machine, k);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(repondu) << "the computer did not reply";
    ++coupsMachine;
    ASSERT_FALSE(ops.SablierActif());
    ASSERT_EQ(avant(etat.CaseChoisie), CaseVide) << "the computer played an occupied cell";
    if (ouverture) {
      ASSERT_GE(LigneDe(etat.CaseChoisie), 6);
      ASSERT_LE(LigneDe(etat.CaseChoisie), 11);
      ASSERT_GE(ColonneDe(etat.CaseChoisie), 6);
      ASSERT_LE(ColonneDe(etat.CaseChoisie), 11);
    }
    if (ops.nbParties == partie) {
      ASSERT_NE(etat.Plateau(etat.CaseChoisie), CaseVide);
    }
    ASSERT_NO_FATAL_FAILURE(VerifieInvariants(etat, avant));
  }
  EXPECT_EQ(hasard.nbRandomize, coupsMachine);
  // Random play loses every game to the search; the blocking player's games fill the board.
  for (int partie = 0; partie < NbPartiesJouees; ++partie) {
    const EtatJeu& fin = ops.fins[static_cast<std::size_t>(partie)];
    if (PartieQuiBloque(partie)) {
      EXPECT_EQ(fin.NbCoups, 324) << "game " << partie;
    } else {
      EXPECT_EQ(fin.Points[1], 6) << "game " << partie;
    }
  }
}

}  // namespace
}  // namespace tambri
