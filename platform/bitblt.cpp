#include "bitblt.h"

#include <QImage>
#include <QPainter>
#include <QRect>

namespace tambri {

void BitBlt(QImage& destination, int x, int y, int largeur, int hauteur, const QImage& source,
            int xSource, int ySource) {
  // The part of the requested source rectangle that exists in the source picture...
  QRect depuis = QRect(xSource, ySource, largeur, hauteur).intersected(source.rect());
  // ...moved to where it lands, then cut to the destination picture.
  QRect vers = depuis.translated(x - xSource, y - ySource).intersected(destination.rect());
  if (vers.isEmpty()) return;
  depuis = vers.translated(xSource - x, ySource - y);
  QPainter peintre(&destination);
  peintre.setCompositionMode(QPainter::CompositionMode_Source);
  peintre.drawImage(vers.topLeft(), source, depuis);
}

}  // namespace tambri
