// The actions written and read back, and how a refusal is said on each front-end.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/ReadAction.h"
#include "actions/Wording.h"

namespace {

TEST(Actions, EachActionWrittenReadsBackAsItself) {
  // Takes several sliders at an end of their range, where a wrong sign or bound would show first.
  std::vector<Action> actions = {PositionnerGlissiere{Glissiere::ScrollBar1, -250},
                                 PositionnerGlissiere{Glissiere::ScrollBar2, -629},
                                 PositionnerGlissiere{Glissiere::ScrollBar3, 629},
                                 PositionnerGlissiere{Glissiere::ScrollBar4, 480},
                                 PositionnerGlissiere{Glissiere::ScrollBar8, 214},
                                 Cocher{Case::Courant, true},
                                 Cocher{Case::Puissance, false},
                                 Cocher{Case::Auto, true},
                                 ChoisirOption{OptionAffichage::Puissances, true},
                                 Tics{100000}};
  for (const Bouton b : {Bouton::Nettoyage, Bouton::Initialisation, Bouton::Tracer, Bouton::EnPhase,
                         Bouton::QuadratureAV, Bouton::QuadratureAR, Bouton::Opposition})
    actions.push_back(Cliquer{b});
  for (const Action& a : actions) {
    const auto [nom, valeur] = EcrireAction(a);
    SCOPED_TRACE(std::string(nom) + "=" + valeur);
    const auto lu = LireAction(nom, valeur);
    // Fatal, because std::get on a variant that holds the refusal would throw instead of reporting
    // a failed check.
    ASSERT_TRUE(std::holds_alternative<Action>(lu));
    EXPECT_EQ(std::get<Action>(lu), a);
  }
  // The round trip alone would not show this: the slider's position is negative while the written
  // amplitude is positive, so -230 is written "230".
  EXPECT_EQ(EcrireAction(PositionnerGlissiere{Glissiere::ScrollBar1, -230}).second, "230");  // volts
}

struct CasRefus {
  std::string nom, valeur, anglais, francais;
};

TEST(Actions, ARefusalIsSaidInEachLanguage) {
  const std::vector<CasRefus> cas = {
      {"amplitude", "999", "\"999\" is not a whole number from 0 to 250",
       "« 999 » n'est pas un nombre entier de 0 à 250"},
      {"power", "maybe", "\"maybe\" is not on or off", "« maybe » n'est pas on ou off"},
      {"click", "x",
       "\"x\" is not one of nettoyage, initialisation, tracer, en-phase, quadrature-av, quadrature-ar, opposition",
       "« x » n'est pas l'un des noms nettoyage, initialisation, tracer, en-phase, quadrature-av, quadrature-ar, "
       "opposition"},
      {"foo", "1", "\"foo\" is not an action", "« foo » n'est pas un réglage connu"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom + "=" + c.valeur);
    const auto lu = LireAction(c.nom, c.valeur);
    ASSERT_TRUE(std::holds_alternative<RefusAction>(lu));
    EXPECT_EQ(DireRefus(std::get<RefusAction>(lu), Langue::Anglais), c.anglais);
    EXPECT_EQ(DireRefus(std::get<RefusAction>(lu), Langue::Francais), c.francais);
  }
  const auto separateur = LireSeparateur(",,");
  ASSERT_TRUE(separateur);
  EXPECT_EQ(DireRefus(*separateur, Langue::Francais),
            "« ,, » n'est pas un seul caractère qui ne se lise pas dans un nombre (ni chiffre, ni signe, ni espace, "
            "ni e, ni préfixe, ni unité)");
  EXPECT_FALSE(LireSeparateur("٫"));
}

TEST(Actions, AQuoteIsAShortExcerptOfWholeCharacters) {
  const std::string trente = std::string(30, 'a');
  // 32 characters is the longest quote given whole; beyond that the first 32 are kept and "…" is
  // added inside the quotation marks.
  EXPECT_EQ(Citer(std::string(32, 'a')), "\"" + std::string(32, 'a') + "\"");
  EXPECT_EQ(Citer(std::string(100000, 'a')), "\"" + std::string(32, 'a') + "…\"");
  // 33 two-byte characters: 32 of them whole, never a byte of the next.
  std::string e;
  for (int k = 0; k < 33; ++k) e += "é";
  // 64 bytes are 32 characters of two bytes each.
  EXPECT_EQ(Citer(e, Langue::Francais), "« " + e.substr(0, 64) + "… »");
  // 30 letters and 3 signs of three bytes make 33 characters, so two of the signs are kept: the
  // limit counts characters of any size.
  EXPECT_EQ(Citer(trente + "€€€"), "\"" + trente + "€€…\"");
  // Controls escaped, C1 included; a malformed byte kept as the word had it.
  EXPECT_EQ(Citer(std::string("a\0b", 3) + "\x7F\u0085\xC3"), "\"a\\x00b\\x7F\\u0085\xC3\"");
  // Quotation marks inside the word are left as they are, whichever kind surrounds it.
  EXPECT_EQ(Citer("«\"»", Langue::Francais), "« «\"» »");
  EXPECT_TRUE(ContientUnControle(std::string("100\0abc", 7)));
  EXPECT_TRUE(ContientUnControle("on\t"));
  EXPECT_TRUE(ContientUnControle("\u0085"));
  // A lone lead byte is malformed but is not a control, so it does not cause a refusal on that
  // ground.
  EXPECT_FALSE(ContientUnControle("é€٫\xC3"));
}

// What would not show as itself in a quote is written by its code, in both languages; what shows
// as itself stays so, the micro sign, the Greek mu and omega of the values among them.
TEST(Actions, AQuoteShowsWhatWouldNotShow) {
  const struct {
    const char* mot;
    const char* cite;
  } cas[] = {
      {"1\u00A0k", "1\\u00A0k"},                 // no-break space
      {"1\u202Fk", "1\\u202Fk"},                 // narrow no-break space
      {"1\u200Bk", "1\\u200Bk"},                 // zero-width space
      {"\uFEFF230", "\\uFEFF230"},               // byte order mark
      {"230\u2060", "230\\u2060"},               // word joiner
      {"e\u0301", "e\\u0301"},                   // a combining accent
      {"\u043En", "\\u043En"},                   // Cyrillic о
      {"\u0421\u0435rie", "\\u0421\\u0435rie"},  // Cyrillic С, е
      {"\u039Fn", "\\u039Fn"},                   // Greek Ο
      {"\uFF11k", "\\uFF11k"},                   // fullwidth 1
      {"230 ", "230␠"},
      {" 230", "␠230"},
      {"1 k", "1 k"},
      {"4,7µ", "4,7µ"},
      {"4,7\u03BC", "4,7\u03BC"},
      {"1k\u03A9", "1k\u03A9"},
      {"série", "série"},
      {"٫", "٫"},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(Citer(c.mot, Langue::Anglais), std::string("\"") + c.cite + "\"") << c.mot;
    EXPECT_EQ(Citer(c.mot, Langue::Francais), std::string("« ") + c.cite + " »") << c.mot;
  }
}

}  // namespace
