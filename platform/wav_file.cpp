#include "wav_file.h"

#include <QtEndian>

namespace tambri {

namespace {

quint32 Lit32(const QByteArray& f, qsizetype i) { return qFromLittleEndian<quint32>(f.constData() + i); }
quint16 Lit16(const QByteArray& f, qsizetype i) { return qFromLittleEndian<quint16>(f.constData() + i); }

}  // namespace

std::optional<SonPcm> LitWav(const QByteArray& f) {
  if (f.size() < 12 || !f.startsWith("RIFF") || f.mid(8, 4) != "WAVE") return std::nullopt;
  SonPcm son;
  bool formatLu = false;
  // Chunks follow one another: an id, a 32-bit size, the body, padded to an even length.
  for (qsizetype i = 12; i + 8 <= f.size();) {
    const QByteArray id = f.mid(i, 4);
    const qsizetype taille = Lit32(f, i + 4);
    const qsizetype corps = i + 8;
    if (taille > f.size() - corps) return std::nullopt;
    if (id == "fmt ") {
      if (taille < 16 || Lit16(f, corps) != 1 || Lit16(f, corps + 14) != 16) return std::nullopt;
      son.canaux = Lit16(f, corps + 2);
      son.frequence = static_cast<int>(Lit32(f, corps + 4));
      if (son.canaux < 1 || son.canaux > 2 || son.frequence < 1000 || son.frequence > 192000) return std::nullopt;
      formatLu = true;
    } else if (id == "data") {
      if (!formatLu) return std::nullopt;
      const qsizetype trame = 2 * son.canaux;
      son.donnees = f.mid(corps, taille - taille % trame);
      return son;
    }
    i = corps + taille + (taille % 2);
  }
  return std::nullopt;
}

}  // namespace tambri
