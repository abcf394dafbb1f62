#pragma once
// The sizes of the message window, in twips and single precision: its default layout, and the
// layout that fits a text of width W and height H.

namespace tambri {

// The default layout that every display starts from.
inline constexpr float DecalageGaucheMessage = 1200;  // right of the game window's left edge
inline constexpr float DecalageHautMessage = 800;     // below the game window's top edge
inline constexpr float LargeurFenetreMessage = 2910;
inline constexpr float LargeurPanneauMessage = 2655;
inline constexpr float LargeurTitreMessage = 1615;
inline constexpr float HauteurFenetreMessage = 1850;
inline constexpr float HauteurPanneauMessage = 1655;
inline constexpr float HautOKMessage = 1200;
inline constexpr float LargeurContenuMessage = 3500;

struct DispositionMessage {
  float largeurFenetre;
  float largeurPanneau;  // the panel and its shadow
  float largeurTitre;
  bool agrandie;  // false: the heights and the place of OK stay as they are
  float hauteurFenetre;
  float hauteurPanneau;
  float hautOK;
};

// The layout for a text W wide and H high, given the window's height before the text came in.
// The window only grows: a text that fits the window's height leaves every height as it is.
constexpr DispositionMessage DisposeMessage(float W, float H, float hauteurFenetre = HauteurFenetreMessage) {
  DispositionMessage d{W + 1700, W + 1500, W + 280, false, hauteurFenetre, HauteurPanneauMessage, HautOKMessage};
  if (H + 1100 > hauteurFenetre) {
    d.agrandie = true;
    d.hauteurFenetre = H + 1100;
    d.hauteurPanneau = H + 900;
    d.hautOK = H + 300;
  }
  return d;
}

// The index in the icon store of the icon a message type code chooses; -1 for codes above 96,
// which keep the icon already shown.
constexpr int IndexIconeMessage(int Style) {
  if (Style <= 16) return 0;  // stop
  if (Style <= 47) return 1;  // question mark
  if (Style <= 63) return 2;  // exclamation mark
  if (Style <= 79) return 3;  // information
  if (Style <= 95) return 4;  // handshake
  if (Style == 96) return 5;  // letter
  return -1;
}

}  // namespace tambri
