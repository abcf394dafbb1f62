// The rectangle copy: what lands where, what is clipped, and that the copy is opaque.
#include <QtTest>

#include "bitblt.h"

namespace {

constexpr QRgb Fond = 0xFF101010;

// A source whose every pixel tells where it comes from.
QImage Source(int largeur, int hauteur) {
  QImage image(largeur, hauteur, QImage::Format_ARGB32);
  for (int y = 0; y < hauteur; ++y)
    for (int x = 0; x < largeur; ++x) image.setPixel(x, y, qRgba(x, y, 200, 255));
  return image;
}

}  // namespace

class BitBltTest : public QObject {
  Q_OBJECT
 private slots:
  void copie_data() {
    QTest::addColumn<QRect>("demande");  // x, y, width, height asked for, source corner (0, 0)
    QTest::addColumn<QRect>("attendu");  // the destination pixels that must change
    QTest::newRow("inside") << QRect(3, 2, 5, 4) << QRect(3, 2, 5, 4);
    QTest::newRow("off the left edge") << QRect(-4, 1, 6, 3) << QRect(0, 1, 2, 3);
    QTest::newRow("off the top edge") << QRect(2, -3, 4, 5) << QRect(2, 0, 4, 2);
    QTest::newRow("past the right and bottom") << QRect(17, 8, 6, 6) << QRect(17, 8, 3, 2);
    QTest::newRow("wholly left of it") << QRect(-6, 0, 6, 4) << QRect();
    QTest::newRow("larger than the source") << QRect(0, 0, 30, 30) << QRect(0, 0, 12, 7);
  }
  void copie() {
    QFETCH(QRect, demande);
    QFETCH(QRect, attendu);
    const QImage source = Source(12, 7);
    QImage destination(20, 10, QImage::Format_RGB32);
    destination.fill(Fond);
    tambri::BitBlt(destination, demande.x(), demande.y(), demande.width(), demande.height(), source, 0, 0);
    for (int y = 0; y < destination.height(); ++y)
      for (int x = 0; x < destination.width(); ++x) {
        const QRgb voulu = attendu.contains(x, y) ? source.pixel(x - demande.x(), y - demande.y()) : Fond;
        QCOMPARE(destination.pixel(x, y), voulu);
      }
  }

  void coinSourceDeplace() {
    const QImage source = Source(12, 7);
    QImage destination(4, 4, QImage::Format_RGB32);
    destination.fill(Fond);
    tambri::BitBlt(destination, 0, 0, 4, 4, source, 10, 5);  // only 2 x 2 of it exists
    QCOMPARE(destination.pixel(0, 0), source.pixel(10, 5));
    QCOMPARE(destination.pixel(1, 1), source.pixel(11, 6));
    QCOMPARE(destination.pixel(2, 0), Fond);
    QCOMPARE(destination.pixel(0, 2), Fond);
  }

  void copieOpaque() {
    // A transparent source pixel replaces the destination's rather than letting it show through.
    QImage source(2, 1, QImage::Format_ARGB32);
    source.fill(Qt::transparent);
    source.setPixel(1, 0, qRgba(0, 0, 0, 255));
    QImage destination(2, 1, QImage::Format_ARGB32);
    destination.fill(qRgba(192, 192, 192, 255));
    tambri::BitBlt(destination, 0, 0, 2, 1, source, 0, 0);
    QCOMPARE(qAlpha(destination.pixel(0, 0)), 0);
    QCOMPARE(destination.pixel(1, 0), qRgba(0, 0, 0, 255));
  }
};

QTEST_MAIN(BitBltTest)
#include "bitblt_test.moc"
