// The message window's sizes for a text W x H, and the icon a type code chooses.
#include <gtest/gtest.h>

#include "message_layout.h"

namespace tambri {
namespace {

// One height case: the text height H and the window height, panel height and OK top expected for
// it.
struct CasHauteur {
  const char* nom;
  float H;
  float hauteurFenetre, hauteurPanneau, hautOK;
};

class HauteurMessage : public testing::TestWithParam<CasHauteur> {};

// The widths stay fixed for the default text width. The heights follow H: for H = 780 the window
// is 780 + 1100 = 1880, the panel 1880 - 200 = 1680, and OK sits at 1880 - 800 = 1080. Up to H =
// 750, the defaults 1850, 1655 and 1200 are kept.
TEST_P(HauteurMessage, FenetrePanneauEtOK) {
  const CasHauteur& c = GetParam();
  const DispositionMessage d = DisposeMessage(LargeurContenuMessage, c.H);
  EXPECT_FLOAT_EQ(d.largeurFenetre, 5200);
  EXPECT_FLOAT_EQ(d.largeurPanneau, 5000);
  EXPECT_FLOAT_EQ(d.largeurTitre, 3780);
  EXPECT_FLOAT_EQ(d.hauteurFenetre, c.hauteurFenetre);
  EXPECT_FLOAT_EQ(d.hauteurPanneau, c.hauteurPanneau);
  EXPECT_FLOAT_EQ(d.hautOK, c.hautOK);
}

// The window grows only when H + 1100 is strictly above the default 1850.
INSTANTIATE_TEST_SUITE_P(Tailles, HauteurMessage,
                         testing::Values(CasHauteur{"vide", 0, 1850, 1655, 1200},
                                         CasHauteur{"une_ligne", 195, 1850, 1655, 1200},
                                         CasHauteur{"trois_lignes", 585, 1850, 1655, 1200},
                                         CasHauteur{"limite_750", 750, 1850, 1655, 1200},
                                         CasHauteur{"juste_au_dessus_750", 751, 1851, 1651, 1051},
                                         CasHauteur{"H_780", 780, 1880, 1680, 1080},
                                         CasHauteur{"douze_lignes", 2340, 3440, 3240, 2640}),
                         [](const testing::TestParamInfo<CasHauteur>& i) { return std::string(i.param.nom); });

// Each width is the text width plus a fixed margin: +1700 for the window, +1500 for the panel and
// +280 for the title, so 1000 gives 2700, 2500 and 1280.
TEST(DispositionMessage, LesLargeursSuiventLaLargeurDuTexte) {
  const DispositionMessage d = DisposeMessage(1000, 100);
  EXPECT_FLOAT_EQ(d.largeurFenetre, 2700);
  EXPECT_FLOAT_EQ(d.largeurPanneau, 2500);
  EXPECT_FLOAT_EQ(d.largeurTitre, 1280);
}

// The third argument is the current window height: 1000 + 1100 = 2100 fits within 3000, so the
// window keeps its height and is not marked agrandie.
TEST(DispositionMessage, UneFenetreDejaHauteNeGranditPasPourUnTexteQuiYTient) {
  const DispositionMessage d = DisposeMessage(3500, 1000, 3000);
  EXPECT_FALSE(d.agrandie);
  EXPECT_FLOAT_EQ(d.hauteurFenetre, 3000);
}

// The Style code shown and the expected index into the icon store; -1 means no icon.
struct CasIcone {
  int Style;
  int index;
};

class IconeMessage : public testing::TestWithParam<CasIcone> {};

// Up to 16, negatives included, gives 0; 17 to 47 gives 1; 48 to 63 gives 2; 64 to 79 gives 3; 80
// to 95 gives 4; 96 gives 5; anything higher gives -1.
TEST_P(IconeMessage, IndexDansLaReserve) { EXPECT_EQ(IndexIconeMessage(GetParam().Style), GetParam().index); }

INSTANTIATE_TEST_SUITE_P(Codes, IconeMessage,
                         testing::Values(CasIcone{-32768, 0}, CasIcone{-5, 0}, CasIcone{0, 0}, CasIcone{16, 0},
                                         CasIcone{17, 1}, CasIcone{47, 1}, CasIcone{48, 2}, CasIcone{63, 2},
                                         CasIcone{64, 3}, CasIcone{79, 3}, CasIcone{80, 4}, CasIcone{95, 4},
                                         CasIcone{96, 5}, CasIcone{97, -1}, CasIcone{200, -1}, CasIcone{32767, -1}),
                         [](const testing::TestParamInfo<CasIcone>& i) {
                           // Test names may not hold '-', so a negative code is named "moins_"
                           // followed by its absolute value.
                           return (i.param.Style < 0 ? "moins_" : "code_") + std::to_string(std::abs(i.param.Style));
                         });

}  // namespace
}  // namespace tambri
