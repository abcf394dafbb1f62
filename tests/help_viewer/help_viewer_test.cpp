// The help viewer: the sections of the shipped help file, the command lines, the window's
// scrolling, the bound on the file's size, the reading of standard input, and the program driven
// through a pipe.

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <sys/stat.h>
#include <unistd.h>

#include "help_sections.h"
#include "help_window.h"
#include "private_home.h"
#include "stdin_commands.h"
#include "viewer_commands.h"

using namespace tambri::aide;

// Registering the enum with the meta-type system lets QTest::addColumn and QFETCH store
// Commande::Genre values in the data rows of analyseLigne.
Q_DECLARE_METATYPE(Commande::Genre)

namespace {

// Returns an empty string when the file cannot be opened, so the first test then fails at its
// isEmpty check.
QString TexteAide() {
  QFile f(QStringLiteral(TAMBRI_FICHIER_AIDE));
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(f.readAll());
}

}  // namespace

class HelpViewerTest : public QObject {
  Q_OBJECT

  // For the viewers that the test starts.
  const DossierPersonnelPrive dossierPersonnel_;

 private slots:
  // The shipped file must declare sections 0 to 3, in that order, each reached by a link to its
  // own anchor, and no section 4 or -1.
  void leFichierLivreAUneSectionParSujet() {
    const QString html = TexteAide();
    QVERIFY(!html.isEmpty());
    // 0: the rules, opened by a click beside the cells; then how to play, the buttons, the end.
    QCOMPARE(ContextesDuFichier(html), (QList<qint32>{0, 1, 2, 3}));
    for (qint32 n : {0, 1, 2, 3}) {
      QVERIFY(html.contains(QStringLiteral("href=\"#") + AncreContexte(n) + QLatin1Char('"')));
    }
    QVERIFY(SectionExiste(html, 0));
    QVERIFY(!SectionExiste(html, 4));
    QVERIFY(!SectionExiste(html, -1));
  }

  // A section is the integer after "contexte-" in an id attribute of any element, in text order.
  // Spaces around '=' and other attributes before id are allowed, and negative numbers count.
  // "contexte-x" is not a number, and "contexte-7" in plain text is not an id, so the list is 12,
  // -3, 1.
  void lesSectionsSeLisentDansLeTexte() {
    const QString html = QStringLiteral(
        "<p id=\"contexte-x\">no</p><h2 id = \"contexte-12\">a</h2>"
        "<h2 class=\"t\" id=\"contexte--3\">b</h2><p>contexte-7</p><div id=\"contexte-1\">c</div>");
    QCOMPARE(ContextesDuFichier(html), (QList<qint32>{12, -3, 1}));
    QVERIFY(!SectionExiste(html, 7));
  }

  // Blanks around the words and a trailing CR are dropped. Keywords are lowercase only, "contexte"
  // needs a signed integer, and "contenu" takes no argument.
  void analyseLigne_data() {
    QTest::addColumn<QString>("ligne");
    QTest::addColumn<Commande::Genre>("genre");
    QTest::addColumn<qint32>("contexte");
    QTest::newRow("contenu") << "contenu" << Commande::Contenu << 0;
    QTest::newRow("quitter") << "quitter" << Commande::Quitter << 0;
    QTest::newRow("contexte") << "contexte 3" << Commande::Contexte << 3;
    QTest::newRow("blancs et CR") << "  contexte   42 \r" << Commande::Contexte << 42;
    QTest::newRow("negatif") << "contexte -5" << Commande::Contexte << -5;
    QTest::newRow("sans nombre") << "contexte" << Commande::Inconnue << 0;
    QTest::newRow("pas un nombre") << "contexte deux" << Commande::Inconnue << 0;
    QTest::newRow("en trop") << "contenu 2" << Commande::Inconnue << 0;
    QTest::newRow("vide") << "" << Commande::Inconnue << 0;
    QTest::newRow("casse") << "QUITTER" << Commande::Inconnue << 0;
  }

  void analyseLigne() {
    QFETCH(QString, ligne);
    QFETCH(Commande::Genre, genre);
    QFETCH(qint32, contexte);
    const Commande c = AnalyseLigne(ligne);
    QCOMPARE(c.genre, genre);
    // The rows that are not Contexte carry 0 only to fill the column; their context is not
    // checked.
    if (genre == Commande::Contexte) QCOMPARE(c.contexte, contexte);
  }

  // With no arguments there is no result. With a file name alone there is no context. A missing or
  // non-numeric value after --contexte still gives a result, because the test dereferences it, but
  // without a context.
  void analyseArguments() {
    QVERIFY(!AnalyseArguments({}));
    const auto simple = AnalyseArguments({QStringLiteral("A.HLP")});
    QVERIFY(simple);
    QCOMPARE(simple->fichier, QStringLiteral("A.HLP"));
    QVERIFY(!simple->contexte);
    const auto sujet = AnalyseArguments({"A.HLP", "--contexte", "2"});
    QVERIFY(sujet && sujet->contexte);
    QCOMPARE(*sujet->contexte, 2);
    QVERIFY(!AnalyseArguments({"A.HLP", "--contexte", "deux"})->contexte);
    QVERIFY(!AnalyseArguments({"A.HLP", "--contexte"})->contexte);
  }

  // The scroll position must rise strictly from section to section. Contenu and an unknown number
  // both come back to the top.
  void laFenetreOuvreChaqueSection() {
    FenetreAide fenetre;
    fenetre.resize(500, 300);  // short enough that every section lies below the first page
    fenetre.Charge(QStringLiteral(TAMBRI_FICHIER_AIDE));
    QCOMPARE(fenetre.windowTitle(), QStringLiteral("Aide de TAMBRI"));
    // The window shows only through AfficheContexte, as unFichierManquantLeDit checks, so this
    // call comes before the wait for exposure.
    fenetre.AfficheContexte(0);
    QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
    // It starts at 0, so even section 0 must lie below the top; the short window ensures it does.
    int precedent = 0;
    for (qint32 n : {0, 1, 2, 3}) {
      fenetre.AfficheContexte(n);
      const int position = fenetre.verticalScrollBar()->value();
      QVERIFY2(position > precedent, qPrintable(QStringLiteral("section %1").arg(n)));
      precedent = position;
    }
    fenetre.Execute({Commande::Contenu});
    QCOMPARE(fenetre.verticalScrollBar()->value(), 0);
    fenetre.Execute({Commande::Contexte, 1});
    QVERIFY(fenetre.verticalScrollBar()->value() > 0);
    fenetre.AfficheContexte(99);  // unknown: the contents
    QCOMPARE(fenetre.verticalScrollBar()->value(), 0);
  }

  // A missing file leaves its path in a message in place of the text, and the window still opens.
  void unFichierManquantLeDit() {
    FenetreAide fenetre;
    fenetre.Charge(QStringLiteral("/pas/de/TAMBRI.HLP"));
    QCOMPARE(fenetre.toPlainText(), QStringLiteral("Fichier d'aide introuvable : /pas/de/TAMBRI.HLP"));
    fenetre.AfficheContexte(0);
    QVERIFY(fenetre.isVisible());
  }

  // What is not a plain file is not read: a named pipe with no writer would hang the viewer, and
  // a device may never end.
  void ceQuiNEstPasUnFichierNEstPasLu() {
    // A FIFO, a directory and a symbolic link to /dev/zero must each give the same message as a
    // missing file.
    QTemporaryDir dossier;
    const QString tube = dossier.filePath(QStringLiteral("TAMBRI.HLP"));
    QCOMPARE(mkfifo(QFile::encodeName(tube).constData(), 0600), 0);
    const QString peripherique = dossier.filePath(QStringLiteral("zero.hlp"));
    QVERIFY(QFile::link(QStringLiteral("/dev/zero"), peripherique));
    for (const QString& chemin : {tube, dossier.path(), peripherique}) {
      FenetreAide fenetre;
      fenetre.Charge(chemin);
      QCOMPARE(fenetre.toPlainText(), QStringLiteral("Fichier d'aide introuvable : ") + chemin);
    }
  }

  // The file is read exactly at the bound and refused from one byte beyond it. The 100 Mo row
  // shows a far larger file refused the same way.
  void laTailleDuFichierEstBornee_data() {
    QTest::addColumn<qint64>("taille");
    QTest::addColumn<bool>("lu");
    QTest::newRow("a la borne") << TailleMaxFichierAide << true;
    QTest::newRow("un octet de trop") << TailleMaxFichierAide + 1 << false;
    QTest::newRow("100 Mo") << qint64{100'000'000} << false;
  }

  void laTailleDuFichierEstBornee() {
    QFETCH(qint64, taille);
    QFETCH(bool, lu);
    QTemporaryDir dossier;
    QVERIFY(dossier.isValid());
    const QString chemin = dossier.filePath(QStringLiteral("TAMBRI.HLP"));
    {
      // A section, blanks up to the bound, and past it a hole that takes no disk space.
      const QByteArray debut = "<h2 id=\"contexte-0\">Règle</h2><p>Cinq croix en ligne.</p>";
      QFile f(chemin);
      QVERIFY(f.open(QIODevice::WriteOnly));
      // Writes min(taille, bound) bytes: the section, then spaces. debut.size() counts UTF-8
      // bytes, so "è" counts for two. For the "un octet de trop" row, the resize then adds the one
      // extra byte.
      f.write(debut + QByteArray(std::min(taille, TailleMaxFichierAide) - debut.size(), ' '));
      QVERIFY(f.resize(taille));
    }
    FenetreAide fenetre;
    QElapsedTimer chrono;
    chrono.start();
    fenetre.Charge(chemin);
    // The load time is printed for each row so that a refusal taking as long as a read can be
    // seen.
    qInfo("%s: %lld ms", QTest::currentDataTag(), static_cast<long long>(chrono.elapsed()));
    if (lu) {
      // The h2 is the first text of the file, so the rendered text begins with its title.
      QVERIFY(fenetre.toPlainText().startsWith(QStringLiteral("Règle")));
      fenetre.AfficheContexte(0);
    } else {
      QCOMPARE(fenetre.toPlainText(), QStringLiteral("Fichier d'aide trop volumineux : ") + chemin);
      fenetre.AfficheContexte(0);  // no section to find: the message stays in view
      QCOMPARE(fenetre.verticalScrollBar()->value(), 0);
    }
    QVERIFY(fenetre.isVisible());
  }

  // The reader holds a partial line until its end arrives. When the writer closes, it emits what
  // is left as a last line, then finEntree once.
  void leLecteurRecolleLesLignesCoupees() {
    int tube[2];
    QCOMPARE(pipe(tube), 0);
    LecteurCommandes lecteur(tube[0]);
    QSignalSpy lignes(&lecteur, &LecteurCommandes::ligneRecue);
    QSignalSpy fin(&lecteur, &LecteurCommandes::finEntree);
    // 14 bytes: "contenu" (7), a newline, then "contex" (6), which must wait for the rest of its
    // line.
    QCOMPARE(write(tube[1], "contenu\ncontex", 14), 14);
    QTRY_COMPARE(lignes.count(), 1);
    // 9 bytes: "te 4" (4), a newline, then "quit" (4), which has no line end.
    QCOMPARE(write(tube[1], "te 4\nquit", 9), 9);
    QTRY_COMPARE(lignes.count(), 2);
    close(tube[1]);
    QTRY_COMPARE(fin.count(), 1);
    close(tube[0]);
    // A last line with no line end still counts.
    QCOMPARE(lignes.count(), 3);
    QCOMPARE(lignes[0][0].toString(), QStringLiteral("contenu"));
    QCOMPARE(lignes[1][0].toString(), QStringLiteral("contexte 4"));
    QCOMPARE(lignes[2][0].toString(), QStringLiteral("quit"));
  }

  // The program reads commands from its standard input. A section command keeps it running, and
  // "quitter" ends it normally with code 0.
  void leProgrammeQuitteSurOrdre() {
    QProcess aide;
    aide.start(QStringLiteral(TAMBRI_PROGRAMME_AIDE), {QStringLiteral(TAMBRI_FICHIER_AIDE)});
    QVERIFY(aide.waitForStarted(5000));
    aide.write("contexte 0\n");
    QTest::qWait(200);
    QCOMPARE(aide.state(), QProcess::Running);  // a command does not end it
    aide.write("quitter\n");
    QVERIFY(aide.waitForFinished(5000));
    QCOMPARE(aide.exitStatus(), QProcess::NormalExit);
    QCOMPARE(aide.exitCode(), 0);
  }

  // Closing the program's standard input alone ends it with code 0, even when it was started on a
  // section.
  void leProgrammeFinitQuandLeJeuEstParti() {
    QProcess aide;
    aide.start(QStringLiteral(TAMBRI_PROGRAMME_AIDE),
               {QStringLiteral(TAMBRI_FICHIER_AIDE), QStringLiteral("--contexte"), QStringLiteral("2")});
    QVERIFY(aide.waitForStarted(5000));
    QTest::qWait(200);
    QCOMPARE(aide.state(), QProcess::Running);
    aide.closeWriteChannel();
    QVERIFY(aide.waitForFinished(5000));
    QCOMPARE(aide.exitCode(), 0);
  }
};

// The .moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(HelpViewerTest)
#include "help_viewer_test.moc"
