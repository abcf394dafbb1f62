/*
 * Finds sections by matching id="contexte-N" with a regular expression compiled once.
 * SectionExiste rescans the whole text on each call.
 */
#include "help_sections.h"

#include <QRegularExpression>

namespace tambri::aide {

namespace {

const QRegularExpression& MotifSection() {
  // Takes an optional minus sign and digits. A number too large for qint32 fails toInt and is
  // dropped.
  static const QRegularExpression motif(QStringLiteral(R"re(\bid\s*=\s*"contexte-(-?\d+)")re"));
  return motif;
}

}  // namespace

QString AncreContexte(qint32 contexte) { return QStringLiteral("contexte-") + QString::number(contexte); }

QList<qint32> ContextesDuFichier(const QString& html) {
  QList<qint32> contextes;
  for (const auto& trouve : MotifSection().globalMatch(html)) {
    bool ok = false;
    const qint32 n = trouve.captured(1).toInt(&ok);
    if (ok) contextes.append(n);
  }
  return contextes;
}

bool SectionExiste(const QString& html, qint32 contexte) {
  return ContextesDuFichier(html).contains(contexte);
}

}  // namespace tambri::aide
