#pragma once
// Text that reads on a background the program fixes. The system's text colours follow the
// desktop's colour scheme: a dark scheme makes them near-white, which cannot be read on the light
// grey or light cyan that a window definition gives its controls. Text and what it is drawn on
// therefore come from one place: the fixed background, and the system's text colour only where it
// reads on it.

#include <QColor>
#include <QPalette>

namespace tambri {

// The least contrast at which text reads: 4.5 to 1.
inline constexpr double ContrasteLisible = 4.5;

// The contrast ratio of two colours, as WCAG 2 defines it: from 1 (the same) to 21 (black and white).
double RapportContraste(const QColor& a, const QColor& b);

// The colour of text drawn on `fond`: `texte` when it reads there, otherwise black or white,
// whichever contrasts more.
QColor TexteLisible(const QColor& texte, const QColor& fond);

// Gives `palette` the fixed background `fond` in the role `roleFond`, and in the role `roleTexte`
// the system's colour for it where that reads on `fond`. Disabled text is left to the window: it
// is meant to look faint.
void FixeFond(QPalette& palette, QPalette::ColorRole roleFond, const QColor& fond, QPalette::ColorRole roleTexte);

}  // namespace tambri
