#pragma once
// The sixteen colours every picture of the message window is drawn with.

#include <QColor>
#include <QImage>
#include <array>

namespace tambri::images {

inline const QColor Noir(0, 0, 0), Blanc(255, 255, 255), Argent(192, 192, 192), Gris(128, 128, 128),
    GrisFonce(64, 64, 64), Rouge(255, 0, 0), RougeFonce(128, 0, 0), Jaune(255, 255, 0), Bleu(0, 0, 255),
    BleuMarine(0, 0, 128), Cyan(0, 255, 255), BleuCanard(0, 128, 128), Peau(255, 204, 153),
    Brun(128, 64, 0), Vert(0, 128, 0), JaunePaille(255, 255, 128);

inline const std::array<QColor, 16> Palette = {Noir, Blanc, Argent,    Gris,       GrisFonce, Rouge, RougeFonce, Jaune,
                                               Bleu, BleuMarine, Cyan, BleuCanard, Peau,      Brun,  Vert,       JaunePaille};

// A picture of the given size, fully transparent.
QImage ImageVide(int largeur, int hauteur);
// The picture with every opaque pixel moved to its nearest colour of the palette and every other
// pixel made fully transparent.
QImage RameneALaPalette(const QImage& image);
// True when the picture uses nothing but the palette and full transparency.
bool NUtiliseQueLaPalette(const QImage& image);

}  // namespace tambri::images
