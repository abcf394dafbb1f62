// Centring a window on the full screen.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <utility>
#include <vector>

#include "init.h"
#include "recording_platform.h"
#include "window_centring.h"

namespace tambri::test {
namespace {

TEST(PlaceAuCentre, HautPuisGaucheEnDemiTwipsNonArrondis) {
  std::vector<std::pair<char, float>> poses;
  PlaceAuCentre(QSizeF(12000, 9000), QSizeF(3001, 2000), [&](float h) { poses.emplace_back('h', h); },
                [&](float g) { poses.emplace_back('g', g); });
  const std::vector<std::pair<char, float>> attendu{{'h', 3500.0F}, {'g', 4499.5F}};
  EXPECT_EQ(poses, attendu);
}

TEST(PlaceAuCentre, FenetrePlusGrandeQueLEcranDonneDesBordsNegatifs) {
  std::vector<float> poses;
  PlaceAuCentre(QSizeF(12000, 9000), QSizeF(12301, 9600), [&](float h) { poses.push_back(h); },
                [&](float g) { poses.push_back(g); });
  EXPECT_EQ(poses, (std::vector<float>{-300.0F, -150.5F}));
}

class CentreFenetreTest : public ::testing::Test {
 protected:
  RecordingPlatform plateforme;
  QSize ecran = QGuiApplication::primaryScreen()->geometry().size();
};

TEST_F(CentreFenetreTest, PlaceLaFenetreAuMilieuSansLaMontrer) {
  QWidget fenetre;
  fenetre.resize(ecran.width() - 200, ecran.height() - 100);
  INIT::CentreFenetre(fenetre);
  EXPECT_EQ(fenetre.pos(), QPoint(100, 50));
  EXPECT_FALSE(fenetre.isVisible());
}

TEST_F(CentreFenetreTest, FenetrePlusGrandeQueLEcran) {
  QWidget fenetre;
  fenetre.move(37, 41);
  fenetre.resize(ecran.width() + 300, ecran.height() + 60);
  INIT::CentreFenetre(fenetre);
  EXPECT_EQ(fenetre.pos(), QPoint(-150, -30));
}

}  // namespace
}  // namespace tambri::test
