// Plays sound files of several formats through the program's sound output and records what the
// sound server's sink gives out with parecord: each readable file must be heard for as long as
// it lasts, at its own rate, and an unreadable one not at all; a sound followed at once by another
// must be heard before the other cuts it short.
//
// real_sound_check <empty folder> <sink monitor source> <run folder>
// PULSE_SERVER names the server; the caller starts it.

#include <sndfile.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTextStream>
#include <QThread>
#include <cstdlib>
#include <functional>
#include <optional>

#include "recording.h"
#include "sound_files.h"
#include "sound_output.h"
#include "wav_file.h"

namespace {

using tambri::SonPcm;

using tambri::test::FrequenceEnregistrement;
using tambri::test::MsEntendues;

constexpr int BlocMs = 10;
constexpr int DureeTonMs = 300;

QTextStream sortie(stdout);

// What a decoded file holds above the threshold, its channels mixed as the server mixes them.
int MsDansLeFichier(const SonPcm& son) {
  const std::vector<qint16> mono = tambri::test::EnMono(son);
  return MsEntendues(mono.data(), static_cast<qsizetype>(mono.size()), son.frequence);
}

// Records the sink while `demande` asks for sounds and they play, until the sound has ended
// (300 ms of silence after it) or `attenteMs` have passed; returns what was recorded from the
// moment they were asked for, or nothing if recording failed.
std::optional<std::vector<qint16>> Ecoute(const std::function<void()>& demande, const QString& source, int attenteMs) {
  QProcess enregistreur;
  enregistreur.start(QStringLiteral("parecord"),
                     {QStringLiteral("--raw"), QStringLiteral("--format=s16le"),
                      QStringLiteral("--rate=%1").arg(FrequenceEnregistrement), QStringLiteral("--channels=1"),
                      QStringLiteral("--latency-msec=10"), QStringLiteral("--device=") + source});
  if (!enregistreur.waitForStarted(5000)) {
    sortie << "parecord did not start: " << enregistreur.errorString() << Qt::endl;
    return std::nullopt;
  }
  // Data flows once the stream is up (the sound output's stream keeps the sink running).
  QByteArray brut;
  if (!enregistreur.waitForReadyRead(5000)) {
    sortie << "parecord recorded nothing: " << enregistreur.readAllStandardError() << Qt::endl;
    return std::nullopt;
  }
  brut += enregistreur.readAllStandardOutput();
  const qsizetype debut = brut.size() / 2;  // samples before the sound was asked for

  demande();
  QElapsedTimer montre;
  montre.start();
  const qsizetype bloc = FrequenceEnregistrement * BlocMs / 1000;
  qsizetype dernierSon = -1;  // sample index after the last loud block
  while (montre.elapsed() < attenteMs) {
    enregistreur.waitForReadyRead(20);
    brut += enregistreur.readAllStandardOutput();
    const auto* e = reinterpret_cast<const qint16*>(brut.constData());
    const qsizetype n = brut.size() / 2;
    for (qsizetype i = std::max(debut, dernierSon); i + bloc <= n; i += bloc)
      if (tambri::test::Fort(e + i, bloc)) dernierSon = i + bloc;
    if (dernierSon >= 0 && n - dernierSon > FrequenceEnregistrement * 3 / 10) break;
  }
  enregistreur.terminate();
  enregistreur.waitForFinished(5000);
  const auto* e = reinterpret_cast<const qint16*>(brut.constData());
  return std::vector<qint16>(e + debut, e + brut.size() / 2);
}

// Milliseconds from the tone `premier` first heard to the tone `second` first heard, in windows of
// 5 ms, one a millisecond; -1 when either was never heard, or `second` came first.
int MsDuPremierTon(const std::vector<qint16>& enregistrement, double premier, double second) {
  const qsizetype fenetre = FrequenceEnregistrement / 200, pas = FrequenceEnregistrement / 1000;
  const double seuil = 4000;  // a quarter of the tones' amplitude
  std::optional<int> debut;
  for (qsizetype i = 0; i + fenetre <= qsizetype(enregistrement.size()); i += pas) {
    const qint16* e = enregistrement.data() + i;
    const int ms = int(i / pas);
    if (tambri::test::AmplitudeDuTon(e, fenetre, FrequenceEnregistrement, second) >= seuil) return debut ? ms - *debut : -1;
    if (!debut && tambri::test::AmplitudeDuTon(e, fenetre, FrequenceEnregistrement, premier) >= seuil) debut = ms;
  }
  return -1;
}

struct Essai {
  const char* nom;
  int format;
  int frequence;
  int canaux;
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 4) {
    sortie << "usage: real_sound_check <empty folder> <monitor source> <run folder>" << Qt::endl;
    return 2;
  }
  const QDir dossier(QString::fromLocal8Bit(argv[1]));
  const QString source = QString::fromLocal8Bit(argv[2]);
  const QDir run(QString::fromLocal8Bit(argv[3]));

  // A file path, the milliseconds it must be heard for (0: silence), and what it is.
  struct Attendu {
    QString chemin;
    int ms;
    QString quoi;
  };
  std::vector<Attendu> attendus;
  const Essai essais[] = {
      {"8-bit PCM 8000 Hz mono", SF_FORMAT_WAV | SF_FORMAT_PCM_U8, 8000, 1},
      {"16-bit PCM 11025 Hz mono", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 11025, 1},
      {"16-bit PCM 11025 Hz stereo", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 11025, 2},
      {"24-bit PCM 22050 Hz stereo", SF_FORMAT_WAV | SF_FORMAT_PCM_24, 22050, 2},
      {"32-bit PCM 44100 Hz mono", SF_FORMAT_WAV | SF_FORMAT_PCM_32, 44100, 1},
      {"float 48000 Hz stereo", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 48000, 2},
      {"IMA ADPCM 22050 Hz mono", SF_FORMAT_WAV | SF_FORMAT_IMA_ADPCM, 22050, 1},
      {"MS ADPCM 44100 Hz stereo", SF_FORMAT_WAV | SF_FORMAT_MS_ADPCM, 44100, 2},
  };
  int numero = 0;
  for (const Essai& essai : essais) {
    const QString chemin = dossier.filePath(QStringLiteral("son%1.wav").arg(++numero));
    if (!tambri::test::EcritSon(chemin, essai.format, essai.frequence, essai.canaux,
                                tambri::test::Sinus(essai.frequence, essai.canaux, essai.frequence * DureeTonMs / 1000, 440.0, 0.5))) {
      sortie << "FAIL: cannot write " << essai.nom << Qt::endl;
      return 1;
    }
    attendus.push_back({chemin, DureeTonMs, QString::fromLatin1(essai.nom)});
  }
  const QString illisible = dossier.filePath(QStringLiteral("illisible.wav"));
  QFile texte(illisible);
  if (!texte.open(QIODevice::WriteOnly) || texte.write("RIFF, mais pas un son") < 0) return 1;
  texte.close();
  attendus.push_back({illisible, 0, QStringLiteral("unreadable file")});
  // The program's own sounds, heard for as long as they hold sound.
  for (const char* nom : {"Ding", "Key4", "Toc", "volu", "Applau", "Boing", "Pop", "Bing"}) {
    const QString chemin = run.filePath(QLatin1String(nom) + QStringLiteral(".wav"));
    const std::optional<SonPcm> son = tambri::LitSon(chemin);
    if (!son || MsDansLeFichier(*son) == 0) {
      sortie << "FAIL: the program's sound " << chemin << " cannot be read or is silent" << Qt::endl;
      return 1;
    }
    attendus.push_back({chemin, MsDansLeFichier(*son), QLatin1String(nom) + QStringLiteral(".wav")});
  }

  tambri::SortieSon sortieSon;
  int echecs = 0;
  for (const Attendu& a : attendus) {
    const std::optional<std::vector<qint16>> enregistrement = Ecoute([&] { sortieSon.joue(a.chemin); }, source, a.ms + 2000);
    if (!enregistrement) return 1;
    const int entendu = MsEntendues(enregistrement->data(), qsizetype(enregistrement->size()), FrequenceEnregistrement);
    // Blocks fall differently in the file and in the recording, and the server resamples.
    const int marge = a.ms / 5 + 2 * BlocMs;
    const bool bon = a.ms == 0 ? entendu == 0 : std::abs(entendu - a.ms) <= marge;
    sortie << (bon ? "ok:   " : "FAIL: ") << a.quoi << ": heard " << entendu << " ms, expected " << a.ms
           << " ms" << (a.ms ? QStringLiteral(" +- %1").arg(marge) : QString()) << Qt::endl;
    if (!bon) ++echecs;
  }

  // A sound followed at once by the next, asked for while the sound thread is busy with a third,
  // so that it has not started either when the next comes, as the computer's reply follows the
  // player's move on a busy machine: it is heard, cut short, and then the next one.
  const double tons[] = {500, 1000, 2000};
  QString chemins[3];
  for (int i = 0; i < 3; ++i) {
    chemins[i] = dossier.filePath(QStringLiteral("ton%1.wav").arg(tons[i]));
    if (!tambri::test::EcritSon(chemins[i], SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, 1,
                                tambri::test::Sinus(22050, 1, 22050 * DureeTonMs / 1000, tons[i], 0.5))) {
      sortie << "FAIL: cannot write " << chemins[i] << Qt::endl;
      return 1;
    }
  }
  const std::optional<std::vector<qint16>> suite = Ecoute(
      [&] {
        sortieSon.joue(chemins[0]);
        QThread::msleep(DureeTonMs / 3);
        sortieSon.joue(chemins[1]);
        sortieSon.joue(chemins[2]);
      },
      source, 3 * DureeTonMs + 2000);
  if (!suite) return 1;
  const int avant = MsDuPremierTon(*suite, tons[1], tons[2]);
  const bool bon = avant >= 5;
  sortie << (bon ? "ok:   " : "FAIL: ") << "two sounds asked for at once: the first heard for " << avant
         << " ms before the second (-1: not both, in that order)" << Qt::endl;
  if (!bon) ++echecs;

  sortie << attendus.size() + 1 - static_cast<size_t>(echecs) << " passed, " << echecs << " failed" << Qt::endl;
  return echecs == 0 ? 0 : 1;
}
