// The help front end: where the help file is, and the three commands it sends.
#include <gtest/gtest.h>

#include "context_ids.h"
#include "recording_platform.h"

namespace tambri::test {
namespace {

// One folder case: nom names the test instance, dossier is the program folder the platform
// reports, and fichier is the help path InitAide must build from it.
struct CasDossier {
  const char* nom;
  const char* dossier;
  const char* fichier;
};

class CheminAideTest : public ::testing::TestWithParam<CasDossier> {};

TEST_P(CheminAideTest, UnSeulSeparateurDevantLeFichier) {
  // The recording platform supplies the program folder that InitAide reads and logs each help
  // command in its journal.
  RecordingPlatform plateforme;
  plateforme.dossierProgramme = QString::fromUtf8(GetParam().dossier);
  // The expected paths show that a separator is added only when the folder, with its outer blanks
  // trimmed, does not already end in one: "/opt/tambri/  " ends in "/" once trimmed, so the name
  // follows the blanks directly.
  ContextIDs::InitAide(4242);
  EXPECT_EQ(ContextIDs::HandleAide, 4242);
  EXPECT_EQ(ContextIDs::FichierAide, QString::fromUtf8(GetParam().fichier));
}

// The separator test looks at the folder without its outer blanks; the path keeps them.
INSTANTIATE_TEST_SUITE_P(
    Dossiers, CheminAideTest,
    ::testing::Values(CasDossier{"sans_separateur", "/opt/tambri", "/opt/tambri/TAMBRI.HLP"},
                      CasDossier{"avec_separateur", "/opt/tambri/", "/opt/tambri/TAMBRI.HLP"},
                      CasDossier{"racine", "/", "/TAMBRI.HLP"},
                      CasDossier{"separateur_puis_blancs", "/opt/tambri/  ", "/opt/tambri/  TAMBRI.HLP"},
                      CasDossier{"blancs_devant", "  /opt/tambri", "  /opt/tambri/TAMBRI.HLP"}),
    [](const ::testing::TestParamInfo<CasDossier>& info) { return std::string(info.param.nom); });

// Each command is logged as WinHelp(file|command|context), with 3 for the contents, 1 for a topic
// and 2 for closing; topic 0 is sent as 1|0 and does not become the contents.
TEST(CommandesAide, SommaireSujetEtFermeture) {
  RecordingPlatform plateforme;
  plateforme.dossierProgramme = QStringLiteral("/jeux/tambri");
  ContextIDs::InitAide(7);
  ContextIDs::AideSommaire();
  ContextIDs::AideContexte(0);
  ContextIDs::AideContexte(12);
  ContextIDs::FermeAide();
  EXPECT_EQ(plateforme.journal, QStringList({
                                    QStringLiteral("WinHelp(/jeux/tambri/TAMBRI.HLP|3|0)"),
                                    QStringLiteral("WinHelp(/jeux/tambri/TAMBRI.HLP|1|0)"),
                                    QStringLiteral("WinHelp(/jeux/tambri/TAMBRI.HLP|1|12)"),
                                    QStringLiteral("WinHelp(/jeux/tambri/TAMBRI.HLP|2|0)"),
                                }));
}

// Closing is sent with the stored file even when nothing opened the help first.
TEST(CommandesAide, FermetureEnvoyeeMemeSansAideOuverte) {
  RecordingPlatform plateforme;
  plateforme.dossierProgramme = QStringLiteral("/jeux/tambri");
  ContextIDs::InitAide(7);
  ContextIDs::FermeAide();
  EXPECT_EQ(plateforme.journal, QStringList(QStringLiteral("WinHelp(/jeux/tambri/TAMBRI.HLP|2|0)")));
}

}  // namespace
}  // namespace tambri::test
