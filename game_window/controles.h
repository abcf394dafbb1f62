#pragma once
// The kinds of control the game window is built from: images and labels that take a click,
// command buttons that show a picture, and lines.

#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <functional>

namespace tambri {

// Adds the Click event of a window definition's control: the left button pressed and released
// over the control. Without a handler the press goes on to the window, as before.
template <class Base>
class Cliquable : public Base {
 public:
  using Base::Base;
  std::function<void()> surClic;

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    if (!surClic || e->button() != Qt::LeftButton) return Base::mousePressEvent(e);
    presse_ = true;
    e->accept();
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (!surClic || e->button() != Qt::LeftButton || !presse_) return Base::mouseReleaseEvent(e);
    presse_ = false;
    e->accept();
    if (this->rect().contains(e->position().toPoint())) surClic();
  }

 private:
  bool presse_ = false;
};

// An image control: shows its picture unscaled from its top-left corner, clipped to its size,
// and lets what lies behind it show through the picture's transparent parts.
class ImageBase : public QWidget {
 public:
  explicit ImageBase(QWidget* parent) : QWidget(parent) {}
  void setImage(const QPixmap& image);
  const QPixmap& image() const { return image_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QPixmap image_;
};

using Image = Cliquable<ImageBase>;
using Etiquette = Cliquable<QLabel>;

// A command button that shows a picture centred on its face and no caption. It reports the
// mouse button (1 left, 2 right, 4 middle) of every press and release to its handlers; a right
// press is the button's own and never clicks it. Only a left press gives it the keyboard focus
// (its window gives it Tab focus alone, so that the other mouse buttons do not).
class BoutonImage : public QPushButton {
 public:
  BoutonImage(QWidget* parent, const QPixmap& image);
  std::function<void(int bouton)> surMouseDown;
  std::function<void(int bouton)> surMouseUp;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  QPixmap image_;
};

// A line control between two points of its window, in pixels; it takes no mouse input.
class Ligne : public QWidget {
 public:
  Ligne(QWidget* parent, QPoint debut, QPoint fin, QColor couleur);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QPoint debut_, fin_;
  QColor couleur_;
};

}  // namespace tambri
