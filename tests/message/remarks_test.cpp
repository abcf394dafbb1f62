// The 48 end-of-game remarks.
#include <gtest/gtest.h>

#include "init.h"

namespace tambri {
namespace {

TEST(RemplitMessages, QuaranteHuitRemarquesALeurPlace) {
  INIT::RemplitMessages();
  for (const QString& m : INIT::MessageFin) EXPECT_FALSE(m.isEmpty());
  EXPECT_EQ(INIT::MessageFin[0], QStringLiteral("BRAVO, VOUS FAITES DES PROGRES !"));
  // The last compliment and the first taunt.
  EXPECT_EQ(INIT::MessageFin[26], QStringLiteral("CHACUN DE VOS PARTIE EST UN PROGRES POUR L'HUMANITE!"));
  EXPECT_EQ(INIT::MessageFin[27], QStringLiteral("DESOLE, mais j'ai facilement gagné !"));
  EXPECT_EQ(INIT::MessageFin[47], QStringLiteral("BEN VOYONS, ne vous insulter pas, vous n'étiez pas si mauvais !"));
  // Accents and letter case as they stand.
  EXPECT_EQ(INIT::MessageFin[24], QStringLiteral("SIMPLE MAIS TELLEMENT EFFICACE, C'EST çA LE GENIE !"));
  EXPECT_EQ(INIT::MessageFin[40], QStringLiteral("ENCORE DESOLE, mais je me sens trés en forme en ce moment !"));
}

}  // namespace
}  // namespace tambri
