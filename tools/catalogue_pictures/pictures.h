#pragma once
// The pictures of the catalogue window, drawn from their descriptions.

#include <QImage>

namespace pictures {

// The maker's name in black lettering on a transparent ground, 212 x 45.
QImage Titre();
// Bar k (1..3): two bright rows over two dark rows with a light-grey pixel at each dark end.
QImage Barre(int k);
// The "Quitte" button: a black arrow pointing left with a grey shadow, 32 x 32.
QImage FlecheRetour();
// Title k's button icon: 32 x 32, title 3's 34 x 35.
QImage Icone(int k);
// Title k's screenshot, 300 x 220, 24-bit.
QImage Ecran(int k);

}  // namespace pictures
