// Opening a file for reading once: only a regular file is kept, and its descriptor is closed on exec.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "regular_file.h"

namespace tambri {
namespace {

TEST(OuvreFichierRegulier, SeulUnFichierRegulierEstGarde) {
  QTemporaryDir dossier;
  const auto chemin = [&](const char* nom) { return dossier.filePath(QLatin1String(nom)); };
  {
    QFile f(chemin("texte"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("contenu");
  }
  ASSERT_TRUE(QFile::link(chemin("texte"), chemin("lien")));
  ASSERT_TRUE(QFile::link(chemin("absent"), chemin("lien_mort")));
  ASSERT_TRUE(QDir(dossier.path()).mkdir(QStringLiteral("dossier")));
  // A named pipe with no writer: opening it to read would wait for one.
  ASSERT_EQ(::mkfifo(QFile::encodeName(chemin("tube")).constData(), 0600), 0);
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), chemin("peripherique")));

  const struct {
    const char* nom;
    Ouverture attendue;
  } cas[] = {
      {"texte", Ouverture::Ouvert},          {"lien", Ouverture::Ouvert},
      {"absent", Ouverture::Manquant},       {"lien_mort", Ouverture::Manquant},
      {"dossier", Ouverture::Illisible},     {"tube", Ouverture::Illisible},
      {"peripherique", Ouverture::Illisible},
  };
  for (const auto& c : cas) {
    const FichierRegulier ouvert = OuvreFichierRegulier(chemin(c.nom));
    EXPECT_EQ(ouvert.ouverture, c.attendue) << c.nom;
    if (c.attendue != Ouverture::Ouvert) {
      EXPECT_EQ(ouvert.descripteur, -1) << c.nom;
      continue;
    }
    ASSERT_GE(ouvert.descripteur, 0) << c.nom;
    // A program started meanwhile, the help viewer say, does not inherit it.
    EXPECT_TRUE(::fcntl(ouvert.descripteur, F_GETFD) & FD_CLOEXEC) << c.nom;
    char octets[8] = {};
    EXPECT_EQ(::read(ouvert.descripteur, octets, sizeof octets), 7) << c.nom;
    ::close(ouvert.descripteur);
  }
}

}  // namespace
}  // namespace tambri
