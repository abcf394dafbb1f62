#pragma once
// The shared module of the program: the readme strings, the end-of-game remarks, and the
// start-up, readme, centring and sound procedures that every window uses.

#include <QString>
#include <array>
#include <functional>

class QWidget;

namespace tambri::INIT {

inline QString RetourLigne;                 // carriage return, line feed
inline std::array<QString, 11> Lignes;      // readme lines 1..10 (element 0 unused)
inline QString Coordonnees;                 // lines 1 to 4 joined by RetourLigne
inline QString AdresseWeb;                  // line 7
inline QString Version;                     // line 10
inline std::array<QString, 48> MessageFin;  // 0..26 compliments, 27..47 taunts

// Reads "lisezmoi.txt" from the current folder; on failure beeps, says why and ends the process.
void LitLisezmoi();
// Fills MessageFin.
void RemplitMessages();
// Places the window, frame and title bar included, in the middle of the full screen (top edge
// first, then left edge). Called before the window is first shown.
void CentreFenetre(QWidget& Fenetre);
// Plays Nom + ".wav" from the current folder through the message window's multimedia control.
void JoueSon(const QString& Nom);
// The start-up procedure: readme, remarks, then MontreJeu shows the game window modally.
void Main(const std::function<void()>& MontreJeu);

}  // namespace tambri::INIT
