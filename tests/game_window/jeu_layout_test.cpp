// Where the cells lie and which control a click reaches: the front cell where two overlap,
// ErreurFrappe in the gaps between them; where the labels' texts sit.
#include <QtTest>

#include "fixture_jeu.h"
#include "jeu_layout.h"
#include "twips.h"

using namespace tambri;
using namespace tambri::test;

namespace {

QPoint Pixel(int xTwips, int yTwips) { return {TwipsVersPixels(xTwips), TwipsVersPixels(yTwips)}; }

// The smallest rectangle holding the green text drawn inside `zone`.
QRect TexteVert(const QImage& image, const QRect& zone) {
  QRect texte;
  for (int y = zone.top(); y <= zone.bottom(); ++y)
    for (int x = zone.left(); x <= zone.right(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.green() > 128 && c.red() < 100 && c.blue() < 100) texte |= QRect(x, y, 1, 1);
    }
  return texte;
}

}  // namespace

class JeuLayoutTest : public QObject {
  Q_OBJECT

 private slots:
  // Cells from the rows' tops, the bands' left edges and the off-band cells.
  void placeDesCases_data() {
    QTest::addColumn<int>("ligne");
    QTest::addColumn<int>("colonne");
    QTest::addColumn<QRect>("rectangle");
    QTest::addRow("cell 1") << 0 << 0 << QRect(2025, 1620, 240, 240);
    QTest::addRow("cell 7, last narrow") << 0 << 6 << QRect(3420, 1620, 240, 240);
    QTest::addRow("cell 8") << 0 << 7 << QRect(3645, 1620, 255, 240);
    QTest::addRow("row 0 col 3") << 0 << 3 << QRect(2700, 1620, 240, 240);
    QTest::addRow("row 1") << 1 << 3 << QRect(2745, 1845, 255, 240);
    QTest::addRow("row 3 col 8") << 3 << 8 << QRect(3915, 2325, 255, 240);
    QTest::addRow("row 3 col 9") << 3 << 9 << QRect(4140, 2310, 255, 240);
    QTest::addRow("row 4 col 0") << 4 << 0 << QRect(2010, 2550, 255, 240);
    QTest::addRow("row 8 col 8") << 8 << 8 << QRect(3900, 3510, 255, 240);
    QTest::addRow("row 9 col 0") << 9 << 0 << QRect(1980, 3750, 255, 240);
    QTest::addRow("row 9 col 14") << 9 << 14 << QRect(5310, 3750, 255, 240);
    QTest::addRow("row 11 col 14") << 11 << 14 << QRect(5340, 4230, 255, 240);
    QTest::addRow("row 11 col 17") << 11 << 17 << QRect(6060, 4230, 255, 240);
    QTest::addRow("row 10 col 9") << 10 << 9 << QRect(4110, 3990, 255, 240);
    QTest::addRow("row 12 col 10") << 12 << 10 << QRect(4350, 4470, 255, 240);
    QTest::addRow("row 13 col 12") << 13 << 12 << QRect(4860, 4710, 255, 240);
    QTest::addRow("row 14 col 12") << 14 << 12 << QRect(4830, 4950, 255, 240);
    QTest::addRow("row 15 col 12") << 15 << 12 << QRect(4860, 5190, 255, 240);
    QTest::addRow("row 16 col 9") << 16 << 9 << QRect(4110, 5430, 255, 240);
    QTest::addRow("row 17 col 10") << 17 << 10 << QRect(4350, 5670, 255, 240);
    QTest::addRow("cell 324") << 17 << 17 << QRect(6030, 5670, 255, 240);
  }
  void placeDesCases() {
    QFETCH(int, ligne);
    QFETCH(int, colonne);
    QFETCH(QRect, rectangle);
    const int16_t k = IndiceCase(ligne, colonne);
    QCOMPARE(layout::RectangleCase(k), rectangle);
    Partie p;
    QCOMPARE(p.jeu->croix(k)->geometry(),
             RectTwips(rectangle.x(), rectangle.y(), rectangle.width(), rectangle.height()));
  }

  // Clicks from the window's own cell table: overlaps go to the higher cell, gaps behind the cells.
  void pointsChoisis_data() {
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QString>("controle");
    QTest::addRow("cell 1") << Pixel(2030, 1625) << "croix(1)";
    QTest::addRow("cell 324") << Pixel(6265, 5890) << "croix(324)";
    QTest::addRow("overlap of cells 3 and 4") << Pixel(2715, 1700) << "croix(4)";
    QTest::addRow("gap between cells 4 and 5") << Pixel(2960, 1700) << "ErreurFrappe";
    QTest::addRow("overlap of rows 1 and 2") << Pixel(2100, 2075) << "croix(37)";
    QTest::addRow("gap above row 3, column 0") << Pixel(2100, 2315) << "ErreurFrappe";
    QTest::addRow("left of the grid") << Pixel(1500, 3000) << "ErreurFrappe";
    QTest::addRow("score counter") << Pixel(3250, 6200) << "AffNote(0)";
    QTest::addRow("bar of the computer's score") << Pixel(4965, 6495) << "ErreurFrappe";
    QTest::addRow("catalogue button") << Pixel(400, 2000) << "VOLUPUB";
    QTest::addRow("percent sign over the percentage") << Pixel(620, 1200) << "Label1";
  }
  void pointsChoisis() {
    QFETCH(QPoint, point);
    QFETCH(QString, controle);
    Partie p;
    QWidget* w = p.jeu->childAt(point);
    QVERIFY(w);
    QCOMPARE(w->objectName(), controle);
  }

  // Every pixel of the grid: the highest-numbered cell whose image holds it, else ErreurFrappe.
  void chaquePixelDeLaGrille() {
    Partie p;
    int recouvrements = 0, trous = 0;
    const QRect zone = RectTwips(1140, 150, 5535, 6000);
    for (int y = zone.top(); y <= zone.bottom(); ++y)
      for (int x = zone.left(); x <= zone.right(); ++x) {
        QString attendu = QStringLiteral("ErreurFrappe");
        int nombre = 0;
        for (int16_t k = NbCases; k >= 1; --k) {
          const QRect r = layout::RectangleCase(k);
          if (!RectTwips(r.x(), r.y(), r.width(), r.height()).contains(x, y)) continue;
          if (nombre++ == 0) attendu = QStringLiteral("croix(%1)").arg(k);
        }
        recouvrements += nombre > 1;
        const bool dansGrille = x >= 135 && x < 418 && y >= 108 && y < 394;
        trous += nombre == 0 && dansGrille;
        const QWidget* w = p.jeu->childAt(x, y);
        if (!w || w->objectName() != attendu)
          QFAIL(qPrintable(QStringLiteral("(%1,%2): %3 instead of %4").arg(x).arg(y).arg(w ? w->objectName() : "nothing", attendu)));
      }
    QVERIFY(recouvrements > 0);
    QVERIFY(trous > 0);
  }

  // A label whose text the table centres is centred across and starts at the top, like the plain
  // label beside it: the percentage "000" and its "%" stand on one line.
  void etiquettesCentreesEnHaut() {
    Partie p;
    for (const layout::Controle& c : layout::Controles) {
      if (c.genre != layout::Genre::Etiquette || !c.centre) continue;
      auto* e = p.jeu->findChild<QLabel*>(QString::fromLatin1(c.nom));
      QVERIFY(e);
      QCOMPARE(e->alignment(), Qt::AlignHCenter | Qt::AlignTop);
    }
    const QImage image = p.jeu->grab().toImage();
    const QRect pourcent = p.jeu->AffPourcent->geometry();
    const QRect unite = p.jeu->Label1->geometry();
    // "%" lies in front of the right end of the percentage's label.
    const QRect chiffres = TexteVert(image, pourcent.adjusted(0, 0, unite.left() - pourcent.right() - 1, 0));
    const QRect signe = TexteVert(image, unite);
    QVERIFY(!chiffres.isEmpty() && !signe.isEmpty());
    // The same glyph heights from the same top, the percentage's lowered by its thin border only.
    const int bordure = p.jeu->AffPourcent->frameWidth();
    QVERIFY2(chiffres.top() - bordure == signe.top() && chiffres.bottom() - bordure == signe.bottom(),
             qPrintable(QStringLiteral("\"000\" on rows %1-%2, \"%\" on rows %3-%4")
                            .arg(chiffres.top()).arg(chiffres.bottom()).arg(signe.top()).arg(signe.bottom())));
    const int gauche = chiffres.left() - pourcent.left(), droite = pourcent.right() - chiffres.right();
    QVERIFY2(std::abs(gauche - droite) <= 1,
             qPrintable(QStringLiteral("%1 pixels left, %2 right").arg(gauche).arg(droite)));
  }
};

QTEST_MAIN(JeuLayoutTest)
#include "jeu_layout_test.moc"
