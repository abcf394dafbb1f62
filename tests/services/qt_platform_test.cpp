// The real platform: which addresses reach the browser, the help viewer's protocol and its end
// with the game, the message box's buttons and the fonts.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFile>
#include <QFontInfo>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <iostream>

#include "fonts.h"
#include "qt_platform.h"

namespace tambri::test {
namespace {

struct CasAdresse {
  const char* nom;
  const char* adresse;
  bool ouverte;
};

class AdresseOuvrableTest : public ::testing::TestWithParam<CasAdresse> {};

TEST_P(AdresseOuvrableTest, SeulementHttpEtHttps) {
  EXPECT_EQ(AdresseOuvrable(QString::fromUtf8(GetParam().adresse)), GetParam().ouverte) << GetParam().adresse;
}

INSTANTIATE_TEST_SUITE_P(Adresses, AdresseOuvrableTest,
                         ::testing::Values(CasAdresse{"redirection", "http://www.volutrem.example/redir001.htm", true},
                                           CasAdresse{"https", "https://volutrem.example/", true},
                                           CasAdresse{"majuscules", "HTTP://VOLUTREM.EXAMPLE/", true},
                                           CasAdresse{"port_requete_fragment", "http://volutrem.example:8080/a?b=c#d", true},
                                           CasAdresse{"vide", "", false},
                                           CasAdresse{"blancs", "   ", false},
                                           CasAdresse{"sans_schema", "www.volutrem.example", false},
                                           CasAdresse{"chemin_relatif", "/redir001.htm", false},
                                           CasAdresse{"fichier", "file:///etc/passwd", false},
                                           CasAdresse{"javascript", "javascript:alert(1)", false},
                                           CasAdresse{"mailto", "mailto:a@volutrem.example", false},
                                           CasAdresse{"ftp", "ftp://volutrem.example/", false},
                                           CasAdresse{"smb", "smb://volutrem.example/partage", false},
                                           CasAdresse{"sans_hote", "http://", false},
                                           CasAdresse{"http_relatif", "http:relatif", false},
                                           CasAdresse{"espace_dans_l_hote", "http://exa mple.example/", false},
                                           CasAdresse{"octets_de_controle", "\x01\x02garbage", false}),
                         [](const ::testing::TestParamInfo<CasAdresse>& info) { return std::string(info.param.nom); });

// Receives what the platform hands to the browser.
class Navigateur : public QObject {
  Q_OBJECT
 public:
  Navigateur() {
    for (const char* schema : {"http", "https"}) QDesktopServices::setUrlHandler(QLatin1String(schema), this, "ouvre");
  }
  ~Navigateur() override {
    for (const char* schema : {"http", "https"}) QDesktopServices::unsetUrlHandler(QLatin1String(schema));
  }
  Q_INVOKABLE void ouvre(const QUrl& url) { ouvertes << url.toString(); }
  QStringList ouvertes;
};

struct CasBlancs {
  const char* nom;
  const char* adresse;
  const char* ouverte;  // what the browser gets; none: nothing is opened
};

class AdresseEntoureeDeBlancsTest : public ::testing::TestWithParam<CasBlancs> {};

// The readme's line 7 as read may carry blanks around the address; they are not part of it.
TEST_P(AdresseEntoureeDeBlancsTest, LeNavigateurRecoitLAdresseSansSesBlancs) {
  Navigateur navigateur;
  QtPlatform p;
  p.ShellExecute(nullptr, QString::fromUtf8(GetParam().adresse));
  const QStringList attendues = GetParam().ouverte ? QStringList(QString::fromUtf8(GetParam().ouverte)) : QStringList();
  EXPECT_EQ(navigateur.ouvertes, attendues);
  EXPECT_EQ(AdresseOuvrable(QString::fromUtf8(GetParam().adresse)), GetParam().ouverte != nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Adresses, AdresseEntoureeDeBlancsTest,
    ::testing::Values(CasBlancs{"sans_blancs", "http://volutrem.example/", "http://volutrem.example/"},
                      CasBlancs{"blanc_apres", "http://volutrem.example/ ", "http://volutrem.example/"},
                      CasBlancs{"blancs_autour", "   https://volutrem.example/jeux.htm  ", "https://volutrem.example/jeux.htm"},
                      CasBlancs{"tabulations", "\thttp://volutrem.example/a?b=c\t", "http://volutrem.example/a?b=c"},
                      CasBlancs{"retour_chariot_apres", "http://volutrem.example/\r", "http://volutrem.example/"},
                      CasBlancs{"blancs_seuls", " \t ", nullptr},
                      CasBlancs{"blanc_dans_l_hote", " http://volu trem.example/ ", nullptr},
                      CasBlancs{"fichier_entoure_de_blancs", " file:///etc/passwd ", nullptr}),
    [](const ::testing::TestParamInfo<CasBlancs>& info) { return std::string(info.param.nom); });

// A shell script that writes what it was started with and every line it reads.
const QByteArray CorpsJournal = "j=\"$(dirname \"$0\")/journal\"\n"
                                "echo \"lance $*\" >> \"$j\"\n"
                                "while IFS= read -r l; do echo \"lu $l\" >> \"$j\"; done\n"
                                "echo fin >> \"$j\"\n";

// Viewers played by shell scripts in a folder of the test's own.
class VisionneuseAide : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dossier.isValid());
    ecrit(QStringLiteral("visionneuse"), CorpsJournal);
  }

  // A script that first writes its process number to "pid", then runs the body.
  QString ecrit(const QString& nom, const QByteArray& corps) {
    QFile script(dossier.filePath(nom));
    EXPECT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\necho $$ > \"$(dirname \"$0\")/pid\"\n" + corps);
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return script.fileName();
  }

  QStringList journal() {
    QFile f(dossier.filePath("journal"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
  }

  // Lets the event loop run until the viewer's journal holds n lines (or ten seconds pass).
  QStringList attend(qsizetype n) {
    QElapsedTimer t;
    t.start();
    while (journal().size() < n && t.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return journal();
  }

  QTemporaryDir dossier;
  const QString aide = QStringLiteral("/jeux/tambri/TAMBRI.HLP");
};

TEST_F(VisionneuseAide, ProtocoleDesTroisCommandes) {
  {
    QtPlatform p(dossier.filePath("visionneuse"));
    p.WinHelp(1, aide, HELP_QUIT, 0);  // never started: nothing to tell
    p.WinHelp(1, aide, HELP_CONTEXT, 5);
    attend(1);
    p.WinHelp(1, aide, HELP_CONTENTS, 0);
    p.WinHelp(1, aide, HELP_CONTEXT, 0);
    p.WinHelp(1, aide, HELP_QUIT, 0);
    attend(5);
    p.WinHelp(1, aide, HELP_CONTENTS, 0);  // a new viewer after the first has quit
    attend(6);
  }  // the platform goes: the second viewer sees its input close
  EXPECT_EQ(attend(7), QStringList({"lance /jeux/tambri/TAMBRI.HLP --contexte 5", "lu contenu", "lu contexte 0",
                                    "lu quitter", "fin", "lance /jeux/tambri/TAMBRI.HLP", "fin"}));
}

TEST_F(VisionneuseAide, UneVisionneuseFermeeParLUtilisateurEstRelancee) {
  QtPlatform p(dossier.filePath("visionneuse"));
  p.WinHelp(1, aide, HELP_CONTENTS, 0);
  attend(1);
  // The user closes the viewer.
  QFile fichierPid(dossier.filePath("pid"));
  ASSERT_TRUE(fichierPid.open(QIODevice::ReadOnly));
  const pid_t pid = fichierPid.readAll().trimmed().toInt();
  ASSERT_EQ(::kill(pid, SIGTERM), 0);
  // The platform has seen the end once it has reaped the process: its number is gone then. Under
  // load that can take longer than any fixed pause.
  QElapsedTimer t;
  t.start();
  while (::kill(pid, 0) == 0 && t.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  ASSERT_NE(::kill(pid, 0), 0) << "the viewer did not end";
  p.WinHelp(1, aide, HELP_CONTEXT, 3);
  EXPECT_EQ(attend(2), QStringList({"lance /jeux/tambri/TAMBRI.HLP", "lance /jeux/tambri/TAMBRI.HLP --contexte 3"}));
}

TEST_F(VisionneuseAide, UneVisionneuseQuiNeQuittePasFinitAvecLaPlateforme) {
  // Deaf to the end of its input and to SIGTERM.
  const QString lente = ecrit(QStringLiteral("lente"), "trap '' TERM\nexec sleep 60\n");
  pid_t pid = 0;
  {
    QtPlatform p(lente);
    p.WinHelp(1, aide, HELP_CONTENTS, 0);
    QFile fichierPid(dossier.filePath("pid"));
    QElapsedTimer t;
    t.start();
    while (fichierPid.size() == 0 && t.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_TRUE(fichierPid.open(QIODevice::ReadOnly));
    pid = fichierPid.readAll().trimmed().toInt();
    ASSERT_GT(pid, 0);
    p.WinHelp(1, aide, HELP_QUIT, 0);
  }  // the platform goes while the viewer told to quit still runs
  const bool survit = ::kill(pid, 0) == 0;
  if (survit) ::kill(pid, SIGKILL);
  EXPECT_FALSE(survit) << "the viewer told to quit outlived the platform";
}

// A game, in a process of its own, opens the help with this viewer, runs for attente ms and ends:
// killed outright, or through its unload (the quit command, then the process's end at once).
struct FinDuJeu {
  qint64 instant = 0;         // the monotonic clock just before the game ended, in ns
  QList<pid_t> visionneuses;  // the game's children then: its viewer
};

FinDuJeu JoueEtFinit(const QString& visionneuse, const QString& aide, int attente, bool tue) {
  QProcess jeu;
  jeu.start(QStringLiteral(TAMBRI_JEU_AIDE),
            {visionneuse, aide, QString::number(attente), tue ? QStringLiteral("tue") : QStringLiteral("quitte")});
  FinDuJeu fin;
  if (!jeu.waitForFinished(20000)) {
    jeu.kill();
    jeu.waitForFinished();
    return fin;
  }
  const QList<QByteArray> lignes = jeu.readAllStandardOutput().split('\n');
  fin.instant = lignes.value(0).toLongLong();
  for (const QByteArray& pid : lignes.value(1).split(' '))
    if (!pid.isEmpty()) fin.visionneuses << static_cast<pid_t>(pid.toInt());
  return fin;
}

qint64 Maintenant() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<qint64>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

TEST_F(VisionneuseAide, LOrdreDeQuitterEstDansLeTubeQuandLeJeuFinit) {
  // Deaf to the signal that ends it with the game, this viewer reads whatever the pipe held.
  const QString sourde = ecrit(QStringLiteral("sourde"), "trap '' TERM\n" + CorpsJournal);
  const FinDuJeu fin = JoueEtFinit(sourde, aide, 500, false);
  ASSERT_GT(fin.instant, 0);
  EXPECT_EQ(attend(3), QStringList({"lance /jeux/tambri/TAMBRI.HLP", "lu quitter", "fin"}));
}

enum class Visionneuse { Vraie, Occupee };

struct CasFin {
  const char* nom;
  Visionneuse visionneuse;  // the help viewer, or one too busy to read its input
  int attente;              // how long the game runs after opening the help, in ms
  bool tue;                 // killed outright rather than ended through its unload
};

class FinDuJeuTest : public VisionneuseAide, public ::testing::WithParamInterface<CasFin> {};

TEST_P(FinDuJeuTest, LaVisionneuseFinitAvecLeJeu) {
  const CasFin& cas = GetParam();
  // The viewer, orphaned when the game ends, comes back to this process, which sees its end.
  ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
  const QString visionneuse =
      cas.visionneuse == Visionneuse::Vraie
          ? ecrit(QStringLiteral("vraie"), "exec '" TAMBRI_PROGRAMME_AIDE "' \"$@\"\n")
          : ecrit(QStringLiteral("occupee"), "exec sleep 60\n");
  const FinDuJeu fin = JoueEtFinit(visionneuse, QStringLiteral(TAMBRI_FICHIER_AIDE), cas.attente, cas.tue);
  ASSERT_GT(fin.instant, 0);
  ASSERT_EQ(fin.visionneuses.size(), 1);
  const pid_t pid = fin.visionneuses[0];

  pid_t fini = 0;
  while (fini == 0 && Maintenant() - fin.instant < 5'000'000'000LL) {
    int etat = 0;
    fini = ::waitpid(pid, &etat, WNOHANG);
    if (fini == 0) ::usleep(1000);
  }
  const qint64 apres = Maintenant() - fin.instant;
  if (fini == 0) {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
  }
  EXPECT_EQ(fini, pid) << "the viewer outlived the game";
  std::cout << "[ mesure  ] " << cas.nom << ": viewer ended " << apres / 1000000.0 << " ms after the game\n";
}

INSTANTIATE_TEST_SUITE_P(Etats, FinDuJeuTest,
                         ::testing::Values(CasFin{"demarrage_fin_normale", Visionneuse::Vraie, 0, false},
                                           CasFin{"demarrage_tue", Visionneuse::Vraie, 0, true},
                                           CasFin{"oisive_fin_normale", Visionneuse::Vraie, 500, false},
                                           CasFin{"oisive_tue", Visionneuse::Vraie, 500, true},
                                           CasFin{"occupee_fin_normale", Visionneuse::Occupee, 300, false},
                                           CasFin{"occupee_tue", Visionneuse::Occupee, 300, true}),
                         [](const ::testing::TestParamInfo<CasFin>& info) { return std::string(info.param.nom); });

// What a message box showed.
struct ReponseBoite {
  QString titre, texte;
  QMessageBox::Icon icone = QMessageBox::NoIcon;
  QStringList boutons;
  bool modaleApplication = false;
  QWindow* proprietaire = nullptr;  // the transient parent
  QWidget* parent = nullptr;        // the parent widget, whose font and colours a child takes
};

class BoiteMessage : public ::testing::Test {
 protected:
  // Opens the box, clicks the button named legende, returns the answer and what was shown.
  int ouvre(int style, const QString& legende) {
    QTimer::singleShot(0, [this, legende] {
      auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!boite) return;
      vu.titre = boite->windowTitle();
      vu.texte = boite->text();
      vu.icone = boite->icon();
      vu.modaleApplication = boite->windowModality() == Qt::ApplicationModal;
      vu.proprietaire = boite->windowHandle()->transientParent();
      vu.parent = boite->parentWidget();
      for (QAbstractButton* b : boite->buttons()) vu.boutons << b->text();
      for (QAbstractButton* b : boite->buttons())
        if (b->text() == legende) b->click();
    });
    return p.MsgBox(&jeu, QStringLiteral("Voulez quitter TAMBRI ?"), style, QStringLiteral("FIN"));
  }
  void SetUp() override {
    jeu.setWindowTitle(QStringLiteral("TAMBRI"));
    jeu.show();
  }
  QtPlatform p;
  QWidget jeu;  // the window that asks
  ReponseBoite vu;
};

TEST_F(BoiteMessage, OuiNonAvecLePointDInterrogation) {
  EXPECT_EQ(ouvre(36, QStringLiteral("Non")), ReponseNon);
  EXPECT_EQ(vu.titre, QStringLiteral("FIN"));
  EXPECT_EQ(vu.texte, QStringLiteral("Voulez quitter TAMBRI ?"));
  EXPECT_EQ(vu.icone, QMessageBox::Question);
  EXPECT_TRUE(vu.modaleApplication);
  // It stays above the window that asks, and takes neither its font nor its colours.
  EXPECT_EQ(vu.proprietaire, jeu.windowHandle());
  EXPECT_EQ(vu.parent, nullptr);
  vu.boutons.sort();
  EXPECT_EQ(vu.boutons, QStringList({"Non", "Oui"}));
  vu = {};
  EXPECT_EQ(ouvre(36, QStringLiteral("Oui")), ReponseOui);
}

// Only Oui or Non answers a Yes/No box: Escape and the window system's close leave it open.
TEST_F(BoiteMessage, NiEchapNiFermetureNeRepondentAOuiNon) {
  bool ouverteApres = false;
  QTimer::singleShot(0, [&] {
    auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!boite) return;
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : boite, Qt::Key_Escape);
    QTest::keyClick(boite, Qt::Key_Escape);
    boite->close();
    ouverteApres = boite->isVisible();
    for (QAbstractButton* b : boite->buttons())
      if (b->text() == QStringLiteral("Oui")) b->click();
  });
  EXPECT_EQ(p.MsgBox(&jeu, QStringLiteral("Voulez-vous faire une nouvelle partie ?"), 36, QStringLiteral("FIN DE PARTIE")), ReponseOui);
  EXPECT_TRUE(ouverteApres);
}

TEST_F(BoiteMessage, EchapFermeLaBoiteOK) {
  QTimer::singleShot(0, [] {
    if (QWidget* boite = QApplication::activeModalWidget()) QTest::keyClick(boite, Qt::Key_Escape);
  });
  QTimer garde;  // presses the button itself if Escape left the box open
  bool parGarde = false;
  garde.callOnTimeout([&] {
    parGarde = true;
    if (auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) boite->buttons().first()->click();
  });
  garde.start(2000);
  EXPECT_EQ(p.MsgBox(nullptr, QStringLiteral("Problème"), 48, QStringLiteral("ERREUR")), ReponseOk);
  EXPECT_FALSE(parGarde);
}

TEST_F(BoiteMessage, OkSeulAvecLePointDExclamation) {
  EXPECT_EQ(ouvre(48, QStringLiteral("OK")), ReponseOk);
  EXPECT_EQ(vu.icone, QMessageBox::Warning);
  EXPECT_EQ(vu.boutons, QStringList({"OK"}));
}

struct CasPolice {
  double points;
  int pixels;
};

class PoliceTest : public ::testing::TestWithParam<CasPolice> {};

TEST_P(PoliceTest, PointsA96PointsParPouceEnPixels) {
  ChargePolices();
  for (const char* nom : {"Arial", "MS Sans Serif"}) {
    const QFont police = PoliceDefinie(QString::fromLatin1(nom), GetParam().points, true, false, true);
    EXPECT_EQ(police.pixelSize(), GetParam().pixels) << nom;
    EXPECT_EQ(QFontInfo(police).family(), QStringLiteral("Liberation Sans")) << nom;
    EXPECT_TRUE(police.bold());
    EXPECT_FALSE(police.italic());
    EXPECT_TRUE(police.underline());
  }
}

INSTANTIATE_TEST_SUITE_P(Tailles, PoliceTest,
                         ::testing::Values(CasPolice{8.25, 11}, CasPolice{9.75, 13}, CasPolice{12, 16},
                                           CasPolice{13.5, 18}),
                         [](const ::testing::TestParamInfo<CasPolice>& info) {
                           return "px" + std::to_string(info.param.pixels);
                         });

TEST(Polices, FournitLesQuatreStylesDansLeProgramme) {
  for (const char* style : {"Regular", "Bold", "Italic", "BoldItalic"})
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/fonts/LiberationSans-%1.ttf").arg(QLatin1String(style)))) << style;
}

}  // namespace
}  // namespace tambri::test

#include "qt_platform_test.moc"
