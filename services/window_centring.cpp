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

namespace {

// Places the window so that its frame, cadre around the client area, is centred on the screen.
// setGeometry places the client area itself (whatever Qt knows of the frame), which the window
// manager then leaves where it is.
void CentreParSonCadre(QWidget& Fenetre, QMargins cadre) {
  const QRectF ecran = plateforme().EcranTwips();
  const QSize exterieur = Fenetre.size().grownBy(cadre);
  const auto place = [&Fenetre](int gauche, int haut) {
    Fenetre.setGeometry(QRect(QPoint(gauche, haut), Fenetre.size()));
  };
  PlaceAuCentre(
      ecran.size(), QSizeF(PixelsVersTwips(exterieur.width()), PixelsVersTwips(exterieur.height())),
      [&](float haut) { place(Fenetre.geometry().x(), TwipsVersPixels(ecran.top() + haut) + cadre.top()); },
      [&](float gauche) { place(TwipsVersPixels(ecran.left() + gauche) + cadre.left(), Fenetre.geometry().y()); });
}

}  // namespace

namespace INIT {

void CentreFenetre(QWidget& Fenetre) {
  // The edges placed are the frame's, which the window manager tells before the window is shown.
  // Where it tells none, or one without the title bar it then draws, the window is centred again
  // by the real frame as soon as that is drawn.
  const QMargins cadre = plateforme().CadreFenetre(Fenetre);
  CentreParSonCadre(Fenetre, cadre);
  plateforme().SuitCadreReel(Fenetre, cadre, [&Fenetre](QMargins reel) { CentreParSonCadre(Fenetre, reel); });
}

}  // namespace INIT

}  // namespace tambri
