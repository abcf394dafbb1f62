#include "publicite.h"

#include <QCloseEvent>
#include <QLabel>
#include <QTimer>

#include "catalogue_content.h"
#include "clickable_label.h"
#include "fonts.h"
#include "graphical_button.h"
#include "init.h"
#include "picture_box.h"
#include "platform.h"
#include "publicite_layout.h"
#include "readable_text.h"
#include "redirect_address.h"
#include "threed_controls.h"
#include "twips.h"
#include "window_owner.h"

namespace tambri {

namespace {

QString NomIndexe(const char* nom, int index) { return QStringLiteral("%1(%2)").arg(QLatin1String(nom)).arg(index); }

const publicite::Definition& Def(const QString& nom) { return publicite::Controle(nom.toStdString()); }

// Puts a control where its definition says, with its font and colours. origine: where the
// container's inner area starts.
void Place(QWidget& controle, const publicite::Definition& d, QPoint origine = {}) {
  controle.setGeometry(RectTwips(d.gauche, d.haut, d.largeur, d.hauteur).translated(origine));
  if (d.police) controle.setFont(PoliceDefinie(QString::fromLatin1(d.police), d.points, d.gras));
  QPalette couleurs = controle.palette();
  if (d.texte) {
    couleurs.setColor(QPalette::WindowText, QColor::fromRgb(*d.texte));
    couleurs.setColor(QPalette::ButtonText, QColor::fromRgb(*d.texte));
  }
  if (d.fond) {
    couleurs.setColor(QPalette::Window, QColor::fromRgb(*d.fond));
    controle.setAutoFillBackground(true);
  }
  controle.setPalette(couleurs);
}

QString Caption(const publicite::Definition& d) { return d.caption ? QString::fromUtf8(d.caption) : QString(); }

// A label with a transparent background whose text wraps at word boundaries.
QLabel* LabelTransparent(QLabel* label, const publicite::Definition& d, QPoint origine = {}) {
  label->setText(Caption(d));
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Place(*label, d, origine);
  return label;
}

}  // namespace

// A title bar and nothing else: Qt then asks the window manager (Motif hints) for moving alone,
// with no close and no minimise, which would do nothing or leave the game window blocked.
Publicite::Publicite() : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setWindowTitle(QString::fromLatin1(publicite::Caption));
  setFixedSize(TwipsVersPixels(publicite::LargeurTwips), TwipsVersPixels(publicite::HauteurTwips));
  setFont(PoliceDefinie(QStringLiteral("MS Sans Serif"), 8.25, true));
  // The grey background is the window's own; the texts on it keep the system's colours where
  // they read on the grey.
  QPalette couleurs = palette();
  const QColor gris = QColor::fromRgb(publicite::Fond);
  FixeFond(couleurs, QPalette::Window, gris, QPalette::WindowText);
  FixeFond(couleurs, QPalette::Button, gris, QPalette::ButtonText);
  // A disabled button ("Quitte" during the animation) greys its caption.
  couleurs.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(128, 128, 128));
  setPalette(couleurs);
  setAutoFillBackground(true);

  ConstruitEntete();
  ConstruitControles();
  Form_Load();
}

void Publicite::ConstruitControles() {
  const auto& titres = Catalogue();

  RetourJeu = new BoutonGraphique(this, Caption(Def(QStringLiteral("RetourJeu"))), QImage(QStringLiteral(":/catalogue/retour.png")));
  Place(*RetourJeu, Def(QStringLiteral("RetourJeu")));
  connect(RetourJeu, &QPushButton::clicked, this, &Publicite::RetourJeu_Click);

  // Created in rising order, so a higher index lies on top where neighbours overlap.
  for (int k = 1; k <= 5; ++k) {
    const TitreCatalogue& titre = titres.at(static_cast<size_t>(k - 1));
    ButtonSoft[k] = new BoutonGraphique(this, titre.nomCourt, QImage(titre.icone));
    Place(*ButtonSoft[k], Def(NomIndexe("ButtonSoft", k)));
    connect(ButtonSoft[k], &QPushButton::clicked, this, [this, k] { ButtonSoft_Click(static_cast<int16_t>(k)); });
  }

  BoutonInternet = new QPushButton(Caption(Def(QStringLiteral("BoutonInternet"))), this);
  Place(*BoutonInternet, Def(QStringLiteral("BoutonInternet")));
  connect(BoutonInternet, &QPushButton::clicked, this, &Publicite::BoutonInternet_Click);

  const auto& defImage = Def(QStringLiteral("ImageSoft"));
  ImageSoft = new BoiteImage(this, QColor::fromRgb(*defImage.fond), 1);
  Place(*ImageSoft, defImage);
  Appuyer = new LabelCliquable(ImageSoft);
  LabelTransparent(Appuyer, Def(QStringLiteral("Appuyer")), ImageSoft->OrigineInterieure());
  connect(Appuyer, &LabelCliquable::clicked, this, &Publicite::Appuyer_Click);

  Panel3D1 = new Panneau3D(this, Caption(Def(QStringLiteral("Panel3D1"))));
  Place(*Panel3D1, Def(QStringLiteral("Panel3D1")));
  Descript = LabelTransparent(new QLabel(Panel3D1), Def(QStringLiteral("Descript")));

  CadreTitre = new Cadre3D(this, Caption(Def(QStringLiteral("CadreTitre"))));
  Place(*CadreTitre, Def(QStringLiteral("CadreTitre")));
  for (int i = 0; i < 8; ++i) {
    const auto& d = Def(NomIndexe("Champ", i));
    Champ[i] = new QLabel(Caption(d), CadreTitre);
    Champ[i]->setTextFormat(Qt::PlainText);
    Champ[i]->setFrameStyle(QFrame::Box | QFrame::Plain);
    Champ[i]->setLineWidth(1);
    Champ[i]->setIndent(0);
    Champ[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Place(*Champ[i], d);
  }

  // The stores are kept out of sight.
  for (int k = 1; k <= 5; ++k) {
    const TitreCatalogue& titre = titres.at(static_cast<size_t>(k - 1));
    TEXTE[k] = new QLabel(titre.description, this);
    TEXTE[k]->hide();
    ImaStock[k] = QImage(titre.ecran);
  }
}

void Publicite::Form_Load() {
  Appuyer->setVisible(true);
  INIT::CentreFenetre(*this);
  const auto& titres = Catalogue();
  for (int k = 1; k <= 5; ++k) FicheSoft[k] = titres.at(static_cast<size_t>(k - 1)).fiche;
}

void Publicite::ButtonSoft_Click(int16_t Index) {
  Appuyer->hide();
  INIT::JoueSon(QStringLiteral("Key4"));
  Descript->setText(TEXTE[Index]->text());
  Descript->repaint();
  CadreTitre->setCaption(FicheSoft[Index][8]);
  for (int i = 0; i <= 7; ++i) Champ[i]->setText(FicheSoft[Index][i]);
  CadreTitre->repaint();
  // Drawn at its natural size from the top-left corner: the box clips the right and bottom strips.
  ImageSoft->setPicture(ImaStock[Index]);
  ImageSoft->repaint();
}

void Publicite::Appuyer_Click() {
  INIT::JoueSon(QStringLiteral("Key4"));
  plateforme().ShellExecute(this, AdresseRedirection);
}

void Publicite::BoutonInternet_Click() {
  INIT::JoueSon(QStringLiteral("Key4"));
  plateforme().ShellExecute(this, INIT::AdresseWeb);
}

void Publicite::RetourJeu_Click() {
  // Unloading: the timers end with the window.
  AnimeTitre->stop();
  AnimationPermanente->stop();
  done(0);
}

void Publicite::closeEvent(QCloseEvent* evenement) { evenement->ignore(); }

void AffichePublicite(QWidget& appelante) {
  Publicite fenetre;
  fenetre.setWindowModality(Qt::ApplicationModal);
  // The catalogue belongs to the window it was opened from, so that minimising one minimises both
  // and restoring the game window brings the catalogue back: a modal catalogue never hides alone
  // behind a game window that takes no input.
  RattacheAFenetre(fenetre, &appelante);
  fenetre.exec();
}

}  // namespace tambri
