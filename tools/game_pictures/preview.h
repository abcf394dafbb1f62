#pragma once
// A picture for the eye, not for the program: the background with a cross in every cell and the
// window's buttons, face and counters in their places, beside the small pictures enlarged.

#include <QImage>

namespace tambri::images {

QImage ComposeApercu();

}  // namespace tambri::images
