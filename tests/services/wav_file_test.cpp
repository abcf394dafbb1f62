// Reading the sound files: 16-bit PCM WAV only, damaged files refused rather than misread.

#include <gtest/gtest.h>

#include <QFile>
#include <QtEndian>

#include "wav_file.h"

namespace tambri {
namespace {

QByteArray Le32(quint32 v) {
  QByteArray b(4, '\0');
  qToLittleEndian(v, b.data());
  return b;
}
QByteArray Le16(quint16 v) {
  QByteArray b(2, '\0');
  qToLittleEndian(v, b.data());
  return b;
}
QByteArray Bloc(const char* id, const QByteArray& corps) { return QByteArray(id, 4) + Le32(static_cast<quint32>(corps.size())) + corps; }
QByteArray Format(quint16 codage, quint16 canaux, quint32 frequence, quint16 bits) {
  return Bloc("fmt ", Le16(codage) + Le16(canaux) + Le32(frequence) + Le32(frequence * canaux * bits / 8) +
                          Le16(static_cast<quint16>(canaux * bits / 8)) + Le16(bits));
}
QByteArray Riff(const QByteArray& blocs) { return "RIFF" + Le32(static_cast<quint32>(4 + blocs.size())) + "WAVE" + blocs; }

const QByteArray Echantillons = QByteArray::fromHex("0100ff7f0080fffe");

struct Cas {
  const char* nom;
  QByteArray fichier;
  bool lisible;
};

class LectureWav : public testing::TestWithParam<Cas> {};

TEST_P(LectureWav, GivesTheSamplesOfSixteenBitPcmOnly) {
  const auto son = LitWav(GetParam().fichier);
  ASSERT_EQ(son.has_value(), GetParam().lisible);
  if (son) {
    EXPECT_EQ(son->frequence, 22050);
    EXPECT_EQ(son->canaux, 1);
    EXPECT_EQ(son->donnees, Echantillons);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Fichiers, LectureWav,
    testing::Values(
        Cas{"Simple", Riff(Format(1, 1, 22050, 16) + Bloc("data", Echantillons)), true},
        Cas{"AutreBlocAvantLesDonnees",
            Riff(Format(1, 1, 22050, 16) + Bloc("LIST", "abc") + QByteArray(1, '\0') + Bloc("data", Echantillons)), true},
        Cas{"DonneesTronquees", Riff(Format(1, 1, 22050, 16) + Bloc("data", Echantillons)).chopped(3), false},
        Cas{"HuitBits", Riff(Format(1, 1, 22050, 8) + Bloc("data", Echantillons)), false},
        Cas{"Compresse", Riff(Format(3, 1, 22050, 16) + Bloc("data", Echantillons)), false},
        Cas{"DonneesSansFormat", Riff(Bloc("data", Echantillons)), false},
        Cas{"PasUnWav", QByteArray("ceci n'est pas un son"), false}, Cas{"Vide", QByteArray(), false}),
    [](const testing::TestParamInfo<Cas>& info) { return std::string(info.param.nom); });

// The program's own sounds all read, in the format the sound output opens ahead of time.
TEST(LectureWav, ReadsEveryShippedSound) {
  for (const char* nom : {"Ding", "Key4", "Toc", "volu", "Applau", "Boing", "Pop", "Bing"}) {
    QFile f(QStringLiteral(TAMBRI_RUN_DIR "/%1.wav").arg(QLatin1String(nom)));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << nom;
    const auto son = LitWav(f.readAll());
    ASSERT_TRUE(son.has_value()) << nom;
    EXPECT_EQ(son->frequence, 22050) << nom;
    EXPECT_EQ(son->canaux, 1) << nom;
    EXPECT_GT(son->donnees.size(), 1000) << nom;
  }
}

}  // namespace
}  // namespace tambri
