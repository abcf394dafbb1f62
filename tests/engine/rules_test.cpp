#include <gtest/gtest.h>

#include "game_state.h"

namespace tambri {

TEST(EtatJeu, StartsEmpty) {
  EtatJeu etat;
  for (int k = 0; k <= NbCases; ++k) EXPECT_EQ(etat.Plateau(k), CaseVide);
  EXPECT_EQ(etat.Points[0], 0);
  EXPECT_EQ(etat.Points[1], 0);
  EXPECT_EQ(etat.NbCoups, 0);
}

}  // namespace tambri
