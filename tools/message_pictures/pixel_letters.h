#pragma once
// Letters and signs five pixels wide and seven high, stamped pixel by pixel, so the small
// pictures come out the same on every machine whatever fonts it has.

#include <QColor>
#include <QImage>
#include <QString>

namespace tambri::images {

// Stamps one character (S T O P N E ? ! i) with its top-left corner at (x, y), each pixel as a
// square of echelle x echelle.
void Caractere(QImage& image, char c, int x, int y, int echelle, const QColor& couleur);
// Stamps a word, one blank pixel column between letters; returns its width.
int Mot(QImage& image, const QString& mot, int x, int y, const QColor& couleur);
// The width of a word as Mot stamps it.
int LargeurMot(const QString& mot);

}  // namespace tambri::images
