// The cell positions against the window's own figures, and the ruling check against backgrounds
// that are known to be wrong.

#include "background.h"
#include "cell_positions.h"
#include "grid_check.h"
#include "page_layout.h"

#include <QPainter>
#include <QtTest>

using namespace tambri::images;

// Each slot is a Qt Test case; a slot with the `_data` suffix supplies the rows that the slot of
// the same name runs once each.
class GamePicturesTest : public QObject {
  Q_OBJECT

 private slots:
  // The cells are numbered from 1, and positions are in twips. The pixel width is 16 for cells 1
  // to 7 and 17 from cell 8 onward; the "off its band" rows are cells whose place departs from
  // their row's regular step.
  void cellPositions_data() {
    QTest::addColumn<int>("cell");
    QTest::addColumn<QPoint>("twips");
    QTest::addColumn<int>("width");
    QTest::newRow("first cell") << 1 << QPoint(2025, 1620) << 16;
    QTest::newRow("last narrow cell") << 7 << QPoint(3420, 1620) << 16;
    QTest::newRow("row 0, column 3 off its band") << 4 << QPoint(2700, 1620) << 16;
    QTest::newRow("row 0, column 7 off its band") << 8 << QPoint(3645, 1620) << 17;
    QTest::newRow("row 3 left half") << 55 << QPoint(2025, 2325) << 17;
    QTest::newRow("row 3 right half") << 64 << QPoint(4140, 2310) << 17;
    QTest::newRow("row 4 band") << 73 << QPoint(2010, 2550) << 17;
    QTest::newRow("row 9, column 14 off its band") << 177 << QPoint(5310, 3750) << 17;
    QTest::newRow("row 10, column 9 off its band") << 190 << QPoint(4110, 3990) << 17;
    QTest::newRow("row 11, column 14 on its band") << 213 << QPoint(5340, 4230) << 17;
    QTest::newRow("row 14, column 10 off its band") << 263 << QPoint(4350, 4950) << 17;
    QTest::newRow("row 15, column 12 off its band") << 283 << QPoint(4860, 5190) << 17;
    QTest::newRow("row 16, column 10 off its band") << 299 << QPoint(4350, 5430) << 17;
    QTest::newRow("last cell") << 324 << QPoint(6030, 5670) << 17;
  }
  void cellPositions() {
    QFETCH(int, cell);
    QFETCH(QPoint, twips);
    QFETCH(int, width);
    QCOMPARE(CaseTwips(cell), twips);
    // QPoint division rounds each coordinate, so cell 1 gives 2025/15 = 135 and 1620/15 = 108.
    QCOMPARE(CasePixels(cell), twips / 15);
    QCOMPARE(LargeurCasePixels(cell), width);
  }

  void drawnBackgroundPasses() { QCOMPARE(VerifieQuadrillage(DessineFond()), QStringList()); }

  // A stray line through one cross box must be reported for that cell and no other.
  void lineThroughABoxIsFound_data() {
    QTest::addColumn<int>("cell");
    for (int cell : {1, 4, 190, 299, 324}) QTest::newRow(qPrintable(QString::number(cell))) << cell;
  }
  void lineThroughABoxIsFound() {
    QFETCH(int, cell);
    QImage fond = DessineFond();
    const QRect boite = BoiteCroix(cell);
    // The temporary painter is destroyed at the end of this statement, so the one-pixel-wide,
    // three-pixel-tall stroke from the box's top centre is finished before the check reads the
    // image.
    QPainter(&fond).fillRect(QRect(boite.center().x(), boite.top(), 1, 3), CouleurReglure);
    const QStringList fautes = VerifieQuadrillage(fond);
    // Exactly one fault shows that the stroke is not blamed on any neighbouring cell.
    QCOMPARE(fautes.size(), 1);
    QVERIFY2(fautes[0].startsWith(QStringLiteral("cell %1: a line crosses").arg(cell)), qPrintable(fautes[0]));
  }

  // Blank paper gives the crosses no squares at all.
  void blankPaperHasNoSquares() {
    QImage papier(LargeurFond, HauteurFond, QImage::Format_RGB888);
    papier.fill(CouleurPapier);
    const QStringList fautes = VerifieQuadrillage(papier);
    // Blank paper is expected to give four faults for every cell; only cell 1's left-side fault is
    // checked by its text.
    QCOMPARE(fautes.size(), 4 * NbCases);
    QVERIFY(fautes.contains(QStringLiteral("cell 1: no line on its left side")));
  }
};

QTEST_MAIN(GamePicturesTest)
#include "game_pictures_test.moc"
