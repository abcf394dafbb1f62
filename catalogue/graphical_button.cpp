/*
 * Draws a push button as the style's bevel with a picture centred above a word-wrapped caption.
 * The constructor only stores the picture; each paint measures the caption and centres picture and
 * text together.
 */
#include "graphical_button.h"

#include <QIcon>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace tambri {

BoutonGraphique::BoutonGraphique(QWidget* parent, const QString& caption, const QImage& picture)
    : QPushButton(caption, parent), picture_(picture) {}

void BoutonGraphique::paintEvent(QPaintEvent*) {
  QStylePainter peintre(this);
  QStyleOptionButton option;
  // The option is emptied of text and icon so the style draws the bevel alone; otherwise the
  // caption would appear twice.
  initStyleOption(&option);
  option.text.clear();
  option.icon = QIcon();
  peintre.drawControl(QStyle::CE_PushButtonBevel, option);

  const int marge = 4;
  const int drapeaux = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
  // The caption's wrapped height is measured within the width less a 4-pixel margin on each side.
  const QRect texte = fontMetrics().boundingRect(QRect(0, 0, width() - 2 * marge, height()), drapeaux, text());
  const int ecart = picture_.isNull() ? 0 : 2;
  const int total = picture_.height() + ecart + texte.height();
  // Picture and caption together are centred; a pressed button shifts them by a pixel.
  const int decalage = isDown() ? 1 : 0;
  // For a height of 73, a 32-pixel picture, a 2-pixel gap and 26 pixels of text, total is 60 and y
  // is 6, or 7 when pressed.
  int y = (height() - total) / 2 + decalage;
  if (!picture_.isNull()) {
    // Passing through QIcon greys the picture when the button is disabled.
    const QPixmap image = QIcon(QPixmap::fromImage(picture_))
                              .pixmap(picture_.size(), isEnabled() ? QIcon::Normal : QIcon::Disabled);
    peintre.drawPixmap((width() - picture_.width()) / 2 + decalage, y, image);
    y += picture_.height() + ecart;
  }
  peintre.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
  peintre.drawText(QRect(marge + decalage, y, width() - 2 * marge, texte.height()), drapeaux, text());
}

}  // namespace tambri
