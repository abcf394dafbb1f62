#pragma once
// The game state shared by the rules, the computer player and the game window:
// the board, the scores, the move count and the computer's chosen cell.

#include <array>
#include <cassert>
#include <cstdint>

namespace tambri {

// Cell values.
inline constexpr int16_t CaseVide = 0;
inline constexpr int16_t CaseJoueur = 1;
inline constexpr int16_t CaseMachine = -1;
inline constexpr int16_t CaseNeutre = 2;

inline constexpr int16_t NbCases = 324;

// Cell index of row r, column c (both 0..17): 1 at the top-left, 324 at the bottom-right.
constexpr int16_t IndiceCase(int ligne, int colonne) { return static_cast<int16_t>(18 * ligne + colonne + 1); }
constexpr int LigneDe(int16_t k) { return (k - 1) / 18; }
constexpr int ColonneDe(int16_t k) { return (k - 1) % 18; }

// A board of 325 cells; element 0 is the off-board cell and always holds CaseVide.
// Any index outside 0..324 is a programming error of the caller.
struct Grille {
  std::array<int16_t, 325> cases{};

  int16_t& operator()(int k) {
    assert(k >= 0 && k <= NbCases && "cell index outside the board");
    return cases[static_cast<std::size_t>(k)];
  }
  int16_t operator()(int k) const {
    assert(k >= 0 && k <= NbCases && "cell index outside the board");
    return cases[static_cast<std::size_t>(k)];
  }
};

struct EtatJeu {
  Grille Plateau;                // the board
  std::array<int16_t, 2> Points{};  // 0 the player's runs, 1 the computer's
  int16_t NbCoups = 0;           // marks placed in the current game
  int16_t CaseChoisie = 0;       // the cell of the computer's next mark
  int16_t DebutAlign = 0;        // ends of the last run looked for; FinAlign may lie off the board
  int16_t FinAlign = 0;          // when no run was found: it is state only, never an index then
};

}  // namespace tambri
