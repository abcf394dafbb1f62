// The start-up procedure: readme, remarks, then the game window.
#include <gtest/gtest.h>

#include <QFile>

#include "current_folder.h"
#include "init.h"
#include "recording_platform.h"

namespace tambri::test {
namespace {

class MainTest : public ::testing::Test {
 protected:
  void SetUp() override {
    INIT::MessageFin.fill(QString());
    INIT::Version.clear();
  }
  RecordingPlatform plateforme;
  DossierCourantTemporaire courant;
};

TEST_F(MainTest, LitLeReadmeRemplitLesRemarquesPuisMontreLeJeu) {
  QFile f(courant.chemin("lisezmoi.txt"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("a\r\nb\r\nc\r\nd\r\ne\r\nf\r\nhttp://x.example/\r\nh\r\ni\r\n1.2\r\n");
  f.close();

  int appels = 0;
  INIT::Main([&] {
    ++appels;
    // By the time the game window shows, the readme and the remarks are in place.
    EXPECT_EQ(INIT::Version, QStringLiteral("1.2"));
    EXPECT_FALSE(INIT::MessageFin[0].isEmpty());
    EXPECT_FALSE(INIT::MessageFin[47].isEmpty());
  });
  EXPECT_EQ(appels, 1);
}

TEST_F(MainTest, SansReadmeNiRemarquesNiFenetre) {
  bool montre = false;
  EXPECT_THROW(INIT::Main([&] { montre = true; }), ProcessusTermine);
  EXPECT_FALSE(montre);
  EXPECT_TRUE(INIT::MessageFin[0].isEmpty());
  EXPECT_EQ(plateforme.appels("MsgBox").size(), 1);
}

}  // namespace
}  // namespace tambri::test
