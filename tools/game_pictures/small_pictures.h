#pragma once
// The small pictures of the game window: the two cell marks, the six mood faces, the window's icon
// and the five button pictures. All but the icon are transparent around their drawing.

#include <QColor>
#include <QImage>

namespace tambri::images {

inline const QColor RougeCroix(214, 0, 0);
inline const QColor BleuCroix(0, 0, 214);

QImage DessineCroix(const QColor& couleur);  // 32 x 32, the X in columns 3..11, rows 2..10
QImage DessineFace(int humeur);              // 32 x 32, 0 angry .. 5 laughing
QImage DessineIcone();                       // 32 x 32, opaque

QImage DessineBoutonVolupub();   // 32 x 32
QImage DessineBoutonAide();      // 32 x 32
QImage DessineBoutonIdentite();  // 48 x 48
QImage DessineBoutonWeb();       // 32 x 32
QImage DessineBoutonFin();       // 32 x 32

}  // namespace tambri::images
