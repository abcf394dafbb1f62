// The readme loader: what each kind of "lisezmoi.txt" in the current folder gives.
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "current_folder.h"
#include "init.h"
#include "readme_decoding.h"
#include "recording_platform.h"

namespace tambri::test {
namespace {

const QString TexteManquant =
    QStringLiteral("Ce fichier est manquant; veuillez procéder à une ré-installation du programme.");
const QString TexteDisque = QStringLiteral("Problème sur le disque dur. Le programme est arrété.");

// Lines joined by the line end, with or without a line end after the last one.
std::string Joint(const std::vector<std::string>& lignes, const std::string& fin = "\r\n", bool finale = true) {
  std::string texte;
  for (std::size_t i = 0; i < lignes.size(); ++i) {
    texte += lignes[i];
    if (finale || i + 1 < lignes.size()) texte += fin;
  }
  return texte;
}

std::vector<std::string> Numerotees(int nombre) {
  std::vector<std::string> lignes;
  for (int n = 1; n <= nombre; ++n) lignes.push_back(std::string("L").append(std::to_string(n)));
  return lignes;
}

std::vector<std::string> Avec(std::vector<std::string> lignes, int numero, const std::string& texte) {
  lignes[static_cast<std::size_t>(numero - 1)] = texte;
  return lignes;
}

// Where the bytes go, and what "lisezmoi.txt" in the current folder is.
enum class Place {
  Courant,          // a plain file
  BesideProgramme,  // a plain file beside the program, none in the current folder
  Absent,
  Dossier,          // a folder
  Tube,             // a named pipe: reading it would wait for a writer that never comes
  Prise,            // a local socket
  Peripherique,     // a link to a device
  Lien,             // a link to a plain file holding the bytes
  LienMort,         // a link to nothing
};

struct Cas {
  const char* nom;
  Place place;
  std::string octets;
  // Expected: the title of the failure's message box, or the strings read (UTF-8).
  QString titreEchec;
  QString coordonnees, adresse, version;
};

const QString Coord1a4 = QStringLiteral("L1\r\nL2\r\nL3\r\nL4");
const std::string Enorme(TailleMaxDixLignes + 10, 'a');

const Cas LesCas[] = {
    {"dix_lignes_CRLF", Place::Courant, Joint(Numerotees(10)), {}, Coord1a4, "L7", "L10"},
    {"dix_lignes_LF", Place::Courant, Joint(Numerotees(10), "\n"), {}, Coord1a4, "L7", "L10"},
    {"fins_melangees", Place::Courant, "L1\nL2\r\nL3\nL4\r\nL5\nL6\nL7\r\nL8\nL9\r\nL10\n", {}, Coord1a4, "L7", "L10"},
    {"dixieme_sans_fin_de_ligne", Place::Courant, Joint(Numerotees(10), "\r\n", false), {}, Coord1a4, "L7", "L10"},
    {"douze_lignes", Place::Courant, Joint(Numerotees(12)), {}, Coord1a4, "L7", "L10"},
    {"ligne_4_vide", Place::Courant, Joint(Avec(Numerotees(10), 4, "")), {}, "L1\r\nL2\r\nL3\r\n", "L7", "L10"},
    {"lignes_7_et_10_vides", Place::Courant, Joint(Avec(Avec(Numerotees(10), 7, ""), 10, "")), {}, Coord1a4, "", ""},
    {"windows_1252", Place::Courant,
     Joint(Avec(Avec(Numerotees(10), 1, "Cr\xE9\xE9 par \x80 \x9C\xFF"), 10, "1.2\x85")), {},
     QStringLiteral("Créé par € œÿ\r\nL2\r\nL3\r\nL4"), "L7", QStringLiteral("1.2…")},
    {"retour_chariot_seul_garde", Place::Courant, Joint(Avec(Numerotees(10), 7, "a\rb")), {}, Coord1a4, "a\rb", "L10"},
    {"dix_lignes_puis_suite_enorme", Place::Courant, Joint(Numerotees(10)) + Enorme, {}, Coord1a4, "L7", "L10"},
    {"absent", Place::Absent, "", "lisezmoi.txt", {}, {}, {}},
    {"seulement_dans_le_dossier_du_programme", Place::BesideProgramme, Joint(Numerotees(10)), "lisezmoi.txt", {}, {}, {}},
    {"neuf_lignes", Place::Courant, Joint(Numerotees(9)), "ERREUR", {}, {}, {}},
    {"neuf_lignes_LF", Place::Courant, Joint(Numerotees(9), "\n"), "ERREUR", {}, {}, {}},
    {"vide", Place::Courant, "", "ERREUR", {}, {}, {}},
    {"un_dossier", Place::Dossier, "", "ERREUR", {}, {}, {}},
    {"un_tube_nomme", Place::Tube, "", "ERREUR", {}, {}, {}},
    {"une_prise", Place::Prise, "", "ERREUR", {}, {}, {}},
    {"un_peripherique", Place::Peripherique, "", "ERREUR", {}, {}, {}},
    {"un_lien_vers_un_fichier", Place::Lien, Joint(Numerotees(10)), {}, Coord1a4, "L7", "L10"},
    {"un_lien_vers_rien", Place::LienMort, "", "lisezmoi.txt", {}, {}, {}},
    {"premiere_ligne_enorme", Place::Courant, Enorme, "ERREUR", {}, {}, {}},
    {"premiere_ligne_enorme_puis_dix_lignes", Place::Courant, Enorme + "\r\n" + Joint(Numerotees(10)), "ERREUR", {}, {}, {}},
};

void Ecrit(const QString& chemin, const std::string& octets) {
  QFile f(chemin);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(octets.data(), static_cast<qint64>(octets.size()));
}

bool FenetreVisible() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible()) return true;
  return false;
}

class LisezmoiTest : public ::testing::TestWithParam<Cas> {
 protected:
  void SetUp() override {
    INIT::Lignes.fill(QStringLiteral("?"));
    INIT::Coordonnees = INIT::AdresseWeb = INIT::Version = INIT::RetourLigne = QStringLiteral("?");
  }
  RecordingPlatform plateforme;
  DossierCourantTemporaire courant;
};

TEST_P(LisezmoiTest, DonneSesLignesOuArrete) {
  const Cas& cas = GetParam();
  const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/lisezmoi.txt");
  const QString lisezmoi = courant.chemin("lisezmoi.txt");
  switch (cas.place) {
    case Place::Courant: Ecrit(lisezmoi, cas.octets); break;
    case Place::BesideProgramme: Ecrit(beside, cas.octets); break;
    case Place::Absent: break;
    case Place::Dossier: ASSERT_TRUE(QDir().mkdir(lisezmoi)); break;
    case Place::Tube: ASSERT_EQ(::mkfifo("lisezmoi.txt", 0644), 0); break;
    case Place::Prise: {
      const int prise = ::socket(AF_UNIX, SOCK_STREAM, 0);
      ASSERT_GE(prise, 0);
      sockaddr_un adresse{};
      adresse.sun_family = AF_UNIX;
      std::strcpy(adresse.sun_path, "lisezmoi.txt");
      ASSERT_EQ(::bind(prise, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse), 0);
      ::close(prise);  // the socket stays in the folder
      break;
    }
    case Place::Peripherique: ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), lisezmoi)); break;
    case Place::Lien:
      Ecrit(courant.chemin("vrai.txt"), cas.octets);
      ASSERT_TRUE(QFile::link(QStringLiteral("vrai.txt"), lisezmoi));
      break;
    case Place::LienMort: ASSERT_TRUE(QFile::link(QStringLiteral("parti.txt"), lisezmoi)); break;
  }
  struct Nettoie {
    bool actif;
    QString chemin;
    ~Nettoie() { if (actif) QFile::remove(chemin); }
  } nettoie{cas.place == Place::BesideProgramme, beside};

  // A loader that waits on the pipe ends the test here rather than never.
  ::alarm(20);
  struct Desarme {
    ~Desarme() { ::alarm(0); }
  } desarme;

  if (cas.titreEchec.isEmpty()) {
    ASSERT_NO_THROW(INIT::LitLisezmoi());
    EXPECT_TRUE(plateforme.journal.isEmpty()) << plateforme.journal.join('\n').toStdString();
    EXPECT_EQ(INIT::RetourLigne, QStringLiteral("\r\n"));
    EXPECT_EQ(INIT::Coordonnees, cas.coordonnees);
    EXPECT_EQ(INIT::AdresseWeb, cas.adresse);
    EXPECT_EQ(INIT::Version, cas.version);
    EXPECT_EQ(INIT::Lignes[7], cas.adresse);
    EXPECT_EQ(INIT::Lignes[9], QStringLiteral("L9"));
  } else {
    EXPECT_THROW(INIT::LitLisezmoi(), ProcessusTermine);
    const QString texte = cas.titreEchec == QStringLiteral("ERREUR") ? TexteDisque : TexteManquant;
    EXPECT_EQ(plateforme.journal,
              QStringList({QStringLiteral("Beep()"), QStringLiteral("MsgBox(48|%1|%2)").arg(cas.titreEchec, texte),
                           QStringLiteral("FinProcessus()")}));
  }
  EXPECT_FALSE(FenetreVisible());
}

INSTANTIATE_TEST_SUITE_P(Cas, LisezmoiTest, ::testing::ValuesIn(LesCas),
                         [](const ::testing::TestParamInfo<Cas>& info) { return std::string(info.param.nom); });

constexpr uid_t Personne = 65534;  // the unprivileged user "nobody", and its group

// Gives up root for good, as `setpriv --reuid=65534 --regid=65534 --clear-groups` does.
bool DevientPersonne() {
  return ::setgroups(0, nullptr) == 0 && ::setresgid(Personne, Personne, Personne) == 0 &&
         ::setresuid(Personne, Personne, Personne) == 0 && ::geteuid() == Personne;
}

// What the loader does with the readme of the current folder.
QStringList JournalDeLecture() {
  RecordingPlatform plateforme;
  try {
    INIT::LitLisezmoi();
  } catch (const ProcessusTermine&) {
  }
  return plateforme.journal;
}

// A readme that its owner may not read stops the program as a disk fault.
TEST(LisezmoiIllisible, ArreteSurErreurDeDisque) {
  const QStringList attendu = {QStringLiteral("Beep()"), QStringLiteral("MsgBox(48|ERREUR|%1)").arg(TexteDisque),
                               QStringLiteral("FinProcessus()")};
  DossierCourantTemporaire courant;
  const QString lisezmoi = courant.chemin("lisezmoi.txt");
  Ecrit(lisezmoi, Joint(Numerotees(10)));
  ASSERT_TRUE(QFile::setPermissions(lisezmoi, QFileDevice::Permissions()));
  if (::geteuid() != 0) {
    EXPECT_EQ(JournalDeLecture(), attendu);
    return;
  }

  // Root reads a file whatever its mode, so the check runs in a child process that has become
  // nobody, owner of the folder and of the readme, as the user whose own file it is.
  const QByteArray dossier = QFile::encodeName(QDir::currentPath());
  ASSERT_EQ(::chown(dossier.constData(), Personne, Personne), 0);
  ASSERT_EQ(::chown(QFile::encodeName(lisezmoi).constData(), Personne, Personne), 0);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        if (!DevientPersonne()) {
          std::fputs("could not become nobody\n", stderr);
          std::_Exit(2);
        }
        const QStringList journal = JournalDeLecture();
        QDir(QString::fromLocal8Bit(dossier)).removeRecursively();  // the child's own; it never reaches the destructor
        if (journal != attendu) std::fprintf(stderr, "journal: %s\n", qPrintable(journal.join(QStringLiteral(" / "))));
        std::_Exit(journal == attendu ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

// The cap on the first ten lines, at its exact edge.
TEST(DecodeLisezmoi, DixLignesJusteALaLimite) {
  std::string neuf = Joint(Numerotees(9));
  std::string dixieme(TailleMaxDixLignes - neuf.size() - 2, 'v');
  const std::string pile = neuf + dixieme + "\r\n";
  ASSERT_EQ(pile.size(), TailleMaxDixLignes);

  const LisezmoiDecode lu = DecodeLisezmoi(pile + "suite");
  ASSERT_EQ(lu.etat, EtatLisezmoi::Lu);
  EXPECT_EQ(lu.lignes[9], dixieme);

  // One byte more and the tenth line's end falls past the cap.
  EXPECT_EQ(DecodeLisezmoi(neuf + dixieme + "v\r\n").etat, EtatLisezmoi::TropLong);
  // Without a line end, a tenth line that ends the file right at the cap still counts.
  EXPECT_EQ(DecodeLisezmoi(neuf + dixieme + "vv").etat, EtatLisezmoi::Lu);
}

}  // namespace
}  // namespace tambri::test
