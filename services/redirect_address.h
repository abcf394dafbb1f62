#pragma once
// The maker's redirect page, opened one time in six when the game closes and by the catalogue's
// invitation. The one place that names the maker's web server.

#include <QString>

namespace tambri {

inline const QString AdresseRedirection = QStringLiteral("http://www.volutrem.example/redir001.htm");

}  // namespace tambri
