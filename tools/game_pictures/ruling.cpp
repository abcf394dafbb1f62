#include "ruling.h"

#include "cell_positions.h"
#include "page_layout.h"

#include <algorithm>

namespace tambri::images {
namespace {

constexpr int Pas = 16;              // step of the printed ruling, in pixels
constexpr double Centre = 0.5;       // a 1-pixel line is drawn through the middle of its pixels
constexpr double Depassement = 3.0;  // how far the frame's sides run past its corners

// Column of the line on the left edge of column c (c = 18: the grid's right edge), in row r.
int GaucheBord(int r, int c) {
  return c < NbColonnes ? CasePixels(r, c).x() : CasePixels(r, NbColonnes - 1).x() + 17;
}

// Row of the line over row r (r = 18: under the grid), at column c. The line lies one pixel above
// the cell, which centres the cross in its square.
int HautBord(int r, int c) {
  return r < NbLignes ? CasePixels(r, c).y() - 1 : CasePixels(NbLignes - 1, c).y() + 15;
}

// The points of a vertical line within the grid: it stands still beside the crosses of each row
// and bends only in the gaps between rows.
Polyligne VerticaleDansLaGrille(int c) {
  const int gauche = std::max(c - 1, 0);
  const int droite = std::min(c, NbColonnes - 1);
  Polyligne points;
  for (int r = 0; r < NbLignes; ++r) {
    const int haut = std::min(CasePixels(r, gauche).y(), CasePixels(r, droite).y());
    const int bas = std::max(CasePixels(r, gauche).y(), CasePixels(r, droite).y());
    const double x = GaucheBord(r, c) + Centre;
    points << QPointF(x, haut + 1) << QPointF(x, bas + 12);
  }
  return points;
}

// The points of a horizontal line within the grid: level across each cell, stepping between cells.
Polyligne HorizontaleDansLaGrille(int r) {
  const int ligneDesColonnes = std::min(r, NbLignes - 1);
  Polyligne points;
  for (int c = 0; c < NbColonnes; ++c) {
    const double y = HautBord(r, c) + Centre;
    const int x = GaucheBord(ligneDesColonnes, c);
    points << QPointF(x + 2, y) << QPointF(x + 14, y);
  }
  return points;
}

}  // namespace

Polyligne LigneVerticale(int c) {
  Polyligne points = VerticaleDansLaGrille(c);
  points.prepend(QPointF(points.front().x(), -2));
  points.append(QPointF(points.back().x(), PageBas + 2));
  return points;
}

Polyligne LigneHorizontale(int r) {
  Polyligne points = HorizontaleDansLaGrille(r);
  points.prepend(QPointF(PageGauche - 2, points.front().y()));
  points.append(QPointF(PageDroite + 2, points.back().y()));
  return points;
}

QVector<Polyligne> ReglureExterieure() {
  QVector<Polyligne> lignes;
  const auto horizontale = [&](double y) { lignes.append({QPointF(PageGauche - 2, y), QPointF(PageDroite + 2, y)}); };
  const auto verticale = [&](double x) { lignes.append({QPointF(x, -2), QPointF(x, PageBas + 2)}); };
  for (double y = HautBord(0, 0) + Centre - Pas; y > -1; y -= Pas) horizontale(y);
  for (double y = HautBord(NbLignes, 0) + Centre + Pas; y < PageBas - 3; y += Pas) horizontale(y);
  for (double x = GaucheBord(0, 0) + Centre - Pas; x > PageGauche + 4; x -= Pas) verticale(x);
  for (double x = GaucheBord(0, NbColonnes) + Centre + Pas; x < PageDroite - 3; x += Pas) verticale(x);
  return lignes;
}

QVector<Polyligne> CotesDuCadre() {
  // Each side lies half a pixel outside the grid's edge line, away from the cells.
  Polyligne gauche = VerticaleDansLaGrille(0);
  Polyligne droite = VerticaleDansLaGrille(NbColonnes);
  for (QPointF& p : gauche) p.rx() -= 0.5;
  for (QPointF& p : droite) p.rx() += 0.5;
  const double haut = HautBord(0, 0) + Centre - 0.5;
  const double bas = HautBord(NbLignes, 0) + Centre + 0.5;
  for (Polyligne* cote : {&gauche, &droite}) {
    cote->prepend(QPointF(cote->front().x(), haut - Depassement));
    cote->append(QPointF(cote->back().x(), bas + Depassement));
  }
  const Polyligne dessus = {QPointF(gauche[1].x() - Depassement, haut), QPointF(droite[1].x() + Depassement, haut)};
  const Polyligne dessous = {QPointF(gauche[gauche.size() - 2].x() - Depassement, bas),
                             QPointF(droite[droite.size() - 2].x() + Depassement, bas)};
  return {dessus, droite, dessous, gauche};
}

}  // namespace tambri::images
