// Reading the sound files through libsndfile, in the encodings a sound editor saves, and cutting
// them into slices of whole frames for the sound server.

#include <gtest/gtest.h>
#include <sndfile.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <sys/stat.h>

#include "sound_files.h"
#include "sound_output.h"
#include "wav_file.h"

namespace tambri {
namespace {

using test::EcritSon;
using test::Sinus;

struct Format {
  const char* nom;
  int format;
  int frequence;
  int canaux;
  int ecartMax;  // largest difference allowed between a sample read and the one written
};

void PrintTo(const Format& f, std::ostream* os) { *os << f.nom; }

class LectureSon : public testing::TestWithParam<Format> {
 protected:
  QTemporaryDir dossier_;
};

// A quarter of a second and a few frames: the last slice is a short one.
TEST_P(LectureSon, DonneLesEchantillonsEtDesTranchesDeTramesEntieres) {
  const Format& f = GetParam();
  const int trames = f.frequence / 4 + 7;
  const std::vector<qint16> ecrits = Sinus(f.frequence, f.canaux, trames, 440.0, 0.5);
  const QString chemin = dossier_.filePath(QStringLiteral("son.wav"));
  ASSERT_TRUE(EcritSon(chemin, f.format, f.frequence, f.canaux, ecrits));

  const std::optional<SonPcm> son = LitSon(chemin);
  ASSERT_TRUE(son.has_value());
  EXPECT_EQ(son->frequence, f.frequence);
  EXPECT_EQ(son->canaux, f.canaux);
  // ADPCM pads its last block with silence.
  ASSERT_GE(son->echantillons.size(), ecrits.size());
  // IMA ADPCM starts from its smallest step and takes a few samples to catch up with the tone.
  int ecart = 0;
  for (size_t i = 16 * f.canaux; i < ecrits.size(); ++i) ecart = std::max(ecart, std::abs(son->echantillons[i] - ecrits[i]));
  EXPECT_LE(ecart, f.ecartMax);
  EXPECT_LT(son->echantillons.size(), ecrits.size() + 2048 * f.canaux);

  // Slices of 20 ms in order, each a whole number of frames; only the last may be shorter.
  const size_t tranche = static_cast<size_t>(f.frequence / 50 * f.canaux);
  const std::vector<std::span<const qint16>> tranches = Tranches(*son);
  ASSERT_FALSE(tranches.empty());
  const qint16* suite = son->echantillons.data();
  for (const std::span<const qint16> t : tranches) {
    EXPECT_EQ(t.data(), suite);
    EXPECT_EQ(t.size() % f.canaux, 0u);
    EXPECT_TRUE(t.size() == tranche || (t.data() == tranches.back().data() && !t.empty() && t.size() < tranche));
    suite += t.size();
  }
  EXPECT_EQ(suite, son->echantillons.data() + son->echantillons.size());
}

INSTANTIATE_TEST_SUITE_P(
    Formats, LectureSon,
    testing::Values(Format{"Pcm8NonSigne8000Mono", SF_FORMAT_WAV | SF_FORMAT_PCM_U8, 8000, 1, 255},
                    Format{"Pcm16_11025Mono", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 11025, 1, 0},
                    Format{"Pcm16_11025Stereo", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 11025, 2, 0},
                    Format{"Pcm24_22050Stereo", SF_FORMAT_WAV | SF_FORMAT_PCM_24, 22050, 2, 0},
                    Format{"Pcm32_44100Mono", SF_FORMAT_WAV | SF_FORMAT_PCM_32, 44100, 1, 0},
                    Format{"Flottant48000Stereo", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 48000, 2, 1},
                    Format{"AdpcmIma22050Mono", SF_FORMAT_WAV | SF_FORMAT_IMA_ADPCM, 22050, 1, 1000},
                    Format{"AdpcmMs11025Stereo", SF_FORMAT_WAV | SF_FORMAT_MS_ADPCM, 11025, 2, 1000},
                    Format{"Wavex24_96000Mono", SF_FORMAT_WAVEX | SF_FORMAT_PCM_24, 96000, 1, 0}),
    [](const testing::TestParamInfo<Format>& info) { return std::string(info.param.nom); });

// Float samples that are not within full scale, which a damaged or careless file may hold, read
// as the nearest full scale, and a sample that is not a number as silence: never a loud click of
// the other sign.
TEST(LectureSon, FlottantHorsEchelle) {
  struct Cas {
    const char* quoi;
    float ecrit;
    qint16 lu;
  };
  const float infini = std::numeric_limits<float>::infinity();
  const Cas cas[] = {
      {"NaN", std::numeric_limits<float>::quiet_NaN(), 0},
      {"-NaN", -std::numeric_limits<float>::quiet_NaN(), 0},
      {"+inf", infini, 32767},
      {"-inf", -infini, -32768},
      {"+huge", std::numeric_limits<float>::max(), 32767},
      {"-huge", std::numeric_limits<float>::lowest(), -32768},
      {"1.5", 1.5f, 32767},
      {"-1.5", -1.5f, -32768},
      {"full scale", 1.0f, 32767},
      {"-full scale", -1.0f, -32768},
      {"half", 0.5f, 16384},
      {"-quarter", -0.25f, -8192},
      {"zero", 0.0f, 0},
  };
  std::vector<float> ecrits;
  for (const Cas& c : cas) ecrits.push_back(c.ecrit);

  QTemporaryDir dossier;
  const QString chemin = dossier.filePath(QStringLiteral("hors_echelle.wav"));
  SF_INFO info{};
  info.samplerate = 22050;
  info.channels = 1;
  info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
  SNDFILE* fichier = sf_open(QFile::encodeName(chemin).constData(), SFM_WRITE, &info);
  ASSERT_NE(fichier, nullptr);
  ASSERT_EQ(sf_writef_float(fichier, ecrits.data(), sf_count_t(ecrits.size())), sf_count_t(ecrits.size()));
  sf_close(fichier);

  const std::optional<SonPcm> son = LitSon(chemin);
  ASSERT_TRUE(son.has_value());
  ASSERT_EQ(son->echantillons.size(), std::size(cas));
  for (size_t i = 0; i < std::size(cas); ++i) EXPECT_EQ(son->echantillons[i], cas[i].lu) << cas[i].quoi;
}

// What cannot be played gives nothing, to stay silent.
TEST(LectureSon, RefuseCeQuiNeSeJouePas) {
  QTemporaryDir dossier;
  const auto chemin = [&](const char* nom) { return dossier.filePath(QLatin1String(nom)); };
  const auto ecritOctets = [&](const char* nom, const QByteArray& octets) {
    QFile f(chemin(nom));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(octets);
  };
  ASSERT_TRUE(EcritSon(chemin("bon.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, 1, Sinus(22050, 1, 100, 440.0, 0.5)));
  QFile bon(chemin("bon.wav"));
  ASSERT_TRUE(bon.open(QIODevice::ReadOnly));
  const QByteArray octets = bon.readAll();
  ecritOctets("vide.wav", QByteArray());
  ecritOctets("texte.wav", QByteArray("ceci n'est pas un son, mais un texte assez long pour un en-tete"));
  ecritOctets("entete_coupe.wav", octets.left(20));
  ecritOctets("sans_donnees.wav", octets.left(44));
  ASSERT_TRUE(EcritSon(chemin("trois_canaux.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, 3, Sinus(22050, 3, 100, 440.0, 0.5)));
  ASSERT_TRUE(EcritSon(chemin("aiff.wav"), SF_FORMAT_AIFF | SF_FORMAT_PCM_16, 22050, 1, Sinus(22050, 1, 100, 440.0, 0.5)));
  ASSERT_TRUE(QDir(dossier.path()).mkdir(QStringLiteral("dossier.wav")));
  // A named pipe with no writer would block the reading for ever.
  ASSERT_EQ(mkfifo(QFile::encodeName(chemin("tube.wav")).constData(), 0600), 0);

  // Each file is opened once and closed again, whether it plays or not.
  const auto descripteurs = [] {
    const std::filesystem::directory_iterator ouverts("/proc/self/fd");
    return std::distance(std::filesystem::begin(ouverts), std::filesystem::end(ouverts));
  };
  const auto avant = descripteurs();
  ASSERT_TRUE(LitSon(chemin("bon.wav")).has_value());
  for (const char* nom : {"absent.wav", "vide.wav", "texte.wav", "entete_coupe.wav", "sans_donnees.wav",
                          "trois_canaux.wav", "aiff.wav", "dossier.wav", "tube.wav"})
    EXPECT_FALSE(LitSon(chemin(nom)).has_value()) << nom;
  EXPECT_EQ(descripteurs(), avant);
}

// A file cut short, even in the middle of a frame, plays the whole frames it holds.
TEST(LectureSon, FichierCoupeDonneSesTramesEntieres) {
  QTemporaryDir dossier;
  const QString chemin = dossier.filePath(QStringLiteral("coupe.wav"));
  const std::vector<qint16> ecrits = Sinus(11025, 2, 1000, 440.0, 0.5);
  ASSERT_TRUE(EcritSon(chemin, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 11025, 2, ecrits));
  QFile f(chemin);
  ASSERT_TRUE(f.resize(44 + 4 * 600 + 3));

  const std::optional<SonPcm> son = LitSon(chemin);
  ASSERT_TRUE(son.has_value());
  ASSERT_EQ(son->echantillons.size(), 2u * 600);
  EXPECT_TRUE(std::equal(son->echantillons.begin(), son->echantillons.end(), ecrits.begin()));
}

// The decoded sound is bounded: 16 MiB of samples play, a frame more is refused.
TEST(LectureSon, TailleBornee) {
  QTemporaryDir dossier;
  const QString limite = dossier.filePath(QStringLiteral("limite.wav"));
  const QString trop = dossier.filePath(QStringLiteral("trop.wav"));
  // 8-bit files: half the size of what they decode to.
  std::vector<qint16> echantillons(static_cast<size_t>(OctetsSonMax / 2), 0);
  ASSERT_TRUE(EcritSon(limite, SF_FORMAT_WAV | SF_FORMAT_PCM_U8, 44100, 1, echantillons));
  echantillons.push_back(0);
  ASSERT_TRUE(EcritSon(trop, SF_FORMAT_WAV | SF_FORMAT_PCM_U8, 44100, 1, echantillons));
  EXPECT_TRUE(LitSon(limite).has_value());
  EXPECT_FALSE(LitSon(trop).has_value());
}

// The program's own sounds all read, in the format the sound output opens ahead of time.
TEST(LectureSon, LitLesSonsDuProgramme) {
  for (const char* nom : {"Ding", "Key4", "Toc", "volu", "Applau", "Boing", "Pop", "Bing"}) {
    const auto son = LitSon(QStringLiteral(TAMBRI_RUN_DIR "/%1.wav").arg(QLatin1String(nom)));
    ASSERT_TRUE(son.has_value()) << nom;
    EXPECT_EQ(son->frequence, 22050) << nom;
    EXPECT_EQ(son->canaux, 1) << nom;
    EXPECT_GT(son->echantillons.size(), 500u) << nom;
  }
}

}  // namespace
}  // namespace tambri
