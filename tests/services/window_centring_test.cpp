// Centring a window on the full screen.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "init.h"
#include "recording_platform.h"
#include "twips.h"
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

// The screen and the window manager's frame are given, so that any desktop can be tried.
class PlateformeBureau : public RecordingPlatform {
 public:
  QRectF ecranTwips;
  QMargins cadre;
  QRectF EcranTwips() override { return ecranTwips; }
  QMargins CadreFenetre(QWidget&) override { return cadre; }
  // The frame that the window was placed by, and what to call once the real one is drawn.
  std::vector<QMargins> suivis;
  std::function<void(QMargins)> corrige;
  void SuitCadreReel(QWidget&, QMargins suppose, std::function<void(QMargins)> rappel) override {
    suivis.push_back(suppose);
    corrige = std::move(rappel);
  }
};

QRectF EnTwips(const QRect& pixels) {
  return QRectF(PixelsVersTwips(pixels.x()), PixelsVersTwips(pixels.y()), PixelsVersTwips(pixels.width()),
                PixelsVersTwips(pixels.height()));
}

struct Bureau {
  const char* cas;
  QRect ecran;     // pixels
  QMargins cadre;  // left, top (title bar), right, bottom
  QSize client;
  QPoint attendu;  // where the client area goes
};

// The frame, title bar included, is what is centred; the client area lies inside it. Half pixels
// (odd differences) round away from zero.
const Bureau Bureaux[] = {
    {"game window under a title bar", {0, 0, 1024, 768}, {1, 20, 1, 1}, {458, 500}, {283, 144}},
    {"catalogue, half a pixel across", {0, 0, 1024, 768}, {1, 20, 1, 1}, {557, 443}, {234, 172}},
    {"primary screen right of another", {1280, 64, 1024, 768}, {1, 20, 1, 1}, {458, 500}, {1563, 208}},
    {"no window manager", {0, 0, 1024, 768}, {0, 0, 0, 0}, {458, 500}, {283, 134}},
    {"larger than a screen left of 0", {-1024, 0, 1024, 768}, {4, 30, 4, 4}, {1100, 800}, {-1062, -3}},
};

TEST(CentreFenetre, CentreLeCadreSurLEcranPrincipal) {
  PlateformeBureau plateforme;
  for (const Bureau& b : Bureaux) {
    SCOPED_TRACE(b.cas);
    plateforme.ecranTwips = EnTwips(b.ecran);
    plateforme.cadre = b.cadre;
    QWidget fenetre;
    fenetre.move(37, 41);
    fenetre.resize(b.client);
    INIT::CentreFenetre(fenetre);
    const QRect g = fenetre.geometry();
    EXPECT_EQ(std::make_pair(g.x(), g.y()), std::make_pair(b.attendu.x(), b.attendu.y()));
    EXPECT_TRUE(g.size() == b.client);
    EXPECT_FALSE(fenetre.isVisible());
    // The frame's centre is the screen's, to half a pixel.
    const QRectF cadre = QRectF(g).marginsAdded(QMarginsF(b.cadre));
    EXPECT_LE(std::abs(cadre.center().x() - QRectF(b.ecran).center().x()), 0.5);
    EXPECT_LE(std::abs(cadre.center().y() - QRectF(b.ecran).center().y()), 0.5);
  }
}

// A window manager that told no frame (KWin) or a frame without its title bar (mutter): once the
// real frame is drawn, the window is centred again by it, as if it had been told.
TEST(CentreFenetre, RecentreParLeCadreReelUneFoisDessine) {
  PlateformeBureau plateforme;
  plateforme.ecranTwips = EnTwips({0, 0, 1280, 1024});
  plateforme.cadre = {0, 0, 0, 0};
  QWidget fenetre;
  fenetre.resize(557, 443);
  INIT::CentreFenetre(fenetre);
  EXPECT_EQ(fenetre.pos(), QPoint(362, 291));
  ASSERT_EQ(plateforme.suivis, std::vector<QMargins>{QMargins(0, 0, 0, 0)});
  ASSERT_TRUE(plateforme.corrige);

  plateforme.corrige(QMargins(0, 37, 0, 0));
  EXPECT_EQ(fenetre.pos(), QPoint(362, 309));
  EXPECT_EQ(fenetre.size(), QSize(557, 443));
}

// With the real platform under the offscreen screen, which has no window manager: no frame.
TEST(CentreFenetre, SansGestionnaireDeFenetresLeClientEstCentre) {
  RecordingPlatform plateforme;
  const QSize ecran = QGuiApplication::primaryScreen()->geometry().size();
  QWidget fenetre;
  fenetre.resize(ecran.width() - 200, ecran.height() - 100);
  INIT::CentreFenetre(fenetre);
  EXPECT_EQ(fenetre.pos(), QPoint(100, 50));
  EXPECT_FALSE(fenetre.isVisible());
}

}  // namespace
}  // namespace tambri::test
