// The pattern table: every one of the 1024 contents of a five-cell window against the known patterns
// written as text, plus the boundary codes of the range test.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "patterns.h"

namespace tambri {
namespace {

// The known windows as the player sees them, c0 first: M the computer, J the player, . empty.
const std::map<std::string, int32_t> PoidsParMotif = {
    {"...MM", 1},     {"..MM.", 1},     {".MM..", 1},     {"MM...", 1},     {"..MMM", 10},
    {".MMM.", 901},   {"MMM..", 10},    {"MMMMM", 10000}, {".MJJJ", 9},     {".JJJM", 9},
    {"MJJJ.", 9},     {"JJJM.", 9},     {"MJJJM", 9},     {"JJMJJ", 20000}, {"MM.MM", 900},
    {".M.MM", 10},    {"M.MM.", 10},    {".MM.M", 10},    {"MM.M.", 10},    {"M.MMM", 900},
    {"MMM.M", 900},   {".MMMM", 1000},  {"MMMM.", 1000},  {"MJJJJ", 10111}, {"JJJJM", 10111},
    {".JMJJ", 900},   {"JMJJ.", 900},   {".JJMJ", 900},   {"JJMJ.", 900},   {"JJJMJ", 20000},
    {"JMJJJ", 20000}, {".JJJ.", -19999}, {"J.JMJ", 1001},  {"JMJ.J", 1001},
};

// Maps a window character to its cell value: M is -1, J is 1, N is 2, and '.' or anything else is
// 0.
int32_t ValeurCase(char c) {
  switch (c) {
    case 'M': return -1;
    case 'J': return 1;
    case 'N': return 2;
    default: return 0;
  }
}

// The first character is the units digit and each later one is ten times heavier. For example,
// "..MM." gives -100 - 1000 = -1100, and ".JJJ." gives 10 + 100 + 1000 = 1110. So codes run from
// -11111 for "MMMMM" to 22222 for "NNNNN".
int32_t CodeDe(const std::string& fenetre) {
  int32_t code = 0, puissance = 1;
  for (char c : fenetre) {
    code += puissance * ValeurCase(c);
    puissance *= 10;
  }
  return code;
}

// None of the expected weights is 12345, so a lookup that returns without writing the weight fails
// every comparison.
int32_t Poids(const TableMotifs& table, int32_t code) {
  int32_t poids = 12345;  // the procedure must always write the weight
  table.PoidsMotif(code, poids);
  return poids;
}

// InitMotifs must run before lookups. The last test uses a table without it.
TableMotifs TableRemplie() {
  TableMotifs table;
  table.InitMotifs();
  return table;
}

// Row i holds the code in column 0 and the weight in column 1, in exactly this listed order.
TEST(TableMotifs, HoldsThe34PatternsInOrder) {
  const TableMotifs table = TableRemplie();
  const char* ordre[34] = {"...MM", "..MM.", ".MM..", "MM...", "..MMM", ".MMM.", "MMM..", "MMMMM", ".MJJJ",
                           ".JJJM", "MJJJ.", "JJJM.", "MJJJM", "JJMJJ", "MM.MM", ".M.MM", "M.MM.", ".MM.M",
                           "MM.M.", "M.MMM", "MMM.M", ".MMMM", "MMMM.", "MJJJJ", "JJJJM", ".JMJJ", "JMJJ.",
                           ".JJMJ", "JJMJ.", "JJJMJ", "JMJJJ", ".JJJ.", "J.JMJ", "JMJ.J"};
  for (int i = 0; i < 34; ++i) {
    SCOPED_TRACE(ordre[i]);
    EXPECT_EQ(table.Motif[i][0], CodeDe(ordre[i]));
    EXPECT_EQ(table.Motif[i][1], PoidsParMotif.at(ordre[i]));
  }
}

// Each n from 0 to 4^5 - 1 is read in base 4, one digit per cell, starting with c0. For example, n
// = 6 gives 'M', then 'J', then three dots: "MJ...". Windows holding N, or missing from the list,
// expect 0.
TEST(TableMotifs, EveryWindowContentGetsItsPatternWeightOrZero) {
  const TableMotifs table = TableRemplie();
  const std::string symboles = ".JMN";
  int connus = 0;
  for (int n = 0; n < 1024; ++n) {
    std::string fenetre;
    for (int k = 0, reste = n; k < 5; ++k, reste /= 4) fenetre += symboles[static_cast<std::size_t>(reste % 4)];
    const auto trouve = PoidsParMotif.find(fenetre);
    const int32_t attendu = trouve == PoidsParMotif.end() ? 0 : trouve->second;
    connus += trouve != PoidsParMotif.end();
    EXPECT_EQ(Poids(table, CodeDe(fenetre)), attendu) << fenetre;
  }
  // The listed keys are distinct and use only '.', J and M, so the enumeration reaches each of
  // them exactly once.
  EXPECT_EQ(connus, 34);
}

struct CasPoids {
  int32_t code;
  int32_t poids;
};

// Cases traced through CodeDe: -11 is "MM...", 911 is "JJMJ.", 11090 is ".MJJJ", -889 is "JJJM."
// and 9101 is "J.JMJ". Their neighbours -10 and 910 weigh 0. Codes such as 99999 match no window.
TEST(TableMotifs, BoundaryAndNamedCodes) {
  const TableMotifs table = TableRemplie();
  const CasPoids cas[] = {
      {-11, 1},       {911, 900},  // the range bounds are searched
      {-10, 0},       {910, 0},    {0, 0},      {1110, -19999}, {11111, 0}, {11110, 0},
      {2, 0},         {20000, 0},  {22222, 0},  {11090, 9},     {-889, 9},  {9101, 1001},
      {10091, 1001},  {-11111, 10000},          {99999, 0},     {-99999, 0},
  };
  for (const auto& c : cas) EXPECT_EQ(Poids(table, c.code), c.poids) << "code " << c.code;
}

// Each listed pattern's reverse is also listed with the same weight, for example ".M.MM" and
// "MM.M.", both 10. So reversing checks that both codes give that weight.
TEST(TableMotifs, MirroredPatternsWeighTheSame) {
  const TableMotifs table = TableRemplie();
  for (const auto& [motif, poids] : PoidsParMotif) {
    const std::string miroir(motif.rbegin(), motif.rend());
    EXPECT_EQ(Poids(table, CodeDe(miroir)), poids) << motif << " / " << miroir;
  }
}

// Covers every possible window code. ASSERT stops at the first wrong code rather than reporting
// thousands.
TEST(TableMotifs, EveryCodeWeighsZeroBeforeInit) {
  const TableMotifs table;
  for (int32_t code = -11111; code <= 22222; ++code) ASSERT_EQ(Poids(table, code), 0) << code;
}

}  // namespace
}  // namespace tambri
