#pragma once
// The platform's rectangle copy between two pictures: an opaque copy, clipped to both pictures.

class QImage;

namespace tambri {

// Copies the largeur x hauteur rectangle of source whose top-left corner is (xSource, ySource)
// into destination with its top-left corner at (x, y). Pixels that would fall outside either
// picture are skipped; the copied pixels replace the destination's, ground included.
void BitBlt(QImage& destination, int x, int y, int largeur, int hauteur, const QImage& source,
            int xSource, int ySource);

}  // namespace tambri
