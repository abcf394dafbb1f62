/*
 * Chooses and plays the computer's move. In the opening it takes a random cell. Otherwise it tries
 * each empty cell on a copy of the board held by evaluation_, scores the copy and keeps the best
 * cell. The chosen cell is then written into the shared EtatJeu, where alignments and the end of
 * the game are checked. All display and sound go through ops_.
 */
#include "computer_move.h"

#include <cmath>
#include <string>

#include "rules.h"
#include "runs.h"

namespace tambri {

namespace {
constexpr int32_t ValeurPlancher = -999999;
constexpr int32_t ValeurPlafond = 999999;
}  // namespace

JoueurMachine::JoueurMachine(EtatJeu& etat, OperationsExterieures& ops, SourceHasard& hasard,
                             const TableMotifs& motifs)
    : etat_(etat), ops_(ops), hasard_(hasard), evaluation_(motifs) {}

void JoueurMachine::CoupMachine() {
  ops_.MetSablier();
  hasard_.Randomize();
  // With fewer than two moves played there is no search, and the cell is drawn at random.
  if (etat_.NbCoups < 2) {
    CoupHasard();
    return;
  }
  ChercheCase();
  JoueCaseChoisie();
}

void JoueurMachine::ChercheCase() {
  int32_t ValeurMax = ValeurPlancher;
  int32_t ValeurMin = ValeurPlafond;
  int16_t premiereVide = 0;
  bool choisie = false;
  for (CaseTest = 1; CaseTest <= NbCases; ++CaseTest) {
    ops_.TraiteEvenements();
    // Each candidate starts from a fresh copy of the real board, so the previous trial's
    // CaseMachine does not linger.
    CopiePlateau();
    if (evaluation_.PlateauTest(CaseTest) != CaseVide) continue;
    if (premiereVide == 0) premiereVide = CaseTest;
    // Cell 162 shows "50".
    ops_.AffichePourcent(std::to_string(static_cast<int32_t>(CaseTest / 3.24)));
    evaluation_.PlateauTest(CaseTest) = CaseMachine;
    evaluation_.EvalPlateau();
    const int32_t Valeur = evaluation_.Valeur;
    if (Valeur < ValeurMin) ValeurMin = Valeur;
    // The comparison is strict, so a tie keeps the earlier cell. The mood uses the lowest score
    // seen so far, and it is updated only when a new best is found.
    if (Valeur > ValeurMax) {
      ValeurMax = Valeur;
      etat_.CaseChoisie = CaseTest;
      choisie = true;
      ops_.AfficheHumeur(CalculeHumeur(ValeurMax, ValeurMin));
    }
  }
  // A board where no cell beats the floor score still needs a move: the first empty cell.
  if (!choisie) etat_.CaseChoisie = premiereVide;
  ops_.AffichePourcent("100");
}

void JoueurMachine::CoupHasard() {
  do {
    const double r1 = hasard_.Rnd();
    const double r2 = hasard_.Rnd();
    // With Rnd values in [0, 1), each factor is an integer from 0 to 5. For example, r1 = 0.5 and
    // r2 = 0.9 give 3 * 18 + 115 + 5 = 174. The loop repeats until the cell is empty.
    etat_.CaseChoisie = static_cast<int16_t>(static_cast<int>(6 * r1) * 18 + 115 + static_cast<int>(6 * r2));
  } while (etat_.Plateau(etat_.CaseChoisie) != CaseVide);
  JoueCaseChoisie();
}

void JoueurMachine::JoueCaseChoisie() {
  ops_.RetireSablier();
  ops_.JoueSon("Bing");
  etat_.Plateau(etat_.CaseChoisie) = CaseMachine;
  ops_.ClignoteCase(etat_.CaseChoisie, 1, 8);
  // Alignments from the new cell are handled before the end-of-game test reads the board.
  ChercheAlignement(etat_, ops_, etat_.CaseChoisie);
  TestFinPartie(etat_, ops_);
}

void JoueurMachine::CopiePlateau() {
  for (int16_t i = 1; i <= NbCases; ++i) evaluation_.PlateauTest(i) = etat_.Plateau(i);
}

int16_t JoueurMachine::CalculeHumeur(int32_t ValeurMax, int32_t ValeurMin) {
  // For a best score of 100 and a lowest of 0, the argument is 1001, whose Log10 is about 3.0004,
  // so the mood is 3. Equal scores give 0, and the result is capped at 5.
  const int32_t argument = (ValeurMax - ValeurMin) * 10 + 1;
  const auto Humeur = static_cast<int16_t>(Log10(argument));
  return Humeur > 5 ? int16_t{5} : Humeur;
}

// The result is the natural logarithm of Nombre divided by that of 10.
double JoueurMachine::Log10(const int32_t& Nombre) { return std::log(Nombre) / std::log(10.0); }

}  // namespace tambri
