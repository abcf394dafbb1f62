#include "window_centring.h"

#include <QWidget>

#include "init.h"
#include "platform.h"
#include "twips.h"

namespace tambri {

void PlaceAuCentre(QSizeF ecranTwips, QSizeF fenetreTwips, const std::function<void(float)>& metHaut,
                   const std::function<void(float)>& metGauche) {
  metHaut(static_cast<float>((ecranTwips.height() - fenetreTwips.height()) / 2.0));
  metGauche(static_cast<float>((ecranTwips.width() - fenetreTwips.width()) / 2.0));
}

namespace INIT {

void CentreFenetre(QWidget& Fenetre) {
  // The outer size, frame included once the window system has framed the window; before the
  // first show the frame is not known yet and the client size stands for it.
  const QSize exterieur = Fenetre.frameGeometry().size();
  PlaceAuCentre(
      plateforme().TailleEcranTwips(),
      QSizeF(PixelsVersTwips(exterieur.width()), PixelsVersTwips(exterieur.height())),
      [&Fenetre](float haut) { Fenetre.move(Fenetre.x(), TwipsVersPixels(haut)); },
      [&Fenetre](float gauche) { Fenetre.move(TwipsVersPixels(gauche), Fenetre.y()); });
}

}  // namespace INIT

}  // namespace tambri
