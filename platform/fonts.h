#pragma once
// The fonts of the window definitions. The program carries its own sans serif (metric-compatible
// with Arial), which stands for both "Arial" and "MS Sans Serif", so the look does not depend on
// the machine.

#include <QFont>
#include <QString>

namespace tambri {

// Loads the bundled fonts into the application; call once after the QApplication exists.
void ChargePolices();

// A font as a window definition names it: face name and size in points (at 96 dpi).
QFont PoliceDefinie(const QString& nom, double points, bool gras = false, bool italique = false,
               bool souligne = false);

}  // namespace tambri
