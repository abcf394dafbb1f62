// The pictures of the five buttons down the left edge of the game window.

#include "small_pictures.h"

#include "canvas.h"

#include <QConicalGradient>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>
#include <map>

namespace tambri::images {
namespace {

QPen Contour(const QColor& couleur, double largeur) {
  return QPen(couleur, largeur, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Letters three pixels wide and five high, for the maker's name over the disc.
void EcritEnPetit(QPainter& p, const QString& texte, int x, int y, const QColor& couleur) {
  static const std::map<QChar, std::array<const char*, 5>> Lettres = {
      {'V', {"101", "101", "101", "101", "010"}}, {'O', {"111", "101", "101", "101", "111"}},
      {'L', {"100", "100", "100", "100", "111"}}, {'U', {"101", "101", "101", "101", "111"}},
      {'T', {"111", "010", "010", "010", "010"}}, {'R', {"110", "101", "110", "101", "101"}},
      {'E', {"111", "100", "110", "100", "111"}}, {'M', {"101", "111", "111", "101", "101"}},
  };
  for (const QChar lettre : texte) {
    const auto& motif = Lettres.at(lettre);
    for (int ligne = 0; ligne < 5; ++ligne)
      for (int colonne = 0; colonne < 3; ++colonne)
        if (motif[static_cast<std::size_t>(ligne)][colonne] == '1') p.fillRect(QRect(x + colonne, y + ligne, 1, 1), couleur);
    x += 4;
  }
}

QPainterPath Texte(const QString& texte, int pixels, const QPointF& centre) {
  QFont police(QStringLiteral("DejaVu Sans"));
  police.setBold(true);
  police.setPixelSize(pixels);
  QPainterPath chemin;
  chemin.addText(0, 0, police, texte);
  return chemin.translated(centre - chemin.boundingRect().center());
}

}  // namespace

QImage DessineBoutonVolupub() {
  Toile toile(32, 32);
  QPainter& p = toile.p();
  EcritEnPetit(p, QStringLiteral("VOLUTREM"), 0, 1, QColor(150, 0, 0));
  const QRectF disque(4.5, 8.5, 23, 23);
  // The silver face of the disc with the rainbow that light draws across its tracks.
  QConicalGradient reflets(disque.center(), 30);
  const std::array<QColor, 7> couleurs = {QColor(235, 235, 245), QColor(150, 200, 255), QColor(200, 255, 200),
                                          QColor(240, 240, 250), QColor(255, 220, 150), QColor(255, 170, 220),
                                          QColor(235, 235, 245)};
  for (std::size_t i = 0; i < couleurs.size(); ++i) reflets.setColorAt(static_cast<double>(i) / 6.0, couleurs[i]);
  p.setPen(Contour(QColor(90, 90, 110), 1.0));
  p.setBrush(reflets);
  p.drawEllipse(disque);
  p.setPen(Contour(QColor(160, 160, 175), 1.0));
  p.setBrush(QColor(225, 225, 232));
  p.drawEllipse(disque.center(), 4.5, 4.5);
  p.setPen(Contour(QColor(90, 90, 110), 1.0));
  p.setBrush(QColor(120, 120, 130));
  p.drawEllipse(disque.center(), 1.8, 1.8);
  return toile.Termine();
}

QImage DessineBoutonAide() {
  Toile toile(32, 32);
  QPainter& p = toile.p();
  // The leaves, showing under the cover at the right and the bottom.
  p.setPen(Contour(QColor(110, 100, 90), 1.0));
  p.setBrush(QColor(250, 248, 235));
  p.drawRoundedRect(QRectF(7.5, 4.5, 20, 25), 1.5, 1.5);
  // The cover, with its darker spine on the left.
  QLinearGradient violet(QPointF(5, 0), QPointF(26, 0));
  violet.setColorAt(0.0, QColor(80, 10, 110));
  violet.setColorAt(0.2, QColor(135, 40, 175));
  violet.setColorAt(1.0, QColor(110, 25, 150));
  p.setPen(Contour(QColor(50, 0, 70), 1.0));
  p.setBrush(violet);
  p.drawRoundedRect(QRectF(4.5, 2.5, 21, 25), 2, 2);
  p.setPen(Contour(QColor(60, 0, 85), 1.0));
  p.drawLine(QPointF(8.5, 3), QPointF(8.5, 27));
  // The question mark on the cover.
  p.setPen(Contour(QColor(90, 50, 0), 1.2));
  p.setBrush(QColor(255, 225, 0));
  p.drawPath(Texte(QStringLiteral("?"), 22, QPointF(17, 15)));
  return toile.Termine();
}

QImage DessineBoutonIdentite() {
  Toile toile(48, 48);
  QPainter& p = toile.p();
  const QColor peau(245, 200, 155);
  const QColor manteau(60, 90, 170);
  // Shoulders and body.
  QPainterPath corps;
  corps.moveTo(4, 47);
  corps.cubicTo(4, 30, 8, 25, 17, 25);
  corps.cubicTo(26, 25, 30, 30, 30, 47);
  corps.closeSubpath();
  p.setPen(Contour(QColor(20, 30, 70), 1.2));
  p.setBrush(manteau);
  p.drawPath(corps);
  // Head, hair and eye.
  p.setBrush(peau);
  p.drawEllipse(QPointF(17, 15), 7.5, 8.5);
  p.setBrush(QColor(110, 60, 20));
  QPainterPath cheveux;
  cheveux.moveTo(9.6, 14);
  cheveux.cubicTo(9, 4, 25, 4, 24.4, 13);
  cheveux.cubicTo(21, 9, 14, 9, 9.6, 14);
  p.drawPath(cheveux);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  p.drawEllipse(QPointF(20.5, 15), 1.2, 1.4);
  // The arm raised to the glass, and the hand on its handle.
  p.setPen(Contour(QColor(20, 30, 70), 7.5));
  p.drawLine(QPointF(24, 31), QPointF(30, 35));
  p.setPen(Contour(manteau, 5.5));
  p.drawLine(QPointF(24, 31), QPointF(30, 35));
  p.setPen(Contour(QColor(70, 40, 10), 4.0));
  p.drawLine(QPointF(31, 33), QPointF(34.5, 27));
  p.setPen(Contour(QColor(20, 30, 70), 1.0));
  p.setBrush(peau);
  p.drawEllipse(QPointF(32, 33.5), 3.2, 3.2);
  // The magnifying glass: rim, glass and a glint.
  const QPointF verre(38, 20);
  p.setPen(Contour(QColor(30, 30, 30), 3.0));
  p.setBrush(QColor(190, 230, 255, 200));
  p.drawEllipse(verre, 8, 8);
  p.setPen(Contour(Qt::white, 1.6));
  p.drawArc(QRectF(verre.x() - 5, verre.y() - 5, 10, 10), 100 * 16, 70 * 16);
  return toile.Termine();
}

QImage DessineBoutonWeb() {
  Toile toile(32, 32);
  QPainter& p = toile.p();
  // The globe: sea, two continents and a meridian.
  const QPointF centre(16, 19);
  QRadialGradient mer(centre - QPointF(4, 4), 14);
  mer.setColorAt(0.0, QColor(120, 190, 255));
  mer.setColorAt(1.0, QColor(0, 70, 180));
  p.setPen(Contour(QColor(0, 30, 90), 1.0));
  p.setBrush(mer);
  p.drawEllipse(centre, 12, 12);
  p.save();
  QPainterPath globe;
  globe.addEllipse(centre, 11.5, 11.5);
  p.setClipPath(globe);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 160, 50));
  QPainterPath terres;
  terres.moveTo(5, 14);
  terres.cubicTo(9, 10, 13, 13, 12, 17);
  terres.cubicTo(11, 21, 14, 24, 11, 29);
  terres.cubicTo(7, 27, 4, 21, 5, 14);
  terres.moveTo(18, 21);
  terres.cubicTo(22, 19, 27, 20, 28, 24);
  terres.cubicTo(26, 29, 20, 30, 18, 27);
  terres.closeSubpath();
  p.drawPath(terres);
  p.setPen(Contour(QColor(200, 230, 255, 120), 0.8));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(centre, 5, 11.5);
  p.restore();
  // The board, slanting across the globe.
  p.save();
  p.translate(16, 17);
  p.rotate(-18);
  p.setPen(Contour(QColor(90, 40, 0), 1.0));
  p.setBrush(QColor(255, 170, 30));
  p.drawEllipse(QPointF(0, 0), 13, 2.4);
  p.setPen(Contour(QColor(210, 30, 30), 1.0));
  p.drawLine(QPointF(-10, 0), QPointF(10, 0));
  p.restore();
  // The surfer, crouched on the board, knees bent and arms out for balance.
  const QColor brun(70, 35, 10);
  p.setPen(Contour(brun, 2.0));
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(QPolygonF{QPointF(11.5, 19.0), QPointF(12.0, 14.5), QPointF(15.5, 12.0)});  // legs
  p.drawPolyline(QPolygonF{QPointF(20.0, 16.0), QPointF(20.0, 12.5), QPointF(16.5, 12.0)});
  p.setPen(Contour(brun, 1.5));
  p.drawPolyline(QPolygonF{QPointF(9.0, 9.5), QPointF(15.8, 7.0), QPointF(23.0, 5.5)});  // arms
  p.setPen(Contour(QColor(215, 25, 25), 3.2));
  p.drawLine(QPointF(16.0, 11.5), QPointF(15.8, 7.5));  // shirt
  p.setPen(Contour(brun, 0.8));
  p.setBrush(QColor(240, 190, 140));
  p.drawEllipse(QPointF(16.2, 3.9), 2.3, 2.3);
  return toile.Termine();
}

QImage DessineBoutonFin() {
  Toile toile(32, 32);
  QPainter& p = toile.p();
  // The doorway, dark inside its frame.
  p.setPen(Contour(QColor(90, 50, 20), 2.0));
  p.setBrush(QColor(30, 25, 40));
  p.drawRect(QRectF(14, 3, 14, 26));
  // The leaf, swung open towards us on its left hinges.
  QPolygonF battant;
  battant << QPointF(14, 3) << QPointF(7, 6.5) << QPointF(7, 31) << QPointF(14, 29);
  QLinearGradient bois(QPointF(7, 0), QPointF(14, 0));
  bois.setColorAt(0.0, QColor(200, 140, 70));
  bois.setColorAt(1.0, QColor(150, 95, 40));
  p.setPen(Contour(QColor(80, 45, 15), 1.0));
  p.setBrush(bois);
  p.drawPolygon(battant);
  p.setBrush(QColor(250, 210, 60));
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(8.8, 18.5), 1.1, 1.3);
  // The arrow, going out through the doorway.
  QPolygonF fleche;
  fleche << QPointF(1, 14) << QPointF(18, 14) << QPointF(18, 9.5) << QPointF(26.5, 17) << QPointF(18, 24.5)
         << QPointF(18, 20) << QPointF(1, 20);
  p.setPen(Contour(QColor(0, 70, 0), 1.0));
  p.setBrush(QColor(40, 200, 40));
  p.drawPolygon(fleche);
  return toile.Termine();
}

}  // namespace tambri::images
