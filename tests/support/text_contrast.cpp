/*
 * Finds the text by grabbing the control's window twice, once with its own colours and once with
 * its WindowText and ButtonText roles set to magenta, and keeping the pixels of the control's own
 * area that differ. The background is then the commonest unchanged colour inside the text's
 * bounding box. The result is the highest contrast of any text pixel against that colour.
 * SchemaDeCouleurs saves the application palette when it is built and puts it back when it is
 * destroyed, so each test row runs under one scheme.
 */
#include "text_contrast.h"

#include <QApplication>
#include <QImage>
#include <QtTest>
#include <algorithm>
#include <map>
#include <vector>

#include "readable_text.h"

namespace tambri::test {

namespace {

// RGB32 on both grabs, so pixels compare as plain 0xffRRGGBB numbers whatever format grab()
// returns.
QImage Vue(QWidget& fenetre) { return fenetre.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The control's own area in its window: its rectangle less those of its visible children.
QRegion ZonePropre(QWidget& controle) {
  // In window coordinates because the pixels come from a grab of the whole window. Only direct
  // children are cut out, since grandchildren lie inside them.
  QRegion zone(QRect(controle.mapTo(controle.window(), QPoint(0, 0)), controle.size()));
  for (QWidget* enfant : controle.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (enfant->isVisible()) zone -= QRect(enfant->mapTo(controle.window(), QPoint(0, 0)), enfant->size());
  return zone;
}

}  // namespace

double ContrasteDuTexte(QWidget& controle) {
  QWidget& fenetre = *controle.window();
  const QImage vue = Vue(fenetre);

  const QPalette couleurs = controle.palette();
  QPalette reperes = couleurs;
  // If the text is already drawn in magenta, no pixel changes and the result is 0.
  for (const auto role : {QPalette::WindowText, QPalette::ButtonText}) reperes.setColor(role, Qt::magenta);
  controle.setPalette(reperes);
  const QImage vueReperee = Vue(fenetre);
  // Put back at once, so the measurement leaves the control's palette as it found it.
  controle.setPalette(couleurs);

  // The text's pixels, and the box that holds them.
  std::vector<QPoint> texte;
  QRect boite;
  for (const QRect& bande : ZonePropre(controle))
    for (int y = bande.top(); y <= bande.bottom(); ++y)
      for (int x = bande.left(); x <= bande.right(); ++x)
        if (vue.pixel(x, y) != vueReperee.pixel(x, y)) {
          texte.emplace_back(x, y);
          // A null QRect grows to the first pixel, then takes in each later one.
          boite |= QRect(x, y, 1, 1);
        }
  if (texte.empty()) return 0;

  // What the text is drawn on: the most common colour of the box's other pixels.
  std::map<QRgb, int> autour;
  for (int y = boite.top(); y <= boite.bottom(); ++y)
    for (int x = boite.left(); x <= boite.right(); ++x)
      if (vue.pixel(x, y) == vueReperee.pixel(x, y)) ++autour[vue.pixel(x, y)];
  // Empty when every pixel of the box is text, leaving no ground to measure against.
  if (autour.empty()) return 0;
  const auto plusCommun = std::max_element(autour.begin(), autour.end(),
                                           [](const auto& a, const auto& b) { return a.second < b.second; });
  const QColor fond(plusCommun->first);

  double contraste = 1;
  // Starts at 1, the lowest ratio there is. Taking the maximum means faint anti-aliased edge
  // pixels near the ground colour do not lower the result.
  for (const QPoint& p : texte) contraste = std::max(contraste, RapportContraste(vue.pixel(p), fond));
  return contraste;
}

QPalette PaletteSombre() {
  QPalette sombre(QColor(0x42, 0x42, 0x45), QColor(0x22, 0x20, 0x20));  // button, window
  for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::BrightText})
    sombre.setColor(role, Qt::white);
  sombre.setColor(QPalette::Base, QColor(0x3d, 0x3d, 0x3d));
  sombre.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
  sombre.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x80, 0x80, 0x80));
  return sombre;
}

void LignesSchemas() {
  QTest::addColumn<bool>("sombre");
  QTest::newRow("dark scheme") << true;
  QTest::newRow("light scheme") << false;
}

// The palette is saved whether or not the dark one is set, so the destructor always restores what
// was there before.
SchemaDeCouleurs::SchemaDeCouleurs(bool sombre) : clair_(QApplication::palette()) {
  if (sombre) QApplication::setPalette(PaletteSombre());
}

SchemaDeCouleurs::~SchemaDeCouleurs() { QApplication::setPalette(clair_); }

}  // namespace tambri::test
