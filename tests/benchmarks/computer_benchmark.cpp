// Speed of the board evaluation and of a whole search, side by side with a plain build of the
// same search that forms each window code with one std::pow call per term in double precision.

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <string>

#include "computer_move.h"
#include "null_operations.h"

namespace tambri {
namespace {

// The evaluation written the plain way: the same lines and walks, each code term a power of ten
// in double, rounded back to 32 bits after each term.
class EvaluationSimple {
 public:
  explicit EvaluationSimple(const TableMotifs& motifs) : motifs_(motifs) {}

  // Scores PlateauTest into Valeur. It first scores the rows, the columns and one direction of
  // diagonals of a copy. It then rewrites the copy as the board turned a quarter clockwise and
  // repeats the diagonal walks, which now cover the other direction.
  void EvalPlateau() {
    int32_t r = 0;
    Valeur = 0;
    for (int16_t i = 1; i <= NbCases; ++i) PlateauCopie(i) = PlateauTest(i);
    // Row starts run 1, 19, …, 307: eighteen rows of eighteen cells, through cell 324.
    for (int16_t DebLigne = 1; DebLigne <= 307; DebLigne += 18) {
      EvalLigne(DebLigne, r);
      Valeur += r;
    }
    for (int16_t DebColonne = 1; DebColonne <= 18; ++DebColonne) {
      EvalColonne(DebColonne, r);
      Valeur += r;
    }
    EvalDiagonales();
    int16_t k = 0;
    // Cells 1 to 18 of the top row land at 18, 36, …, 324, so the top row becomes the right
    // column.
    for (int16_t j = 18; j >= 1; --j)
      for (int16_t i = 0; i <= 17; ++i) PlateauCopie(18 * i + j) = PlateauTest(++k);
    EvalDiagonales();
  }

  Grille PlateauTest;
  Grille PlateauCopie;
  int32_t Valeur = 0;

 private:
  void EvalDiagonales() {
    int32_t r = 0;
    // The starts lie in column one from row five (73) to row eighteen and walk up and right by
    // -17. Rows one to four start diagonals shorter than five cells, so they are skipped.
    for (int16_t DebDiag = 73; DebDiag <= 307; DebDiag += 18) {
      EvalDiagGauche(DebDiag, r);
      Valeur += r;
    }
    // These starts are bottom-row columns 2 to 14: 308 walks 17 cells up to 36, while 320 walks
    // only 5 cells up to 252.
    for (int16_t DebDiag = 308; DebDiag <= 320; ++DebDiag) {
      EvalDiagBas(DebDiag, r);
      Valeur += r;
    }
  }

  // Packs five cells, pas apart, into a decimal number with the first cell in the units. Each term
  // is multiplied in double and rounded back to 32 bits, and the agreement check in the search
  // benchmark needs the same totals as the fast build.
  int32_t Code(int debut, int pas) const {
    int32_t code = 0;
    for (int16_t IndCase = 0; IndCase <= 4; ++IndCase)
      code = static_cast<int32_t>(std::lround(std::pow(10.0, IndCase) * PlateauCopie(debut + pas * IndCase) + code));
    return code;
  }

  int32_t Poids(int32_t code) const {
    int32_t poids = 0;
    motifs_.PoidsMotif(code, poids);
    return poids;
  }

  void EvalLigne(const int16_t& CaseDepart, int32_t& Resultat) {
    int16_t somme = 0;
    for (int16_t IndFenetre = 0; IndFenetre <= 17; ++IndFenetre)
      somme = static_cast<int16_t>(somme + std::abs(PlateauCopie(CaseDepart + IndFenetre)));
    Resultat = 0;
    // When the absolute values of the line's cells add to less than 2, the line scores 0 without
    // any window being looked up.
    if (somme < 2) return;
    // Fourteen five-cell windows fit in eighteen cells, starting at offsets 0 to 13.
    for (int16_t IndFenetre = 0; IndFenetre <= 13; ++IndFenetre) Resultat += Poids(Code(CaseDepart + IndFenetre, 1));
  }

  void EvalColonne(const int16_t& CaseDepart, int32_t& Resultat) {
    int16_t somme = 0;
    for (int16_t IndFenetre = 0; IndFenetre <= 306; IndFenetre += 18)
      somme = static_cast<int16_t>(somme + std::abs(PlateauCopie(CaseDepart + IndFenetre)));
    Resultat = 0;
    if (somme < 2) return;
    for (int16_t IndFenetre = 0; IndFenetre <= 234; IndFenetre += 18)
      Resultat += Poids(Code(CaseDepart + IndFenetre, 18));
  }

  void EvalDiagGauche(const int16_t& CaseDepart, int32_t& Resultat) {
    // q is the start's row counted from 0, so the diagonal holds q + 1 cells and q − 3 windows.
    // For 73, q = 4 gives 5 cells and one window.
    const double q = (CaseDepart - 1) / 18.0;
    int16_t somme = 0;
    for (int16_t IndFenetre = 0; IndFenetre <= static_cast<int16_t>(std::lround(q)); ++IndFenetre)
      somme = static_cast<int16_t>(somme + std::abs(PlateauCopie(CaseDepart - 17 * IndFenetre)));
    Resultat = 0;
    if (somme < 2) return;
    for (int16_t IndFenetre = 0; IndFenetre <= static_cast<int16_t>(std::lround(q - 4.0)); ++IndFenetre)
      Resultat += Poids(Code(CaseDepart - 17 * IndFenetre, -17));
  }

  void EvalDiagBas(const int16_t& CaseDepart, int32_t& Resultat) {
    // E is the walk's last cell, on column 18: for 308 it is 36, sixteen steps of -17 away.
    const int E = 18 * (CaseDepart - 306);
    int16_t somme = 0;
    for (int16_t IndFenetre = CaseDepart; IndFenetre >= E; IndFenetre -= 17)
      somme = static_cast<int16_t>(somme + std::abs(PlateauCopie(IndFenetre)));
    Resultat = 0;
    if (somme < 2) return;
    // The window starts stop 68 cells (four steps) short of E, at the last start whose five cells
    // stay on the diagonal.
    for (int16_t IndFenetre = CaseDepart; IndFenetre >= E + 68; IndFenetre -= 17)
      Resultat += Poids(Code(IndFenetre, -17));
  }

  const TableMotifs& motifs_;
};

// The search of the computer's move over the plain evaluation, without playing the cell.
int16_t ChercheCaseSimple(const EtatJeu& etat, OperationsExterieures& ops, EvaluationSimple& evaluation) {
  int32_t ValeurMax = -999999, ValeurMin = 999999;
  int16_t CaseChoisie = 0;
  for (int16_t CaseTest = 1; CaseTest <= NbCases; ++CaseTest) {
    ops.TraiteEvenements();
    // The board is reloaded for each candidate, which clears the previous trial mark.
    for (int16_t i = 1; i <= NbCases; ++i) evaluation.PlateauTest(i) = etat.Plateau(i);
    if (evaluation.PlateauTest(CaseTest) != CaseVide) continue;
    // Dividing by 3.24 maps cell 324 to 100, so cell 162 shows 50.
    ops.AffichePourcent(std::to_string(static_cast<int32_t>(CaseTest / 3.24)));
    evaluation.PlateauTest(CaseTest) = CaseMachine;
    evaluation.EvalPlateau();
    if (evaluation.Valeur < ValeurMin) ValeurMin = evaluation.Valeur;
    // The strict comparison keeps the earliest cell among equal best scores. CaseChoisie stays 0
    // when no cell is empty.
    if (evaluation.Valeur > ValeurMax) {
      ValeurMax = evaluation.Valeur;
      CaseChoisie = CaseTest;
      ops.AfficheHumeur(JoueurMachine::CalculeHumeur(ValeurMax, ValeurMin));
    }
  }
  ops.AffichePourcent("100");
  return CaseChoisie;
}

// A board with nbMarques marks on distinct random cells, the two sides alternating.
Grille GrilleAuHasard(int nbMarques, unsigned graine) {
  // A fixed seed gives the same board on every run, so timings compare like with like.
  std::mt19937 gen(graine);
  std::uniform_int_distribution<int> tirage(1, NbCases);
  Grille g;
  // Draws are repeated until nbMarques distinct cells are filled, so nbMarques must not exceed the
  // cell count. Even counts go to CaseJoueur: 3 marks give two player marks and one machine mark.
  for (int n = 0; n < nbMarques;) {
    const int k = tirage(gen);
    if (g(k) != CaseVide) continue;
    g(k) = n % 2 ? CaseMachine : CaseJoueur;
    ++n;
  }
  return g;
}

TableMotifs Motifs() {
  TableMotifs motifs;
  motifs.InitMotifs();
  return motifs;
}

void EvalPlateauSur(benchmark::State& state, int nbMarques) {
  const TableMotifs motifs = Motifs();
  Evaluation evaluation(motifs);
  // The board never changes inside the timed loop, so each iteration scores the same position, and
  // DoNotOptimize keeps the result from being discarded.
  evaluation.PlateauTest = GrilleAuHasard(nbMarques, 7);
  for (auto _ : state) {
    evaluation.EvalPlateau();
    benchmark::DoNotOptimize(evaluation.Valeur);
  }
}

// Three marks leave nearly every line under the threshold of 2, which times the early exit. 280
// marks send nearly every window to the weight table.
void BM_EvalPlateauPresqueVide(benchmark::State& state) { EvalPlateauSur(state, 3); }
void BM_EvalPlateauDense(benchmark::State& state) { EvalPlateauSur(state, 280); }

void BM_Recherche100Marques(benchmark::State& state) {
  const TableMotifs motifs = Motifs();
  EtatJeu etat;
  etat.Plateau = GrilleAuHasard(100, 11);
  etat.NbCoups = 100;
  NullOperations ops;
  HasardHorloge hasard;
  JoueurMachine machine(etat, ops, hasard, motifs);

  // Both builds must score every candidate alike before their speeds are compared.
  Evaluation rapide(motifs);
  EvaluationSimple simple(motifs);
  for (int k = 1; k <= NbCases; ++k) {
    if (etat.Plateau(k) != CaseVide) continue;
    // Both builds get the same board plus the trial mark at k, just as each search tries it.
    rapide.PlateauTest = simple.PlateauTest = etat.Plateau;
    rapide.PlateauTest(k) = simple.PlateauTest(k) = CaseMachine;
    rapide.EvalPlateau();
    simple.EvalPlateau();
    if (rapide.Valeur != simple.Valeur) {
      state.SkipWithError("the two builds of the evaluation disagree");
      return;
    }
  }
  // One untimed search stores the fast build's choice in etat.CaseChoisie for the comparison.
  machine.ChercheCase();
  if (etat.CaseChoisie != ChercheCaseSimple(etat, ops, simple)) {
    state.SkipWithError("the two builds of the search disagree");
    return;
  }
  for (auto _ : state) {
    machine.ChercheCase();
    benchmark::DoNotOptimize(etat.CaseChoisie);
  }
}

void BM_Recherche100MarquesSimple(benchmark::State& state) {
  const TableMotifs motifs = Motifs();
  EtatJeu etat;
  etat.Plateau = GrilleAuHasard(100, 11);
  NullOperations ops;
  EvaluationSimple simple(motifs);
  // This uses the same seeded board as BM_Recherche100Marques, so the two timings share a
  // position.
  for (auto _ : state) benchmark::DoNotOptimize(ChercheCaseSimple(etat, ops, simple));
}

BENCHMARK(BM_EvalPlateauPresqueVide)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EvalPlateauDense)->Unit(benchmark::kMicrosecond);
// Fifteen repetitions are reported only as aggregates such as mean, median and spread.
BENCHMARK(BM_Recherche100Marques)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(BM_Recherche100MarquesSimple)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace tambri

// Supplies main, which runs every benchmark registered above.
BENCHMARK_MAIN();
