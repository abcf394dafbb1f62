/*
 * Draws the window's picture controls and routes their mouse input. ImageBase paints its picture
 * unscaled at its corner; BoutonImage centres its picture, shifts it one pixel while pressed and
 * reports each press and release by button number to its handlers; Ligne sizes itself to the box
 * around its two points and draws between them.
 */
#include "controles.h"

#include <QPainter>

namespace tambri {

void ImageBase::setImage(const QPixmap& image) {
  image_ = image;
  update();
}

void ImageBase::paintEvent(QPaintEvent*) {
  // A null picture paints nothing, so whatever lies behind shows through.
  if (image_.isNull()) return;
  QPainter p(this);
  p.drawPixmap(0, 0, image_);
}

namespace {
int NumeroBouton(Qt::MouseButton b) {
  switch (b) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
  }
}
}  // namespace

BoutonImage::BoutonImage(QWidget* parent, const QPixmap& image) : QPushButton(parent), image_(image) {}

void BoutonImage::paintEvent(QPaintEvent* e) {
  QPushButton::paintEvent(e);
  if (image_.isNull()) return;
  QPainter p(this);
  QRect cible(QPoint(0, 0), image_.size());
  cible.moveCenter(rect().center());
  if (isDown()) cible.translate(1, 1);
  p.drawPixmap(cible.topLeft(), image_);
}

void BoutonImage::mousePressEvent(QMouseEvent* e) {
  const int bouton = NumeroBouton(e->button());
  // Only the left button reaches QPushButton, so only it can focus, press or click the button.
  if (bouton == 1) {
    setFocus(Qt::MouseFocusReason);
    QPushButton::mousePressEvent(e);
  } else
    e->accept();  // keeps the release for this button, even when the pointer has left it
  if (surMouseDown) surMouseDown(bouton);
}

void BoutonImage::mouseReleaseEvent(QMouseEvent* e) {
  const int bouton = NumeroBouton(e->button());
  if (bouton == 1)
    QPushButton::mouseReleaseEvent(e);
  else
    e->accept();
  if (surMouseUp) surMouseUp(bouton);
}

Ligne::Ligne(QWidget* parent, QPoint debut, QPoint fin, QColor couleur)
    : QWidget(parent), couleur_(couleur) {
  // For (10,5) to (40,5) the widened box is at (9,4), 33 x 3, so a flat line still has pixels to
  // paint in.
  const QRect cadre = QRect(debut, fin).normalized().adjusted(-1, -1, 1, 1);
  setGeometry(cadre);
  // The ends are kept relative to the widget's own corner, here (1,1) and (31,1).
  debut_ = debut - cadre.topLeft();
  fin_ = fin - cadre.topLeft();
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Ligne::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setPen(QPen(couleur_, 1));
  p.drawLine(debut_, fin_);
}

}  // namespace tambri
