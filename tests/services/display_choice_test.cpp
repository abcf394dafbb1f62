// The display the program asks Qt for: X11 first wherever an X11 display is offered and the user
// chose no platform; the user's choice otherwise.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display_choice.h"

namespace tambri {
namespace {

struct CasAffichage {
  const char* nom;
  std::vector<std::string> ligne;  // the command line, program name first
  const char* qtQpaPlatform;
  const char* display;
  std::vector<std::string> attendu;
};

class ChoixAffichage : public ::testing::TestWithParam<CasAffichage> {};

TEST_P(ChoixAffichage, ArgumentsDeQt) {
  const CasAffichage& cas = GetParam();
  std::vector<std::string> ligne = cas.ligne;
  std::vector<char*> argv;
  for (std::string& a : ligne) argv.push_back(a.data());
  const std::vector<char*> arguments =
      ArgumentsAvecAffichage(static_cast<int>(argv.size()), argv.data(), cas.qtQpaPlatform, cas.display);

  ASSERT_FALSE(arguments.empty());
  EXPECT_EQ(arguments.back(), nullptr);  // argv's end, which the count leaves out
  std::vector<std::string> vus;
  for (size_t i = 0; i + 1 < arguments.size(); ++i) vus.emplace_back(arguments[i]);
  EXPECT_EQ(vus, cas.attendu);
  // The program's own arguments are the very strings it was given.
  if (!argv.empty()) {
    EXPECT_EQ(arguments.front(), argv.front());
  }
}

const std::vector<std::string> X11DAbord = {"./tambri", "-platform", "xcb;wayland"};
const std::vector<std::string> Seul = {"./tambri"};

INSTANTIATE_TEST_SUITE_P(
    Cas, ChoixAffichage,
    ::testing::Values(
        CasAffichage{"x11_a_cote_de_wayland", Seul, "", ":0", X11DAbord},
        CasAffichage{"x11_seul", Seul, "", ":1", X11DAbord},
        CasAffichage{"sans_x11", Seul, "", "", Seul},
        CasAffichage{"wayland_choisi", Seul, "wayland", ":0", Seul},
        CasAffichage{"hors_ecran_choisi", Seul, "offscreen", ":0", Seul},
        CasAffichage{"option_platform_donnee", {"./tambri", "-platform", "wayland"}, "", ":0",
                     {"./tambri", "-platform", "wayland"}},
        CasAffichage{"autres_arguments_gardes", {"./tambri", "-style", "fusion"}, "", ":0",
                     {"./tambri", "-platform", "xcb;wayland", "-style", "fusion"}},
        CasAffichage{"ligne_vide", {}, "", ":0", {}}),
    [](const ::testing::TestParamInfo<CasAffichage>& info) { return std::string(info.param.nom); });

}  // namespace
}  // namespace tambri
