/*
 * Checks the generated pictures against the game window. VerifieQuadrillage scans each cell's
 * cross box in the background for pixels that stray from the paper colour, then walks outward from
 * the middle of each box side looking for a dark ruling line. VerifieDossier loads each listed
 * file, compares its size and alpha with the listing, keeps the ink of the cross pictures inside
 * the same box, and runs the ruling check on fond.png.
 */
#include "grid_check.h"

#include "cell_positions.h"
#include "page_layout.h"
#include "picture_files.h"

#include <QDir>
#include <cstdlib>

namespace tambri::images {
namespace {

// Largest per-channel distance from the paper colour, in 0..255: a pixel off by 3, 12 and 5 scores
// 12.
int EcartAuPapier(QRgb c) {
  return std::max({std::abs(qRed(c) - CouleurPapier.red()), std::abs(qGreen(c) - CouleurPapier.green()),
                   std::abs(qBlue(c) - CouleurPapier.blue())});
}

constexpr int EcartTolere = 10;  // faint enough to be paper
constexpr int EcartEncre = 60;   // dark enough to be a ruling line
constexpr int Recherche = 8;     // how far from the box a line is looked for

// Looks at Recherche pixels from depart, stepping by pas; a pixel outside the picture counts as no
// ink, not as a fault.
bool EncreSurLeChemin(const QImage& fond, QPoint depart, QPoint pas) {
  for (int i = 0; i < Recherche; ++i) {
    const QPoint p = depart + pas * i;
    if (fond.valid(p) && EcartAuPapier(fond.pixel(p)) >= EcartEncre) return true;
  }
  return false;
}

}  // namespace

QStringList VerifieQuadrillage(const QImage& fond) {
  QStringList fautes;
  for (int k = 1; k <= NbCases; ++k) {
    const QRect boite = BoiteCroix(k);
    bool propre = true;
    // Stops at the first bad pixel, so a cell reports one fault here; a pixel outside the picture
    // counts as a fault.
    for (int y = boite.top(); y <= boite.bottom() && propre; ++y)
      for (int x = boite.left(); x <= boite.right() && propre; ++x)
        if (!fond.valid(x, y) || EcartAuPapier(fond.pixel(x, y)) > EcartTolere) {
          fautes << QStringLiteral("cell %1: a line crosses its cross box at (%2, %3)").arg(k).arg(x).arg(y);
          propre = false;
        }
    // Each side of the box must see a line nearby, so that the cross has a square of its own.
    const QPoint milieu = boite.center();
    // For a cell corner (x, y) the box spans x+3..x+11, so milieu is (x+7, y+6) and the left walk
    // starts at x+2.
    const struct {
      QPoint depart, pas;
      const char* cote;
    } cotes[] = {{{boite.left() - 1, milieu.y()}, {-1, 0}, "left"},
                 {{boite.right() + 1, milieu.y()}, {1, 0}, "right"},
                 {{milieu.x(), boite.top() - 1}, {0, -1}, "top"},
                 {{milieu.x(), boite.bottom() + 1}, {0, 1}, "bottom"}};
    for (const auto& c : cotes)
      if (!EncreSurLeChemin(fond, c.depart, c.pas))
        fautes << QStringLiteral("cell %1: no line on its %2 side").arg(k).arg(QLatin1String(c.cote));
  }
  return fautes;
}

QStringList VerifieDossier(const QString& dossier) {
  QStringList fautes;
  const QDir d(dossier);
  for (const FichierImage& f : FichiersImages()) {
    const QImage image(d.filePath(f.nom));
    if (image.isNull()) {
      fautes << QStringLiteral("%1: missing or unreadable").arg(f.nom);
      continue;
    }
    if (image.size() != f.taille)
      fautes << QStringLiteral("%1: %2 x %3 instead of %4 x %5")
                    .arg(f.nom)
                    .arg(image.width())
                    .arg(image.height())
                    .arg(f.taille.width())
                    .arg(f.taille.height());
    if (f.transparente && !image.hasAlphaChannel()) fautes << QStringLiteral("%1: not transparent").arg(f.nom);
    if (!f.transparente && image.hasAlphaChannel()) fautes << QStringLiteral("%1: not opaque").arg(f.nom);
    if (f.nom.startsWith(QLatin1String("croix_"))) {
      const QRect boite(3, 2, 9, 9);
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
          if (!boite.contains(x, y) && qAlpha(image.pixel(x, y)) != 0) {
            fautes << QStringLiteral("%1: ink outside the cross at (%2, %3)").arg(f.nom).arg(x).arg(y);
            // Setting y to the height also ends the outer loop, so a cross picture reports at most
            // one stray pixel.
            y = image.height();
            break;
          }
    }
    if (f.nom == QLatin1String("fond.png")) fautes << VerifieQuadrillage(image);
  }
  return fautes;
}

}  // namespace tambri::images
