#pragma once
// The game window's background: a page of squared paper in a spiral notebook on a wooden desk.

#include <QImage>
#include <QPainter>

namespace tambri::images {

// The whole picture, 459 x 502, opaque.
QImage DessineFond();

// Its parts, in the order they are laid down.
void DessineBois(QImage& image);     // the desk, over the whole picture
void DessinePage(QPainter& p);       // the sheet with its shadow
void DessineReglure(QPainter& p);    // the ruling, inside and outside the frame
void DessineCadre(QPainter& p);      // the frame around the playing grid
void DessineTitre(QPainter& p);      // the handwritten name at the top
void DessineSpirale(QPainter& p);    // the rings down the left edge of the page

}  // namespace tambri::images
