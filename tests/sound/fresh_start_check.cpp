// Reads what the sound server's sink gave out while the real game, freshly started, played its
// first moves, and tells for each move how long "Key4" (the player's move) was heard before
// "Bing" (the computer's reply, which may cut it short) began. "Key4" must be heard on every
// move, the first one of a fresh start included.
//
// fresh_start_check <recording> <run folder> <moves>
// The recording is raw 16-bit mono at FrequenceEnregistrement; the run folder holds the sounds.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>
#include <algorithm>
#include <optional>
#include <vector>

#include "recording.h"
#include "wav_file.h"

namespace {

using tambri::test::AmplitudeDuTon;
using tambri::test::Fort;
using tambri::test::FrequenceEnregistrement;

// Windows of 5 ms, one every millisecond.
constexpr int FenetreMs = 5;
// Bing is where its main tone reaches this amplitude; Key4, high noise, stays far below it.
constexpr double SeuilTon = 4000;
constexpr int SilenceFinMs = 300;  // the end of a move's sounds

QTextStream sortie(stdout);

struct Mono {
  std::vector<qint16> echantillons;
  int frequence = 0;
};

std::optional<Mono> LitMono(const QString& chemin) {
  const std::optional<tambri::SonPcm> son = tambri::LitSon(chemin);
  if (!son) return std::nullopt;
  return Mono{tambri::test::EnMono(*son), son->frequence};
}

// Calls f(samples, count) for each window of the first `ms` milliseconds, one a millisecond.
template <typename F>
void ParFenetres(const Mono& son, int ms, F f) {
  const qsizetype fenetre = son.frequence * FenetreMs / 1000;
  const qsizetype fin = std::min<qsizetype>(qsizetype(son.echantillons.size()), qsizetype(son.frequence) * ms / 1000);
  for (qsizetype t = 0; t * son.frequence / 1000 + fenetre <= fin; ++t) f(son.echantillons.data() + t * son.frequence / 1000, fenetre);
}

// Bing's main tone: the frequency that holds most of its first 50 ms.
double TonPrincipal(const Mono& son) {
  const qsizetype n = std::min<qsizetype>(son.frequence / 20, qsizetype(son.echantillons.size()));
  double meilleur = 0, amplitude = -1;
  for (double hz = 200; hz < son.frequence / 2.0; hz += 2) {
    const double a = AmplitudeDuTon(son.echantillons.data(), n, son.frequence, hz);
    if (a > amplitude) amplitude = a, meilleur = hz;
  }
  return meilleur;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 4) {
    sortie << "usage: fresh_start_check <recording> <run folder> <moves>" << Qt::endl;
    return 2;
  }
  const QDir run(QString::fromLocal8Bit(argv[2]));
  const int coups = QString::fromLocal8Bit(argv[3]).toInt();
  const std::optional<Mono> key4 = LitMono(run.filePath(QStringLiteral("Key4.wav")));
  const std::optional<Mono> bing = LitMono(run.filePath(QStringLiteral("Bing.wav")));
  if (!key4 || !bing) {
    sortie << "FAIL: cannot read Key4.wav or Bing.wav in " << run.path() << Qt::endl;
    return 1;
  }

  // The two sounds must be told apart by Bing's tone, or the figures below mean nothing.
  const double hz = TonPrincipal(*bing);
  double tonKey4 = 0, tonBing = 1e9;
  ParFenetres(*key4, 1000, [&](const qint16* e, qsizetype n) { tonKey4 = std::max(tonKey4, AmplitudeDuTon(e, n, key4->frequence, hz)); });
  ParFenetres(*bing, 100, [&](const qint16* e, qsizetype n) { tonBing = std::min(tonBing, AmplitudeDuTon(e, n, bing->frequence, hz)); });
  sortie << "Bing's tone: " << hz << " Hz, amplitude up to " << qRound(tonKey4) << " in Key4, from " << qRound(tonBing)
         << " in Bing's first 100 ms" << Qt::endl;
  if (tonKey4 >= SeuilTon / 2 || tonBing <= 2 * SeuilTon) {
    sortie << "FAIL: Key4 and Bing cannot be told apart by Bing's tone" << Qt::endl;
    return 1;
  }

  QFile fichier(QString::fromLocal8Bit(argv[1]));
  if (!fichier.open(QIODevice::ReadOnly)) {
    sortie << "FAIL: cannot read the recording " << fichier.fileName() << Qt::endl;
    return 1;
  }
  const QByteArray brut = fichier.readAll();
  const auto* debut = reinterpret_cast<const qint16*>(brut.constData());
  const Mono enregistrement{{debut, debut + brut.size() / 2}, FrequenceEnregistrement};
  // The window starting at each millisecond: silent, loud, or loud with Bing's tone.
  enum Fenetre { Silence, Son, Bing };
  std::vector<Fenetre> fenetres;
  ParFenetres(enregistrement, int(brut.size() / 2 * 1000 / FrequenceEnregistrement), [&](const qint16* e, qsizetype n) {
    fenetres.push_back(!Fort(e, n) ? Silence : AmplitudeDuTon(e, n, FrequenceEnregistrement, hz) >= SeuilTon ? Bing : Son);
  });

  // A move: Key4, if heard, in the windows that end before Bing's first one; Bing; then silence.
  std::vector<int> entendus;
  for (size_t t = 0; t < fenetres.size();) {
    while (t < fenetres.size() && fenetres[t] == Silence) ++t;
    if (t == fenetres.size()) break;
    size_t b = t;
    while (b < fenetres.size() && fenetres[b] != Bing) ++b;
    if (b == fenetres.size()) {
      sortie << "FAIL: a sound at " << t << " ms with no Bing after it" << Qt::endl;
      return 1;
    }
    std::optional<size_t> premiere, derniere;
    for (size_t k = t; k + FenetreMs <= b; ++k)
      if (fenetres[k] == Son) derniere = k, premiere = premiere.value_or(k);
    entendus.push_back(premiere ? int(*derniere + FenetreMs - *premiere) : 0);
    for (int calme = 0; b < fenetres.size() && calme < SilenceFinMs; ++b) calme = fenetres[b] == Silence ? calme + 1 : 0;
    t = b;
  }

  int echecs = 0;
  for (size_t n = 0; n < entendus.size(); ++n) {
    const bool bon = entendus[n] > 0;
    sortie << (bon ? "ok:   " : "FAIL: ") << "move " << n + 1 << ": Key4 heard for " << entendus[n] << " ms before Bing"
           << Qt::endl;
    if (!bon) ++echecs;
  }
  if (entendus.size() != static_cast<size_t>(coups)) {
    sortie << "FAIL: " << entendus.size() << " moves heard, " << coups << " played" << Qt::endl;
    return 1;
  }
  return echecs == 0 ? 0 : 1;
}
