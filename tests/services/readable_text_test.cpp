// Text colours that read on a fixed background.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScopeGuard>

#include "readable_text.h"

namespace tambri::test {
namespace {

const QColor Gris(0xC0, 0xC0, 0xC0);
const QColor Violet(90, 0, 120);

TEST(RapportContraste, ValeursDeReference) {
  struct Cas {
    QColor a, b;
    double rapport;
  };
  const Cas table[] = {
      {Qt::black, Qt::white, 21.0},
      {Qt::white, Qt::white, 1.0},
      {QColor(0x77, 0x77, 0x77), Qt::white, 4.48},  // the grey just too light on white
      {QColor(0x76, 0x76, 0x76), Qt::white, 4.54},  // the lightest grey that reads on it
      {Qt::black, Gris, 11.54},
      {Qt::white, Gris, 1.82},
  };
  for (const Cas& c : table) {
    SCOPED_TRACE(qPrintable(c.a.name() + QLatin1Char('/') + c.b.name()));
    EXPECT_NEAR(RapportContraste(c.a, c.b), c.rapport, 0.005);
    EXPECT_DOUBLE_EQ(RapportContraste(c.a, c.b), RapportContraste(c.b, c.a));
  }
}

TEST(TexteLisible, GardeLaCouleurQuiSeLitSinonNoirOuBlanc) {
  struct Cas {
    QColor texte, fond, attendu;
  };
  const Cas table[] = {
      {Qt::white, Gris, Qt::black},                     // a dark scheme's text on the catalogue's grey
      {Qt::white, QColor(0xC0, 0xFF, 0xFF), Qt::black},  // and on the tip's light cyan
      {Qt::black, Gris, Qt::black},
      {Violet, Gris, Violet},
      {Qt::black, QColor(0, 0, 192), Qt::white},  // a dark background takes white
      {QColor(0x77, 0x77, 0x77), Qt::white, Qt::black},
      {QColor(0x76, 0x76, 0x76), Qt::white, QColor(0x76, 0x76, 0x76)},
  };
  for (const Cas& c : table) {
    SCOPED_TRACE(qPrintable(c.texte.name() + QStringLiteral(" on ") + c.fond.name()));
    EXPECT_EQ(TexteLisible(c.texte, c.fond), c.attendu);
  }
}

// Each group reads the system's own colour for it; disabled text is left as it was.
TEST(FixeFond, ParGroupeDeCouleurs) {
  const QPalette avant = QApplication::palette();
  const auto retour = qScopeGuard([&avant] { QApplication::setPalette(avant); });
  QPalette systeme = avant;
  systeme.setColor(QPalette::Active, QPalette::ButtonText, Qt::white);
  systeme.setColor(QPalette::Inactive, QPalette::ButtonText, Violet);
  QApplication::setPalette(systeme);

  QPalette palette;
  palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(128, 128, 128));
  FixeFond(palette, QPalette::Button, Gris, QPalette::ButtonText);
  for (const auto groupe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    EXPECT_EQ(palette.color(groupe, QPalette::Button), Gris);
  EXPECT_EQ(palette.color(QPalette::Active, QPalette::ButtonText), QColor(Qt::black));
  EXPECT_EQ(palette.color(QPalette::Inactive, QPalette::ButtonText), Violet);
  EXPECT_EQ(palette.color(QPalette::Disabled, QPalette::ButtonText), QColor(128, 128, 128));
}

}  // namespace
}  // namespace tambri::test
