// The sound player and the multimedia control it drives. Its own program: the first sound of a
// run must find the message window not loaded yet.
#include <gtest/gtest.h>

#include <QDir>

#include "current_folder.h"
#include "init.h"
#include "msg_window.h"
#include "qt_platform.h"
#include "recording_platform.h"

namespace tambri::test {
namespace {

// Records like the test platform, and plays through the real one.
struct PlateformeSonReel : RecordingPlatform {
  void JoueFichierSon(const QString& chemin) override {
    RecordingPlatform::JoueFichierSon(chemin);
    reelle.JoueFichierSon(chemin);
  }
  QtPlatform reelle;
};

TEST(JoueSon, PremierSonChargeLaFenetreMessageCachee) {
  RecordingPlatform plateforme;
  DossierCourantTemporaire courant;
  ASSERT_FALSE(MsgCharge());
  INIT::JoueSon(QStringLiteral("Pop"));
  ASSERT_TRUE(MsgCharge());
  EXPECT_FALSE(MSG().isVisible());
  EXPECT_FALSE(MSG().MUSIC->wait());
  EXPECT_EQ(MSG().MUSIC->fileName(), QStringLiteral("Pop.wav"));
  EXPECT_EQ(MSG().MUSIC->command(), QStringLiteral("Sound"));
  EXPECT_EQ(plateforme.dernierSon, courant.chemin(QStringLiteral("Pop.wav")));
}

TEST(JoueSon, FichierAbsentNiMessageNiArret) {
  PlateformeSonReel plateforme;
  DossierCourantTemporaire courant;  // holds no sound at all
  INIT::JoueSon(QStringLiteral("Applau"));
  INIT::JoueSon(QStringLiteral("Boing"));
  EXPECT_EQ(plateforme.journal, QStringList({QStringLiteral("Son(Applau.wav)"), QStringLiteral("Son(Boing.wav)")}));
  EXPECT_FALSE(MSG().isVisible());
}

TEST(MMControl, SonChercheDansLeDossierCourantAuMomentDeLaCommande) {
  RecordingPlatform plateforme;
  MMControl controle;
  controle.setFileName(QStringLiteral("Toc.wav"));
  {
    DossierCourantTemporaire premier;
    controle.setCommand(QStringLiteral("Sound"));
    EXPECT_EQ(plateforme.dernierSon, premier.chemin(QStringLiteral("Toc.wav")));
  }
  DossierCourantTemporaire second;
  controle.setCommand(QStringLiteral("Sound"));
  EXPECT_EQ(plateforme.dernierSon, second.chemin(QStringLiteral("Toc.wav")));
}

TEST(MMControl, AutresCommandesIgnorees) {
  RecordingPlatform plateforme;
  MMControl controle;
  controle.setFileName(QStringLiteral("Toc.wav"));
  controle.setCommand(QStringLiteral("Stop"));
  controle.setCommand(QStringLiteral("Open"));
  EXPECT_TRUE(plateforme.journal.isEmpty());
}

}  // namespace
}  // namespace tambri::test
