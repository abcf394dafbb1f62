#pragma once
// The picture files of the game window, under the names the window loads them by.

#include <QImage>
#include <QSize>
#include <QString>
#include <functional>
#include <vector>

namespace tambri::images {

struct FichierImage {
  QString nom;
  QSize taille;
  bool transparente;
  std::function<QImage()> dessine;
};

const std::vector<FichierImage>& FichiersImages();

}  // namespace tambri::images
