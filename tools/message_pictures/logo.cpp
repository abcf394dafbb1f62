// The maker's logo: its name lettered by hand over three thin lines, red, yellow and cyan, on grey.
#include <QPainter>
#include <QPainterPath>
#include <map>
#include <vector>

#include "palette.h"
#include "pictures.h"

namespace tambri::images {

namespace {

using Trait = std::vector<QPointF>;

// Each letter as pen strokes in a box 6 wide and 12 high.
const std::map<char, std::vector<Trait>>& Traits() {
  static const std::map<char, std::vector<Trait>> traits = {
      {'V', {{{0, 0}, {3, 12}, {6, 0}}}},
      {'O', {{{3, 0}, {5, 1}, {6, 4}, {6, 8}, {5, 11}, {3, 12}, {1, 11}, {0, 8}, {0, 4}, {1, 1}, {3, 0}}}},
      {'L', {{{0, 0}, {0, 12}, {6, 12}}}},
      {'U', {{{0, 0}, {0, 9}, {1, 11}, {3, 12}, {5, 11}, {6, 9}, {6, 0}}}},
      {'T', {{{-1, 0}, {7, 0}}, {{3, 0}, {3, 12}}}},
      {'R', {{{0, 12}, {0, 0}, {4, 0}, {6, 2}, {6, 4}, {4, 6}, {0, 6}}, {{3, 6}, {6, 12}}}},
      {'E', {{{6, 0}, {0, 0}, {0, 12}, {6, 12}}, {{0, 6}, {4, 6}}}},
      {'M', {{{0, 12}, {0, 0}, {3, 7}, {6, 0}, {6, 12}}}},
  };
  return traits;
}

}  // namespace

QImage LogoVolutrem() {
  QImage image(69, 35, QImage::Format_ARGB32);
  image.fill(Argent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // Three thin lines under the name.
  const QColor lignes[] = {Rouge, Jaune, Cyan};
  for (int i = 0; i < 3; ++i) {
    p.setPen(QPen(lignes[i], 1));
    p.drawLine(QPointF(3, 24.5 + 3 * i), QPointF(66, 24.5 + 3 * i));
  }
  // The name, slanted, each letter a little off the line as a hand would put it.
  const char nom[] = "VOLUTREM";
  const double decalage[] = {0, 1, 0, -1, 0.5, 1, -0.5, 0};
  p.setPen(QPen(BleuMarine, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  for (int i = 0; i < 8; ++i) {
    QTransform t;
    t.translate(2 + 7.6 * i, 6 + decalage[i]);
    t.shear(-0.25, 0);
    t.translate(3, 0);  // the slant leans about the letter's foot
    t.scale(0.8, 1);
    for (const Trait& trait : Traits().at(nom[i])) {
      QPainterPath chemin;
      chemin.moveTo(t.map(trait.front()));
      for (size_t k = 1; k < trait.size(); ++k) chemin.lineTo(t.map(trait[k]));
      p.drawPath(chemin);
    }
  }
  p.end();
  return RameneALaPalette(image);
}

}  // namespace tambri::images
