#include <gtest/gtest.h>

#include <set>
#include <string>

#include "canvas/Font.h"
#include "canvas/Utf8.h"
#include "texts/Textes.h"

namespace {

TEST(Catalogue, PlaceholdersAreFilledByNameInTheSentencesOrder) {
  struct Cas {
    std::string_view modele, noms;
    std::initializer_list<std::string_view> valeurs;
    std::string_view attendu;
  };
  const Cas cas[] = {
      {"Fréquence f(Hz) = {valeur}", "valeur", {"50"}, "Fréquence f(Hz) = 50"},
      // A translation may put the placeholders in another order than the source's.
      {"{b} puis {a}", "a b", {"1", "2"}, "2 puis 1"},
      {"{a}{a}", "a", {"x"}, "xx"},
      // A brace that names no placeholder stays as it is, and a value is never read again.
      {"{inconnu} {a} }{", "a", {"{a}"}, "{inconnu} {a} }{"},
      {"", "a", {"x"}, ""},
      {"sans fin {a", "a", {"x"}, "sans fin {a"},
  };
  for (const Cas& c : cas) EXPECT_EQ(catalogue::Remplir(c.modele, c.noms, c.valeurs), c.attendu) << c.modele;
}

TEST(Catalogue, TextsComeFromTheTableByIdAndSentencesAreWhole) {
  EXPECT_EQ(catalogue::Texte(catalogue::Id::descriptions_NomEchelle), "Échelle des tensions");
  EXPECT_EQ(catalogue::descriptions::NomEchelle(), "Échelle des tensions");
  EXPECT_EQ(catalogue::lectures::Dephasage({.radians = "1.57", .degres = "90"}), "(1.57rad) ou (90°)");
}

TEST(Catalogue, ALanguageChosenHoldsAtOnceForEveryTextAndAnUnknownCodeChangesNothing) {
  ASSERT_EQ(catalogue::Langues[0], "fr");
  EXPECT_EQ(catalogue::CodeLangue(), "fr");
  for (const std::string_view code : catalogue::Langues) {
    ASSERT_TRUE(catalogue::ChoisirLangue(code));
    EXPECT_EQ(catalogue::CodeLangue(), code);
    // The core's table and a front-end's own texts follow the same choice.
    EXPECT_FALSE(catalogue::lectures::Frequence({.valeur = "50"}).empty());
    EXPECT_FALSE(catalogue::bureau::MenuFichier().empty());
    EXPECT_FALSE(catalogue::ChoisirLangue("xx"));
    EXPECT_FALSE(catalogue::ChoisirLangue(""));
    EXPECT_EQ(catalogue::CodeLangue(), code);
  }
  ASSERT_TRUE(catalogue::ChoisirLangue("fr"));
  EXPECT_EQ(catalogue::lectures::Frequence({.valeur = "50"}), "Fréquence f(Hz) = 50");
  EXPECT_EQ(catalogue::bureau::MenuFichier(), "&Fichier");
}

// The panels draw with the built-in face, which has Latin-1 and a few signs: a translation uses
// no character it lacks unless the French of that entry already does (Qt draws those in the
// controls from a fallback face).
TEST(Catalogue, EveryTranslationIsDrawnByTheBuiltInFace) {
  const auto absents = [](std::string_view texte) {
    std::set<char32_t> manquants;
    for (std::size_t i = 0; i < texte.size();) {
      const char32_t c = LireUtf8(texte, i);
      if (c != '\n' && police::GlypheDe(c).code != c) manquants.insert(c);
    }
    return manquants;
  };
  for (const catalogue::Entree& e : catalogue::Entrees) {
    const std::set<char32_t> francais = absents(catalogue::ModeleDansLaLangue(e.indice, 0));
    for (unsigned char l = 1; l < catalogue::NombreLangues; ++l)
      for (const char32_t c : absents(catalogue::ModeleDansLaLangue(e.indice, l)))
        EXPECT_TRUE(francais.contains(c)) << e.id << " (" << catalogue::Langues[l] << "): U+" << std::hex
                                          << static_cast<unsigned>(c) << " is not in the built-in face";
  }
}

}  // namespace
