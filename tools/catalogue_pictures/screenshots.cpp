// The five titles' screenshots: each a small program window at 300 x 220.

#include <QLinearGradient>
#include <QPainter>
#include <QPolygon>
#include <QRadialGradient>

#include "pictures.h"

namespace pictures {

namespace {

// Every screenshot is a whole window of this size, with its contents placed by hand in pixel
// coordinates.
constexpr int Largeur = 300;
constexpr int Hauteur = 220;
// The title bar fills rows 3 to 16 and the menu text rows 18 to 30, so the contents start at row
// 32.
constexpr int HautContenu = 32;  // below the title and menu bars

QFont Police(int pixels, bool gras = false) {
  QFont police(QStringLiteral("Liberation Sans"));
  police.setPixelSize(pixels);
  police.setBold(gras);
  return police;
}

// Raised when enfonce is false: white top and left edges, grey bottom and right. Sunken swaps the
// two. The lines include r's right and bottom edges, so callers pass the width less one to reach
// the last pixel.
void Relief(QPainter& p, const QRect& r, bool enfonce) {
  p.setPen(enfonce ? QColor(128, 128, 128) : Qt::white);
  p.drawLine(r.topLeft(), r.topRight());
  p.drawLine(r.topLeft(), r.bottomLeft());
  p.setPen(enfonce ? Qt::white : QColor(128, 128, 128));
  p.drawLine(r.bottomLeft(), r.bottomRight());
  p.drawLine(r.topRight(), r.bottomRight());
}

// The program's window around the content: title bar, menu bar, grey frame.
void Fenetre(QPainter& p, const QString& titre, const QString& menus) {
  // The grey fill covers the whole image. This is needed because Ecran's QImage starts with
  // undefined pixels and every screen calls Fenetre first.
  p.fillRect(0, 0, Largeur, Hauteur, QColor(192, 192, 192));
  Relief(p, QRect(0, 0, Largeur - 1, Hauteur - 1), false);
  QLinearGradient barre(0, 0, Largeur, 0);
  barre.setColorAt(0, QColor(0, 0, 128));
  barre.setColorAt(1, QColor(16, 132, 208));
  p.fillRect(3, 3, Largeur - 6, 14, barre);
  p.setPen(Qt::white);
  p.setFont(Police(11, true));
  p.drawText(QRect(7, 3, 240, 14), Qt::AlignVCenter | Qt::AlignLeft, titre);
  for (int i = 0; i < 3; ++i) {
    // Three 13-pixel buttons at x 250, 265 and 280, with 2 pixels between them. The last ends at
    // 293, inside the 3-pixel frame.
    const QRect bouton(Largeur - 50 + 15 * i, 5, 13, 10);
    p.fillRect(bouton, QColor(192, 192, 192));
    Relief(p, bouton, false);
  }
  p.setPen(Qt::black);
  p.setFont(Police(11));
  p.drawText(QRect(8, 18, 280, 13), Qt::AlignVCenter | Qt::AlignLeft, menus);
}

void EcranMots(QPainter& p) {
  Fenetre(p, QStringLiteral("Les Mots Volants"), QStringLiteral("Fichier   Partie   Options   ?"));
  p.fillRect(4, HautContenu, 292, 184, QColor(0, 96, 128));
  // grille[r][c] reads letter c of row r, so each string needs at least seven letters.
  const char* grille[7] = {"PLUMEAU", "AKIRENT", "VOLERGA", "IBRISEO", "OTANGUE", "NUAGESL", "SORTIEZ"};
  p.setFont(Police(12, true));
  for (int r = 0; r < 7; ++r)
    for (int c = 0; c < 7; ++c) {
      // A 24-pixel pitch for 22-pixel tiles: the seventh column ends at 12 + 144 + 22 = 178, left
      // of the word box at 190.
      const QRect tuile(12 + 24 * c, HautContenu + 8 + 24 * r, 22, 22);
      // The first five letters of row 2 are shown as found.
      const bool trouve = r == 2 && c < 5;
      p.fillRect(tuile, trouve ? QColor(255, 220, 80) : QColor(240, 232, 200));
      Relief(p, tuile, false);
      p.setPen(trouve ? QColor(160, 0, 0) : Qt::black);
      p.drawText(tuile, Qt::AlignCenter, QString(QChar(grille[r][c])));
    }
  p.fillRect(190, HautContenu + 8, 92, 120, Qt::white);
  Relief(p, QRect(190, HautContenu + 8, 92, 120), true);
  p.setPen(Qt::black);
  p.setFont(Police(11, true));
  // drawText with a point places the text's baseline there, not its top.
  p.drawText(196, HautContenu + 22, QStringLiteral("Mots trouvés"));
  p.setFont(Police(11));
  const char* mots[] = {"VOLER", "NUAGES", "PLUME", "ANGE"};
  for (int i = 0; i < 4; ++i) p.drawText(200, HautContenu + 40 + 16 * i, QString::fromLatin1(mots[i]));
  p.setPen(QColor(255, 255, 160));
  p.setFont(Police(12, true));
  p.drawText(192, HautContenu + 150, QStringLiteral("Score : 240"));
  p.drawText(192, HautContenu + 168, QStringLiteral("Temps : 1:35"));
}

void EcranComptes(QPainter& p) {
  Fenetre(p, QStringLiteral("Caisse de Famille - Mars"), QStringLiteral("Fichier   Edition   Comptes   ?"));
  const QRect table(6, HautContenu + 2, 180, 150);
  p.fillRect(table, Qt::white);
  // adjusted(-1, -1, 0, 0) puts the sunken top and left edges one pixel outside the white area.
  // The bottom and right edges fall on its last row and column.
  Relief(p, table.adjusted(-1, -1, 0, 0), true);
  p.fillRect(7, HautContenu + 3, 178, 14, QColor(192, 192, 192));
  p.setPen(Qt::black);
  p.setFont(Police(10, true));
  p.drawText(10, HautContenu + 14, QStringLiteral("Date"));
  p.drawText(48, HautContenu + 14, QStringLiteral("Libellé"));
  p.drawText(132, HautContenu + 14, QStringLiteral("Montant"));
  struct Ligne { const char* date; const char* libelle; const char* montant; bool depense; };
  const Ligne lignes[] = {
      {"02/03", "Salaire", "+ 9 850,00", false}, {"04/03", "Loyer", "- 3 200,00", true},
      {"06/03", "Marché", "- 412,50", true},     {"09/03", "Electricité", "- 385,20", true},
      {"12/03", "Essence", "- 260,00", true},    {"15/03", "Allocations", "+ 1 120,00", false},
      {"18/03", "Pharmacie", "- 96,40", true},   {"21/03", "Cantine", "- 310,00", true},
  };
  p.setFont(Police(10));
  for (int i = 0; i < 8; ++i) {
    // Baselines are 15 pixels apart starting at row 62, with a light rule 4 pixels under each.
    const int y = HautContenu + 30 + 15 * i;
    p.setPen(QColor(220, 220, 220));
    p.drawLine(7, y + 4, 184, y + 4);
    p.setPen(Qt::black);
    p.drawText(10, y, QString::fromLatin1(lignes[i].date));
    p.drawText(48, y, QString::fromUtf8(lignes[i].libelle));
    p.setPen(lignes[i].depense ? QColor(192, 0, 0) : QColor(0, 128, 0));
    // Amounts are right-aligned in a box ending at x 181, whose top is 11 pixels above the
    // baseline used for the other columns.
    p.drawText(QRect(120, y - 11, 62, 14), Qt::AlignRight, QString::fromUtf8(lignes[i].montant));
  }
  p.setPen(Qt::black);
  p.setFont(Police(11, true));
  // 6 305,90 equals the rows' amounts: 9 850 + 1 120 − 3 200 − 412,50 − 385,20 − 260 − 96,40 −
  // 310.
  p.drawText(10, HautContenu + 170, QStringLiteral("Solde : 6 305,90 F"));
  // Spending by kind.
  p.setRenderHint(QPainter::Antialiasing, true);
  const QRect camembert(196, HautContenu + 10, 90, 90);
  const QColor parts[] = {QColor(200, 40, 40), QColor(40, 90, 200), QColor(240, 200, 40), QColor(40, 160, 60)};
  // The angles add to 360, so the slices close the circle. drawPie takes sixteenths of a degree,
  // hence the factor of 16.
  const int angles[] = {150, 90, 70, 50};
  int depart = 0;
  for (int i = 0; i < 4; ++i) {
    p.setPen(Qt::black);
    p.setBrush(parts[i]);
    p.drawPie(camembert, depart * 16, angles[i] * 16);
    // Each slice starts where the previous one ended, going counter-clockwise from 3 o'clock.
    depart += angles[i];
  }
  p.setRenderHint(QPainter::Antialiasing, false);
  const char* postes[] = {"Maison", "Courses", "Voiture", "Divers"};
  p.setFont(Police(10));
  for (int i = 0; i < 4; ++i) {
    // The legend squares use the slices' colours in the same order.
    p.fillRect(200, HautContenu + 110 + 14 * i, 8, 8, parts[i]);
    p.setPen(Qt::black);
    p.drawText(212, HautContenu + 118 + 14 * i, QString::fromLatin1(postes[i]));
  }
}

// A 30 x 42 card. Face down, it is a blue fill under a hatched rounded outline and the function
// returns there. Face up, it shows the value at the top left and a diamond in the middle.
void Carte(QPainter& p, int x, int y, bool visible, int valeur, bool rouge) {
  const QRect carte(x, y, 30, 42);
  p.setPen(Qt::black);
  // The cross-hatch brush leaves gaps, which is why the blue fill is painted underneath first.
  p.setBrush(visible ? QBrush(Qt::white) : QBrush(QColor(0, 0, 160), Qt::DiagCrossPattern));
  if (!visible) p.fillRect(carte, QColor(60, 90, 220));
  p.drawRoundedRect(carte, 3, 3);
  if (!visible) return;
  static const char* valeurs[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "V", "D", "R"};
  p.setPen(rouge ? QColor(200, 0, 0) : Qt::black);
  p.setFont(Police(10, true));
  // valeur % 13 keeps any value within the 13 names: 0 gives A and 12 gives R.
  p.drawText(x + 3, y + 11, QString::fromLatin1(valeurs[valeur % 13]));
  p.setBrush(rouge ? QColor(200, 0, 0) : Qt::black);
  p.setPen(Qt::NoPen);
  // A diamond centred at x + 15, y + 25, 12 pixels wide and 14 high.
  p.drawPolygon(QPolygon({{x + 15, y + 18}, {x + 21, y + 25}, {x + 15, y + 32}, {x + 9, y + 25}}));
}

void EcranCartes(QPainter& p) {
  Fenetre(p, QStringLiteral("La Réussite du Corsaire"), QStringLiteral("Partie   Options   Aide"));
  p.fillRect(4, HautContenu, 292, 184, QColor(0, 120, 40));
  Carte(p, 10, HautContenu + 6, false, 0, false);
  Carte(p, 46, HautContenu + 6, true, 6, true);
  for (int f = 0; f < 4; ++f) {
    p.setPen(QColor(0, 80, 20));
    p.setBrush(Qt::NoBrush);
    // Four empty foundation outlines, on which the first two are then given cards.
    p.drawRoundedRect(118 + 36 * f, HautContenu + 6, 30, 42, 3, 3);
  }
  Carte(p, 118, HautContenu + 6, true, 0, false);
  Carte(p, 154, HautContenu + 6, true, 1, true);
  for (int c = 0; c < 7; ++c) {
    // Column c holds c face-down cards 6 pixels apart and then one face-up card. Face-up values
    // run from 12 in column 0 down to 6 in column 6, red on even columns.
    for (int i = 0; i < c; ++i) Carte(p, 10 + 40 * c, HautContenu + 58 + 6 * i, false, 0, false);
    Carte(p, 10 + 40 * c, HautContenu + 58 + 6 * c, true, 12 - c, c % 2 == 0);
  }
  // The corsair's ship on the far side of the table.
  p.setPen(Qt::black);
  p.setBrush(QColor(110, 60, 20));
  // The hull is a trapezoid 50 pixels wide at the deck and 34 at the keel.
  p.drawPolygon(QPolygon({{236, HautContenu + 38}, {286, HautContenu + 38}, {278, HautContenu + 48}, {244, HautContenu + 48}}));
  p.drawLine(260, HautContenu + 38, 260, HautContenu + 6);
  p.setBrush(Qt::white);
  p.drawPolygon(QPolygon({{262, HautContenu + 8}, {280, HautContenu + 32}, {262, HautContenu + 32}}));
  p.setBrush(Qt::black);
  p.drawRect(252, HautContenu + 6, 7, 5);
}

void EcranDessin(QPainter& p) {
  Fenetre(p, QStringLiteral("Atelier de Peinture Junior"), QStringLiteral("Fichier   Dessin   Images   ?"));
  for (int i = 0; i < 8; ++i) {
    // i % 2 picks the column and i / 2 the row, giving two columns of four 17-pixel buttons on an
    // 18-pixel pitch. Button 1 is drawn pressed.
    const QRect outil(6 + 18 * (i % 2), HautContenu + 2 + 18 * (i / 2), 17, 17);
    Relief(p, outil, i == 1);
  }
  p.setPen(Qt::black);
  // Small pictures drawn in the first four buttons.
  p.drawLine(10, HautContenu + 15, 19, HautContenu + 6);
  p.drawRect(28, HautContenu + 6, 9, 9);
  p.drawEllipse(10, HautContenu + 24, 9, 9);
  p.drawLine(28, HautContenu + 33, 38, HautContenu + 24);
  const QRect toile(46, HautContenu + 2, 246, 150);
  p.fillRect(toile, Qt::white);
  Relief(p, toile.adjusted(-1, -1, 0, 0), true);
  // Clipping keeps the grass, sun, house and tree inside the canvas. It is turned off before the
  // swatches are drawn below it.
  p.setClipRect(toile);
  p.fillRect(46, HautContenu + 122, 246, 30, QColor(80, 200, 80));
  p.setBrush(QColor(255, 220, 0));
  p.setPen(QPen(QColor(255, 160, 0), 2));
  p.drawEllipse(230, HautContenu + 12, 30, 30);
  p.setPen(QPen(Qt::black, 2));
  p.setBrush(QColor(230, 90, 60));
  p.drawRect(80, HautContenu + 72, 70, 56);
  p.setBrush(QColor(160, 40, 30));
  p.drawPolygon(QPolygon({{72, HautContenu + 72}, {115, HautContenu + 36}, {158, HautContenu + 72}}));
  p.setBrush(QColor(90, 170, 240));
  p.drawRect(92, HautContenu + 84, 16, 16);
  p.setBrush(QColor(120, 70, 30));
  p.drawRect(122, HautContenu + 96, 16, 32);
  p.drawRect(190, HautContenu + 86, 10, 42);
  p.setBrush(QColor(30, 150, 40));
  p.drawEllipse(176, HautContenu + 56, 38, 38);
  p.setClipping(false);
  const QColor palette[] = {Qt::black, Qt::white, Qt::red, QColor(255, 128, 0), Qt::yellow, QColor(0, 160, 0),
                            Qt::cyan, Qt::blue, Qt::magenta, QColor(128, 64, 0), QColor(128, 128, 128), QColor(255, 160, 200)};
  for (int i = 0; i < 12; ++i) {
    // Swatches 20 pixels apart from x 46: the twelfth ends at 46 + 220 + 18 = 284, inside the
    // canvas width.
    const QRect case_(46 + 20 * i, HautContenu + 158, 18, 18);
    p.fillRect(case_, palette[i]);
    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
    p.drawRect(case_);
  }
  // The current-colour box, shown sunken, left of the swatches.
  p.fillRect(6, HautContenu + 158, 34, 18, Qt::red);
  Relief(p, QRect(6, HautContenu + 158, 34, 18), true);
}

void EcranBilles(QPainter& p) {
  Fenetre(p, QStringLiteral("Billes et Ricochets"), QStringLiteral("Jeu   Niveaux   Sons   ?"));
  // The gradient runs down from the top of the contents to the bottom of the image.
  QLinearGradient fond(0, HautContenu, 0, Hauteur);
  fond.setColorAt(0, QColor(0, 0, 60));
  fond.setColorAt(1, QColor(20, 40, 120));
  p.fillRect(4, HautContenu, 292, 184, fond);
  p.setRenderHint(QPainter::Antialiasing, true);
  const QColor couleurs[] = {QColor(220, 30, 30), QColor(240, 200, 30), QColor(30, 180, 60), QColor(60, 120, 240)};
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 13; ++c) {
      // Leaves one gap in five: row 0 skips columns 0, 5 and 10, and row 1 skips 4 and 9.
      if ((r + c) % 5 == 0) continue;
      // Odd rows shift right by 10, half the pitch, so the rows interlock.
      const QPointF centre(22 + 20 * c + (r % 2) * 10, HautContenu + 16 + 17 * r);
      QRadialGradient reflet(centre - QPointF(3, 3), 9);
      reflet.setColorAt(0, Qt::white);
      reflet.setColorAt(0.3, couleurs[r]);
      reflet.setColorAt(1, couleurs[r].darker(220));
      p.setPen(Qt::NoPen);
      p.setBrush(reflet);
      p.drawEllipse(centre, 8, 8);
    }
  // A translucent dotted line traces the shot's path from the launcher to a bounce and on.
  p.setPen(QPen(QColor(255, 255, 255, 120), 1, Qt::DotLine));
  p.drawLine(QPointF(150, HautContenu + 160), QPointF(100, HautContenu + 100));
  p.drawLine(QPointF(100, HautContenu + 100), QPointF(70, HautContenu + 120));
  // The highlight sits 3 pixels up and left of the ball's centre.
  QRadialGradient bille(QPointF(147, HautContenu + 157), 7);
  bille.setColorAt(0, Qt::white);
  bille.setColorAt(1, QColor(160, 160, 170));
  p.setPen(Qt::NoPen);
  p.setBrush(bille);
  p.drawEllipse(QPointF(150, HautContenu + 160), 6, 6);
  p.setBrush(QColor(200, 200, 210));
  p.drawRoundedRect(QRectF(120, HautContenu + 168, 60, 8), 4, 4);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QColor(255, 255, 160));
  p.setFont(Police(11, true));
  p.drawText(10, HautContenu + 100, QStringLiteral("Niveau 3"));
  p.drawText(220, HautContenu + 100, QStringLiteral("03450"));
}

}  // namespace

QImage Ecran(int k) {
  // QImage leaves these pixels uninitialised. Fenetre, called by each screen, fills them all.
  QImage image(Largeur, Hauteur, QImage::Format_RGB32);
  QPainter peintre(&image);
  switch (k) {
    case 1: EcranMots(peintre); break;
    case 2: EcranComptes(peintre); break;
    case 3: EcranCartes(peintre); break;
    case 4: EcranDessin(peintre); break;
    default: EcranBilles(peintre); break;
  }
  // Ending the painter releases the image before it is copied into the new format.
  peintre.end();
  // RGB888 stores three bytes per pixel, so the saved PNG has no alpha channel.
  return image.convertToFormat(QImage::Format_RGB888);
}

}  // namespace pictures
