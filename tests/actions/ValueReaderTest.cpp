// The one reader of the circuit's values, as the panel's fields (with the window's separator),
// the page's address and the snapshot tool's command line (through the actions) take them, and
// the exact writing that carries a value to an address and back.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <variant>

#include "actions/ReadAction.h"
#include "web/Reglages.h"
#include "model/EtatCircuit.h"
#include "model/SiPrefixes.h"

namespace {

constexpr Composant R = Composant::R, L = Composant::L, C = Composant::C;

std::string_view nomDe(Composant c) { return c == R ? "resistance" : c == L ? "inductance" : "capacitance"; }

std::optional<double> champ(Composant c, std::string_view texte, std::string_view separateur) {
  const auto lu = LireValeurComposant(c, texte, separateur);
  if (const double* v = std::get_if<double>(&lu)) return *v;
  return std::nullopt;
}

std::optional<double> action(Composant c, std::string_view texte) {
  const auto lu = LireAction(nomDe(c), texte);
  if (const auto* a = std::get_if<Action>(&lu)) return std::get<ReglerComposant>(*a).valeur;
  return std::nullopt;
}

// `separateur` is the window's; the address and the tool have none, and read as a window whose
// separator is a point does.
TEST(ValueReader, OneTableForTheFieldsTheAddressAndTheTool) {
  const struct {
    const char* texte;
    const char* separateur;
    Composant composant;
    std::optional<double> valeur;
  } cas[] = {
      // prefixes, either separator whatever the window's
      {"4,7µ", ".", C, 4.7e-6},
      {"4.7u", ",", C, 4.7e-6},
      {"4.7μ", ".", C, 4.7e-6},  // Greek mu
      {"1k", ".", R, 1000},
      {"1,5k", ".", R, 1500},
      {"470m", ".", L, 0.47},
      {"10n", ".", C, 10e-9},
      {"4,7", ".", L, 4.7},
      {".5", ".", L, 0.5},
      {"5.", ".", L, 5},
      {"0,0000047", ".", C, 4.7e-6},
      {"000100k", ".", R, 100e3},
      {"100p", ".", C, std::nullopt},  // below the range
      // the window's own separator, whatever it is
      {"4٫7", "٫", L, 4.7},
      {"4٫7", ".", L, std::nullopt},
      // units after the value, with or without a space
      {"1kΩ", ".", R, 1000},
      {"1kΩ", ".", R, 1000},  // the ohm sign
      {"100 Ω", ".", R, 100},
      {"4,7µF", ".", C, 4.7e-6},
      {"2.2 uF", ".", C, 2.2e-6},
      {"470mH", ".", L, 0.47},
      {"1 kΩ", ".", R, 1000},  // a no-break space
      {"2.2 uH", ".", C, std::nullopt},
      {"1kF", ".", R, std::nullopt},
      {"100Ω ", ".", R, std::nullopt},
      {"1ΩΩ", ".", R, std::nullopt},
      {"Ω", ".", R, std::nullopt},
      // exponents
      {"1e3", ".", R, 1000},
      {"1E3", ".", R, 1000},
      {"4.7e-6", ".", C, 4.7e-6},
      {"4,7e-6F", ".", C, 4.7e-6},
      {"47e+2", ".", R, 4700},
      {"1e3k", ".", R, std::nullopt},  // 1 GΩ, beyond the range
      {"1e", ".", R, std::nullopt},
      {"1e-", ".", R, std::nullopt},
      {"e3", ".", R, std::nullopt},
      {"1e99999999999999999999", ".", R, std::nullopt},
      {"1e-99999999999999999999", ".", R, std::nullopt},
      // digits grouped by threes after a space, as French writes them
      {"10 000", ".", R, 10000},
      {"10 000", ",", R, 10000},  // no-break space
      {"10 000", ",", R, 10000},  // narrow no-break space
      {"10 000,5", ",", R, 10000.5},
      {"1 000 k", ".", R, std::nullopt},  // 1 GΩ
      {"10 00", ".", R, std::nullopt},
      {"1000 000", ".", R, std::nullopt},
      {"10  000", ".", R, std::nullopt},
      // a comma before three digits reads as a thousands separator in English: refused unless it
      // is the window's own
      {"10,000", ".", R, std::nullopt},
      {"4,700k", ".", R, std::nullopt},
      {"10,000", ",", R, 10},
      {"10,0000", ".", R, 10},
      // many digits: trailing zeros are no digits of a double, and more digits are read rounded
      {"1.000000000000000000k", ".", R, 1000},
      {"1000.0000000000000000000000000000000001", ".", R, 1000},
      {"123456789012345678e-13", ".", R, 12345.678901234568},
      // the nearest double, where two steps were one or two ulps off
      {"93555.515555555000p", ".", C, 9.3555515555554995e-08},
      {"104.22222222122302m", ".", L, 0.10422222222122302},
      // refused forms
      {"1kk", ".", R, std::nullopt},
      {"", ".", R, std::nullopt},
      {"k", ".", R, std::nullopt},
      {"-1k", ".", R, std::nullopt},
      {"+1k", ".", R, std::nullopt},
      {"1,2,3", ".", L, std::nullopt},
      {"1.5.", ".", L, std::nullopt},
      {"1 ", ".", L, std::nullopt},
      {" 1", ".", L, std::nullopt},
      {"1  k", ".", R, std::nullopt},
      {"1K", ".", R, std::nullopt},
      {"4;7", ".", L, std::nullopt},
      {"1\xE2\x80\x8Bk", ".", R, std::nullopt},  // a zero-width space
      {"1\xC2\xB5\xCC\x81", ".", L, std::nullopt},  // a combining accent on the prefix
      {"1k\xC2", ".", R, std::nullopt},              // a cut UTF-8 sequence
      {"оn", ".", R, std::nullopt},                  // a Cyrillic o
  };
  for (const auto& c : cas) {
    EXPECT_EQ(champ(c.composant, c.texte, c.separateur), c.valeur) << c.texte << " with " << c.separateur;
    if (std::strcmp(c.separateur, ".") == 0) {
      EXPECT_EQ(action(c.composant, c.texte), c.valeur) << c.texte;
    }
  }
}

// Every double of each component's range written for an address reads back as itself: random
// bit patterns between the range's ends, and the two values seen off by an ulp.
TEST(ValueReader, WrittenExactlyReadsBackAsTheSameDouble) {
  EXPECT_EQ(ValeurSIExacte(0.10422222222122302), "104.22222222122302m");
  EXPECT_EQ(LireValeurSI(ValeurSIExacte(9.3555515555554995e-08)), 9.3555515555554995e-08);
  std::mt19937_64 alea(20261230);
  for (const Composant c : {R, L, C}) {
    const PlageComposant& p = PlageDe(c);
    std::uniform_real_distribution<double> exposant(std::log2(p.Min), std::log2(p.Max));
    for (int i = 0; i < 20000; ++i) {
      const double v = std::exp2(exposant(alea)) * (1 + 0x1p-40 * static_cast<double>(alea() >> 40));
      if (v < p.Min || v > p.Max) continue;
      const std::string ecrit = ValeurSIExacte(v);
      ASSERT_EQ(action(c, ecrit), v) << ecrit;
      ASSERT_EQ(champ(c, ecrit, ","), v) << ecrit;
    }
  }
}

// The decimal separator, one rule for the address and the tool: one character that no number
// holds, so that the readouts it writes read as the numbers they are.
TEST(ValueReader, TheSeparatorIsNoPartOfANumber) {
  const struct {
    const char* separateur;
    bool pris;
  } cas[] = {
      {".", true},   {",", true},   {"٫", true},   {"'", true},   {"·", true},   {"/", true},   {"\U0001F538", true},
      {"", false},   {",,", false}, {"0", false},  {"5", false},  {"9", false},  {"+", false},  {"-", false},
      {"−", false},  {"e", false},  {"E", false},  {"p", false},  {"n", false},  {"u", false},  {"\u00B5", false},
      {"\u03BC", false},  {"m", false},  {"k", false},  {"M", false},  {"G", false},  {"\u03A9", false}, {"\u2126", false},
      {"H", false},  {"F", false},  {" ", false},  {"\u00A0", false}, {"\u202F", false}, {"\u200B", false},
      {"\u0301", false}, {"\u043E", false}, {"\u0663", false}, {"²", false}, {"\uFF11", false}, {"\n", false},
      {"\t", false}, {"\x7F", false}, {"\xC3", false},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(!LireSeparateur(c.separateur), c.pris) << c.separateur;
    EXPECT_EQ(RefusSeparateur(c.separateur, false).empty(), c.pris) << c.separateur;
  }
}

}  // namespace
