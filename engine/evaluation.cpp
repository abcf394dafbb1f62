#include "evaluation.h"

#include <cstdlib>

namespace tambri {

namespace {
constexpr int32_t Puissance10[5] = {1, 10, 100, 1000, 10000};
}  // namespace

Evaluation::Evaluation(const TableMotifs& motifs) : motifs_(motifs) {}

void Evaluation::EvalPlateau() {
  int32_t r = 0;
  Valeur = 0;
  CopieTest();
  for (DebLigne = 1; DebLigne <= 307; DebLigne += 18) {
    EvalLigne(DebLigne, r);
    Valeur += r;
  }
  for (DebColonne = 1; DebColonne <= 18; ++DebColonne) {
    EvalColonne(DebColonne, r);
    Valeur += r;
  }
  EvalDiagonales(r);
  // The down-right diagonals of the candidate are the up-right diagonals of its quarter turn.
  TourneTest();
  EvalDiagonales(r);
}

void Evaluation::EvalDiagonales(int32_t& r) {
  for (DebDiag = 73; DebDiag <= 307; DebDiag += 18) {
    EvalDiagGauche(DebDiag, r);
    Valeur += r;
  }
  for (DebDiag = 308; DebDiag <= 320; ++DebDiag) {
    EvalDiagBas(DebDiag, r);
    Valeur += r;
  }
}

void Evaluation::CopieTest() {
  for (int16_t i = 1; i <= NbCases; ++i) PlateauCopie(i) = PlateauTest(i);
}

void Evaluation::TourneTest() {
  int16_t k = 0;
  for (int16_t j = 18; j >= 1; --j) {
    for (int16_t i = 0; i <= 17; ++i) {
      ++k;
      PlateauCopie(18 * i + j) = PlateauTest(k);
    }
  }
}

void Evaluation::EvalLigne(const int16_t& CaseDepart, int32_t& Resultat) {
  Resultat = EvalSuite(CaseDepart, 1, 18);
}

void Evaluation::EvalColonne(const int16_t& CaseDepart, int32_t& Resultat) {
  Resultat = EvalSuite(CaseDepart, 18, 18);
}

void Evaluation::EvalDiagGauche(const int16_t& CaseDepart, int32_t& Resultat) {
  // Start cells are column 0 of row q = 4..17; the diagonal climbs q rows to row 0.
  const int16_t q = static_cast<int16_t>((CaseDepart - 1) / 18);
  Resultat = EvalSuite(CaseDepart, -17, static_cast<int16_t>(q + 1));
}

void Evaluation::EvalDiagBas(const int16_t& CaseDepart, int32_t& Resultat) {
  // Start cells are row 17, column p = 1..13; the diagonal climbs to column 17.
  const int16_t p = static_cast<int16_t>(CaseDepart - 307);
  Resultat = EvalSuite(CaseDepart, -17, static_cast<int16_t>(18 - p));
}

int32_t Evaluation::EvalSuite(int16_t premiere, int16_t pas, int16_t nbCases) const {
  // A line with no neutral cell and at most one mark holds no known window.
  int16_t somme = 0;
  for (int16_t IndFenetre = 0; IndFenetre < nbCases; ++IndFenetre)
    somme = static_cast<int16_t>(somme + std::abs(PlateauCopie(premiere + pas * IndFenetre)));
  if (somme < 2) return 0;

  int32_t total = 0;
  for (int16_t IndFenetre = 0; IndFenetre <= nbCases - 5; ++IndFenetre) {
    const int debut = premiere + pas * IndFenetre;
    int32_t code = 0;
    for (int16_t IndCase = 0; IndCase <= 4; ++IndCase)
      code += Puissance10[IndCase] * PlateauCopie(debut + pas * IndCase);
    int32_t poids = 0;
    motifs_.PoidsMotif(code, poids);
    total += poids;
  }
  return total;
}

}  // namespace tambri
