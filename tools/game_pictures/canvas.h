#pragma once
// A transparent picture with an antialiased painter on it: the start of every small picture.

#include <QImage>
#include <QPainter>

namespace tambri::images {

class Toile {
 public:
  Toile(int largeur, int hauteur) : image_(largeur, hauteur, QImage::Format_ARGB32) {
    image_.fill(Qt::transparent);
    peintre_.begin(&image_);
    peintre_.setRenderHint(QPainter::Antialiasing, true);
  }
  QPainter& p() { return peintre_; }
  QImage Termine() {
    peintre_.end();
    return image_;
  }

 private:
  QImage image_;
  QPainter peintre_;
};

}  // namespace tambri::images
