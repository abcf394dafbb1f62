/*
 * Builds the about box's text from INIT's version and contact lines. The version is reshaped to at
 * most two decimals before it is placed.
 */
#include "texte_apropos.h"

#include <QStringList>
#include <cmath>

#include "init.h"

namespace tambri {

QString FormateVersion(const QString& version) {
  QString texte = version.trimmed();
  texte.replace(QLatin1Char(','), QLatin1Char('.'));
  bool ok = false;
  const double nombre = texte.toDouble(&ok);
  // A text that does not parse comes back untrimmed, as it was given.
  if (!ok || !std::isfinite(nombre)) return version;

  // For example, "1,50" reads as 1.5, formats to "1.50", and loses its zero to become "1.5".
  // "-0.004" becomes "-0.00", then "-0.", then "-0", and finally "0". "0.25" loses its leading
  // zero to become ".25".
  QString s = QString::number(nombre, 'f', 2);
  while (s.endsWith(QLatin1Char('0'))) s.chop(1);
  if (s.endsWith(QLatin1Char('.'))) s.chop(1);
  if (s == QLatin1String("-0")) s = QStringLiteral("0");
  if (s.startsWith(QLatin1String("0.")))
    s.remove(0, 1);
  else if (s.startsWith(QLatin1String("-0.")))
    s.remove(1, 1);
  return s;
}

QString TexteAPropos() {
  const QStringList lignes = {
      QStringLiteral("TAMBRI FREEWARE"),
      QStringLiteral("Version  V") + FormateVersion(INIT::Version),
      QString(),
      QStringLiteral("Concepteur :"),
      QString(),
      INIT::Coordonnees,  // four lines
      QString(),
      QString(),
      QStringLiteral("Un programme de VOLUTREM"),
  };
  return lignes.join(INIT::RetourLigne);
}

}  // namespace tambri
