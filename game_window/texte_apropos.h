#pragma once
// The about box's text: the program's name, its version, the designer's contact block and the
// maker's credit line.

#include <QString>

namespace tambri {

// The version text with the pattern "#.##": at most two decimals, trailing zeros dropped, no
// decimal point for a whole number, no leading zero below 1. '.' and ',' both read as the decimal
// separator, whatever the locale; a text that is not a number comes back as it stands.
QString FormateVersion(const QString& version);

// Twelve lines joined by RetourLigne.
QString TexteAPropos();

}  // namespace tambri
