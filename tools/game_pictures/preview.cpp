/*
 * Builds a picture for the eye. Fenetre lays crosses, buttons, a face and counter labels over the
 * background at positions given in twips. ComposeApercu then doubles that picture and sets the
 * small pictures, four times larger, in a strip at its right.
 */
#include "preview.h"

#include "background.h"
#include "cell_positions.h"
#include "small_pictures.h"
#include "twips.h"

#include <QPainter>

namespace tambri::images {
namespace {

// Draws a raised grey button: white on the top and left edges, black on the bottom and right. The
// picture is centred by matching its own centre to the rectangle's.
void Bouton(QPainter& p, int hautTwips, const QImage& image) {
  const QRect r = RectTwips(75, hautTwips, 700, 735);
  p.fillRect(r, QColor(192, 192, 192));
  p.setPen(Qt::white);
  p.drawLine(r.topLeft(), r.topRight());
  p.drawLine(r.topLeft(), r.bottomLeft());
  p.setPen(Qt::black);
  p.drawLine(r.bottomLeft(), r.bottomRight());
  p.drawLine(r.topRight(), r.bottomRight());
  p.drawImage(r.center() - image.rect().center(), image);
}

void Etiquette(QPainter& p, const QRect& r, const QString& texte, const QColor& couleur, int pixels, bool noir) {
  if (noir) p.fillRect(r, Qt::black);
  QFont police(QStringLiteral("Liberation Sans"));
  police.setBold(true);
  police.setItalic(!noir);
  police.setPixelSize(pixels);
  p.setFont(police);
  p.setPen(couleur);
  p.drawText(r, noir ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop, texte);
}

QImage Fenetre() {
  QImage image = DessineFond().convertToFormat(QImage::Format_RGB32);
  QPainter p(&image);
  const QImage rouge = DessineCroix(RougeCroix);
  const QImage bleue = DessineCroix(BleuCroix);
  // (k - 1) / NbColonnes is the row of cell k, so the first row takes red crosses, the next blue,
  // alternating down the grid.
  for (int k = 1; k <= NbCases; ++k) p.drawImage(CasePixels(k), ((k - 1) / NbColonnes) % 2 ? bleue : rouge);
  Bouton(p, 1680, DessineBoutonVolupub());
  Bouton(p, 2880, DessineBoutonAide());
  Bouton(p, 4080, DessineBoutonIdentite());
  Bouton(p, 5280, DessineBoutonWeb());
  Bouton(p, 6360, DessineBoutonFin());
  p.drawImage(RectTwips(180, 360, 585, 615).topLeft(), DessineFace(2));
  Etiquette(p, RectTwips(120, 1080, 525, 285), QStringLiteral("000"), QColor(0, 255, 0), 13, true);
  Etiquette(p, RectTwips(600, 1080, 195, 285), QStringLiteral("%"), QColor(0, 255, 0), 13, true);
  const struct {
    int gauche;
    QColor couleur;
  } compteurs[] = {{3210, QColor(0, 0, 192)}, {4860, QColor(192, 0, 0)}};
  for (const auto& c : compteurs) {
    Etiquette(p, RectTwips(c.gauche, 6150, 400, 345), QStringLiteral("0"), c.couleur, 18, false);
    Etiquette(p, RectTwips(c.gauche, 6570, 400, 345), QStringLiteral("6"), c.couleur, 18, false);
    p.setPen(QPen(c.couleur, 2));
    // Zero-sized rectangles serve only to turn twip points into pixels. The stroke rises to the
    // right between the upper and lower figure.
    p.drawLine(RectTwips(c.gauche - 120, 6540, 0, 0).topLeft(), RectTwips(c.gauche + 330, 6450, 0, 0).topLeft());
  }
  return image;
}

}  // namespace

QImage ComposeApercu() {
  const QImage fenetre = Fenetre();
  constexpr int Zoom = 2;
  constexpr int Loupe = 4;  // the small pictures, four times larger, on a strip at the right
  // The width is the doubled window, plus six 32-pixel columns at four times, plus 40 pixels of
  // margin. With the 459-wide background that is 918 + 768 + 40 = 1726. The height is the doubled
  // window alone.
  QImage apercu(fenetre.width() * Zoom + 6 * 32 * Loupe + 40, fenetre.height() * Zoom, QImage::Format_RGB32);
  apercu.fill(QColor(150, 150, 150));
  QPainter p(&apercu);
  p.drawImage(QRect(0, 0, fenetre.width() * Zoom, fenetre.height() * Zoom), fenetre);
  const int x0 = fenetre.width() * Zoom + 20;
  const auto montre = [&](const QImage& image, int colonne, int ligne) {
    // Rows step by 48 × 4 + 16 = 208 pixels, room for the enlarged 48-pixel identity button.
    // Columns step by 128, one enlarged 32-pixel picture.
    const QRect cible(x0 + colonne * 32 * Loupe, 20 + ligne * (48 * Loupe + 16), image.width() * Loupe,
                      image.height() * Loupe);
    p.fillRect(cible, QColor(192, 192, 192));
    p.drawImage(cible, image);
  };
  for (int h = 0; h <= 5; ++h) montre(DessineFace(h), h, 0);
  montre(DessineBoutonVolupub(), 0, 1);
  montre(DessineBoutonAide(), 1, 1);
  montre(DessineBoutonWeb(), 2, 1);
  montre(DessineBoutonFin(), 3, 1);
  montre(DessineIcone(), 4, 1);
  montre(DessineBoutonIdentite(), 0, 2);
  montre(DessineCroix(RougeCroix), 2, 2);
  montre(DessineCroix(BleuCroix), 3, 2);
  return apercu;
}

}  // namespace tambri::images
