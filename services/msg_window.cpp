#include "msg_window.h"

#include <QCloseEvent>
#include <QEvent>
#include <QHideEvent>
#include <QIcon>
#include <QPalette>
#include <QPixmap>
#include <QPointer>
#include <memory>

#include "fonts.h"
#include "twips.h"

namespace tambri {

namespace {

std::unique_ptr<Msg>& instance() {
  static std::unique_ptr<Msg> msg;
  return msg;
}
QPointer<QWidget> fenetreJeu;  // forgets a game window that has gone

const QColor JauneClair(255, 255, 224);
const QColor JauneTitre(255, 255, 128);
const QColor Gris(128, 128, 128);
const QColor GrisFonce(64, 64, 64);
const QColor Cyan(0, 255, 255);

// The stored layout in twips: left, top, width, height. The icon store lies below the client area.
struct Place {
  double gauche, haut, largeur, hauteur;
  QRect pixels() const { return RectTwips(gauche, haut, largeur, hauteur); }
};
const Place PlaceFenetre{1950, 2235, 5745, 1800};
const Place PlaceLogo{75, 75, 1095, 555};
const Place PlaceLuMessage{240, 1200, 585, 375};
const Place PlaceTitreMessage{1200, 135, 3615, 240};
const Place PlaceIconinfo{0, 1900, 480, 480};  // the next one 480 to the right of each
const Place PlaceIconMessage{300, 650, 480, 480};
const Place PlaceCONTENU{1200, 615, 3255, 195};
const Place PlaceFormeMes{0, 0, 5655, 1710};
const Place PlaceOmbreMes{120, 165, 5655, 1655};

// The icon store, by index: stop, question mark, exclamation mark, information, handshake, letter.
const std::array<const char*, 6> ImagesIconinfo = {
    ":/message/stop.png",        ":/message/question.png",  ":/message/exclamation.png",
    ":/message/information.png", ":/message/handshake.png", ":/message/letter.png",
};

void Couleur(QWidget* w, QPalette::ColorRole role, const QColor& couleur) {
  QPalette p = w->palette();
  p.setColor(role, couleur);
  w->setPalette(p);
}

QLabel* Image(QWidget* parent, const QString& fichier, const QRect& r) {
  auto* image = new QLabel(parent);
  image->setPixmap(QPixmap(fichier));
  image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  image->setGeometry(r);
  return image;
}

}  // namespace

// The controls are made back to front: shapes, then images and labels, then button and picture box.
// A dialog window: only a dialog carries its owner to an X11 window manager (WM_TRANSIENT_FOR).
Msg::Msg() : QWidget(nullptr, Qt::Dialog | Qt::FramelessWindowHint), MUSIC(new MMControl(this)) {
  setWindowTitle(QStringLiteral("MESSAGE"));
  setWindowModality(Qt::ApplicationModal);  // shown, it holds every other window of the program
  setWindowIcon(QIcon(QStringLiteral(":/message/note_icon.png")));
  setAutoFillBackground(true);
  Couleur(this, QPalette::Window, JauneClair);
  setFont(PoliceDefinie(QStringLiteral("MS Sans Serif"), 8.25, true));
  setGeometry(PlaceFenetre.pixels());
  hauteurTwips_ = PlaceFenetre.hauteur;

  OmbreMes = new Forme(this, GrisFonce, QColor());
  OmbreMes->setGeometry(PlaceOmbreMes.pixels());
  FormeMes = new Forme(this, Gris, Cyan);
  FormeMes->setGeometry(PlaceFormeMes.pixels());

  CONTENU = new QLabel(QStringLiteral("Contenu  de la boite de messages"), this);
  CONTENU->setTextFormat(Qt::PlainText);  // texts come from the readme too: shown as written
  CONTENU->setWordWrap(true);
  CONTENU->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Couleur(CONTENU, QPalette::WindowText, Qt::white);
  CONTENU->setGeometry(PlaceCONTENU.pixels());
  largeurContenuTwips_ = PlaceCONTENU.largeur;

  IconMessage = Image(this, QString::fromLatin1(ImagesIconinfo[1]), PlaceIconMessage.pixels());
  for (size_t i = 0; i < Iconinfo.size(); ++i) {
    Iconinfo[i] = Image(this, QString::fromLatin1(ImagesIconinfo[i]), PlaceIconinfo.pixels().translated(static_cast<int>(i) * PlaceIconinfo.pixels().width(), 0));
    Iconinfo[i]->hide();
  }

  TitreMessage = new QLabel(this);
  TitreMessage->setFont(PoliceDefinie(QStringLiteral("MS Sans Serif"), 9.75, true, false, true));
  TitreMessage->setTextFormat(Qt::PlainText);
  TitreMessage->setWordWrap(true);
  TitreMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Couleur(TitreMessage, QPalette::WindowText, JauneTitre);
  TitreMessage->setGeometry(PlaceTitreMessage.pixels());

  LuMessage = new QPushButton(QStringLiteral("OK"), this);
  LuMessage->setAutoDefault(true);  // Enter presses it too while it has the focus
  LuMessage->setGeometry(PlaceLuMessage.pixels());
  connect(LuMessage, &QPushButton::clicked, this, &Msg::LuMessage_Click);

  Logo = Image(this, QStringLiteral(":/message/maker_logo.png"), PlaceLogo.pixels());
  Logo->setAutoFillBackground(true);
  Couleur(Logo, QPalette::Window, Qt::black);
}

void Msg::Form_Activate() { LuMessage->setFocus(Qt::ActiveWindowFocusReason); }

void Msg::LuMessage_Click() { hide(); }

void Msg::MetHauteurTwips(float twips) {
  hauteurTwips_ = twips;
  resize(width(), TwipsVersPixels(twips));
}

void Msg::MetLargeurTwips(float twips) { resize(TwipsVersPixels(twips), height()); }

void Msg::MetLargeurContenuTwips(float twips) {
  largeurContenuTwips_ = twips;
  CONTENU->resize(TwipsVersPixels(twips), CONTENU->height());
  AjusteHauteurContenu();
}

float Msg::HauteurContenuTwips() const { return static_cast<float>(PixelsVersTwips(CONTENU->height())); }

void Msg::MetTexteContenu(const QString& texte) {
  QString lignes = texte;
  CONTENU->setText(lignes.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  AjusteHauteurContenu();
}

// An auto-sized label with word wrap keeps its width and takes the height of its wrapped text.
void Msg::AjusteHauteurContenu() { CONTENU->resize(CONTENU->width(), CONTENU->heightForWidth(CONTENU->width())); }

void Msg::changeEvent(QEvent* evenement) {
  QWidget::changeEvent(evenement);
  if (evenement->type() == QEvent::ActivationChange && isActiveWindow()) Form_Activate();
}

// Only OK ends a display: the window has no close box, and a close asked by the window system
// (a key of the window manager) is refused.
void Msg::closeEvent(QCloseEvent* evenement) { evenement->ignore(); }

void Msg::hideEvent(QHideEvent* evenement) {
  QWidget::hideEvent(evenement);
  if (!evenement->spontaneous()) emit Masquee();
}

bool MsgCharge() { return instance() != nullptr; }

Msg& MSG() {
  if (!instance()) instance() = std::make_unique<Msg>();
  return *instance();
}

void DefinitFenetreJeu(QWidget* jeu) { fenetreJeu = jeu; }
QWidget* FenetreJeu() { return fenetreJeu; }

}  // namespace tambri
