#include <QFile>

#include "init.h"
#include "platform.h"
#include "readme_decoding.h"
#include "regular_file.h"

namespace tambri::INIT {

namespace {

const QString NomLisezmoi = QStringLiteral("lisezmoi.txt");

// Beeps, says why, and ends the process before any window exists.
void Arrete(bool fichierManquant) {
  plateforme().Beep();
  if (fichierManquant)
    plateforme().MsgBox(nullptr,
        QStringLiteral("Ce fichier est manquant; veuillez procéder à une ré-installation du programme."),
        IconeExclamation, NomLisezmoi);
  else
    plateforme().MsgBox(nullptr, QStringLiteral("Problème sur le disque dur. Le programme est arrété."), IconeExclamation,
                        QStringLiteral("ERREUR"));
  plateforme().FinProcessus();
}

}  // namespace

void LitLisezmoi() {
  RetourLigne = QStringLiteral("\r\n");

  // The name carries no folder: the readme is looked up in the current folder. A named pipe, a
  // socket, a device or a folder is refused before anything reads from it; a link is followed, and
  // a link to nothing is a missing file.
  QFile fichier;
  const Ouverture ouverture = OuvreFichierRegulier(NomLisezmoi, fichier);
  if (ouverture != Ouverture::Ouvert) return Arrete(ouverture == Ouverture::Manquant);
  // More than the first ten lines may hold is never read.
  const QByteArray octets = fichier.read(static_cast<qint64>(TailleMaxDixLignes) + 1);
  const bool erreurLecture = fichier.error() != QFileDevice::NoError;
  fichier.close();
  if (erreurLecture) return Arrete(false);

  const LisezmoiDecode decode = DecodeLisezmoi(std::string_view(octets.constData(), static_cast<std::size_t>(octets.size())));
  if (decode.etat != EtatLisezmoi::Lu) return Arrete(false);
  for (std::size_t n = 0; n < decode.lignes.size(); ++n)
    Lignes[n + 1] = QString::fromUtf8(decode.lignes[n].data(), static_cast<qsizetype>(decode.lignes[n].size()));

  Coordonnees = Lignes[1] + RetourLigne + Lignes[2] + RetourLigne + Lignes[3] + RetourLigne + Lignes[4];
  AdresseWeb = Lignes[7];
  Version = Lignes[10];
}

}  // namespace tambri::INIT
