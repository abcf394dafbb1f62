#include "fonts.h"

#include <QFontDatabase>
#include <cmath>

namespace tambri {

namespace {
// Metric-compatible with Arial; also stands in for "MS Sans Serif".
const QString FamilleSansSerif = QStringLiteral("Liberation Sans");
}  // namespace

void ChargePolices() {
  for (const char* nom : {"Regular", "Bold", "Italic", "BoldItalic"})
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/LiberationSans-%1.ttf").arg(QLatin1String(nom)));
}

QFont PoliceDefinie(const QString& /*nom*/, double points, bool gras, bool italique, bool souligne) {
  QFont police(FamilleSansSerif);
  // Window definitions give points at 96 dots per inch.
  police.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
  police.setBold(gras);
  police.setItalic(italique);
  police.setUnderline(souligne);
  police.setHintingPreference(QFont::PreferNoHinting);
  return police;
}

}  // namespace tambri
