#pragma once
// Where the 324 cells of the game window lie, in pixels of the background picture: the game
// window's own cell table, since the hand-drawn grid must run around its cells.

#include <QPoint>
#include <QRect>

namespace tambri::images {

inline constexpr int NbLignes = 18;
inline constexpr int NbColonnes = 18;
inline constexpr int NbCases = NbLignes * NbColonnes;

// Top-left corner of cell k (1..324), in twips.
QPoint CaseTwips(int k);

// Top-left corner of cell k (1..324), in pixels.
QPoint CasePixels(int k);

// Top-left corner of the cell at row r, column c (both from 0), in pixels.
QPoint CasePixels(int r, int c);

// Width of cell k in pixels: cells 1..7 are narrower.
int LargeurCasePixels(int k);
inline constexpr int HauteurCasePixels = 16;

// The 9 x 9 box in which a cross is drawn from a cell's top-left corner: columns 3..11, rows 2..10.
QRect BoiteCroix(int k);

}  // namespace tambri::images
