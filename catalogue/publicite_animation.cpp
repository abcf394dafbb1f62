// The catalogue's animated header: the maker's name drops into its box, overshoots and bounces
// back, then three bars slide in from the left, one under the other.

#include <QScopedValueRollback>
#include <QTimer>
#include <exception>

#include "bitblt.h"
#include "graphical_button.h"
#include "init.h"
#include "picture_box.h"
#include "platform.h"
#include "publicite.h"
#include "publicite_layout.h"
#include "twips.h"

namespace tambri {

namespace {

// Where each bar's first frame puts its left end: bar 3 starts one full length left of its box.
constexpr std::array<int16_t, 4> DepartBarre{0, -210, -190, -170};

}  // namespace

void Publicite::ConstruitEntete() {
  const QColor gris = QColor::fromRgb(publicite::Fond);
  const auto boite = [&](const QString& nom, int bordure) {
    auto* b = new BoiteImage(this, gris, bordure);
    const auto& d = publicite::Controle(nom.toStdString());
    b->setGeometry(RectTwips(d.gauche, d.haut, d.largeur, d.hauteur));
    return b;
  };
  ImageTitre = boite(QStringLiteral("ImageTitre"), 0);
  for (int i = 1; i <= 3; ++i) {
    ImageBarre[i] = boite(QStringLiteral("ImageBarre(%1)").arg(i), 0);
    ImageBarre[i]->hide();
  }
  ImageSource[0] = boite(QStringLiteral("ImageSource(0)"), 1);
  ImageSource[0]->setPicture(QImage(QStringLiteral(":/catalogue/titre.png")));
  for (int i = 1; i <= 3; ++i) {
    ImageSource[i] = boite(QStringLiteral("ImageSource(%1)").arg(i), 1);
    ImageSource[i]->setPicture(QImage(QStringLiteral(":/catalogue/barre%1.png").arg(i)));
  }

  // Precise timers: a coarse one may fall due up to 5% early or late (0.75 s of the 15 s).
  AnimeTitre = new QTimer(this);
  AnimeTitre->setTimerType(Qt::PreciseTimer);
  AnimeTitre->setInterval(400);
  connect(AnimeTitre, &QTimer::timeout, this, &Publicite::AnimeTitre_Timer);
  AnimeTitre->start();
  AnimationPermanente = new QTimer(this);
  AnimationPermanente->setTimerType(Qt::PreciseTimer);
  AnimationPermanente->setInterval(15000);
  connect(AnimationPermanente, &QTimer::timeout, this, &Publicite::AnimationPermanente_Timer);
}

// Every frame yields to the event loop, where either timer may fall due: such a tick must not
// start a run inside the run, so both handlers drop it.
void Publicite::AnimeTitre_Timer() {
  if (animationEnCours_) return;
  AnimeBandeau();
  AnimationPermanente->start();
  AnimeTitre->stop();
}

void Publicite::AnimationPermanente_Timer() {
  if (animationEnCours_) return;
  AnimeBandeau();
}

void Publicite::DessineImage(BoiteImage& cible, const BoiteImage& source, int dx, int dy) {
  plateforme().DoEvents();
  cible.Cls();
  const QSize taille = source.Picture().size();
  BitBlt(cible.Image(), dx, dy, taille.width(), taille.height(), source.Image(), 0, 0);
  cible.Refresh();
  plateforme().Sleep(40);
}

void Publicite::AnimeBandeau() {
  const QScopedValueRollback<bool> enCours(animationEnCours_, true);
  RetourJeu->setEnabled(false);
  for (int i = 1; i <= 3; ++i) {
    ImageBarre[i]->Cls();
    ImageBarre[i]->Refresh();
    ImageBarre[i]->hide();
  }
  // The trap covers every frame, the sounds and the final enabling: a failure of a box, of the
  // platform's yield or pause, or of the sound player.
  try {
    for (int16_t dy = -40; dy <= 40; dy += 2) DessineImage(*ImageTitre, *ImageSource[0], 5, dy);
    INIT::JoueSon(QStringLiteral("Key4"));
    for (int16_t dy = 40; dy >= 20; dy -= 5) DessineImage(*ImageTitre, *ImageSource[0], 5, dy);
    for (int16_t i = 1; i <= 3; ++i) {
      ImageBarre[i]->show();
      for (int16_t dx = DepartBarre[i]; dx <= 10; dx += 10) DessineImage(*ImageBarre[i], *ImageSource[i], dx, 0);
      INIT::JoueSon(QStringLiteral("Toc"));
    }
    RetourJeu->setEnabled(true);
  } catch (const std::exception&) {
    // The header stays as the failure left it; the timers stop and "Quitte" works again.
    AnimationPermanente->stop();
    AnimeTitre->stop();
    RetourJeu->setEnabled(true);
  }
}

}  // namespace tambri
