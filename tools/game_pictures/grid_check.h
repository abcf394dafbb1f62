#pragma once
// Checks that the pictures fit the game window: every cross must fall inside its square of the
// ruling, untouched by any line, and every file must have its size and transparency.

#include <QImage>
#include <QString>
#include <QStringList>

namespace tambri::images {

// One line per fault of the background's ruling; empty when every cell's cross box is clear of
// ink and has a ruling line close by on each of its four sides.
QStringList VerifieQuadrillage(const QImage& fond);

// One line per fault of the picture files in a folder (missing file, wrong size, transparency,
// ink outside a cross's box), the ruling check of fond.png included.
QStringList VerifieDossier(const QString& dossier);

}  // namespace tambri::images
