// The worksheet's PDF on a fixture of exercises: its layout (paragraphs cut to the width, blocks on
// pages), the bytes (the same worksheet, the same file; no date), the pictures (three times their
// pixels, not smoothed) and the faces (embedded). The checks of a viewer's reading (poppler's
// pdfinfo, pdffonts, pdftotext) are in the snapshot tool's tests.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "export/FichePdf.h"
#include "export/MiseEnPageFiche.h"

namespace {

using namespace fiche;

// A face of 1 point per byte at size 1: widths are easy to reckon.
const Mesure Octets = [](std::string_view t, bool, double taille) { return static_cast<double>(t.size()) * taille; };

TEST(CouperLignes, CutsAtSpacesWithinTheWidthAndKeepsBreaksAndNoBreakSpaces) {
  struct Cas {
    const char* texte;
    double largeur;
    std::vector<std::string> lignes;
  };
  const Cas cas[] = {
      {"un deux trois", 100, {"un deux trois"}},
      {"un deux trois", 7, {"un deux", "trois"}},      // "un deux" is exactly 7 wide: it fits
      {"un deux trois", 6.9, {"un", "deux", "trois"}},
      {"anticonstitutionnel x", 5, {"anticonstitutionnel", "x"}},  // too wide, alone rather than cut
      {"a\nb c", 100, {"a", "b c"}},
      {"a\n\nb", 100, {"a", "", "b"}},
      {"R\xC3\xA9ponse\xC2\xA0: 60", 9, {"R\xC3\xA9ponse\xC2\xA0:", "60"}},  // the no-break space holds
      {"", 10, {""}},
  };
  for (const Cas& c : cas) EXPECT_EQ(CouperLignes(c.texte, c.largeur, false, 1, Octets), c.lignes) << c.texte;
}

TEST(Paginer, PutsBlocksInOrderInsideThePagesAndTheKeyOnPagesOfItsOwn) {
  const std::vector<double> exercices{300, 300, 300, 300, 300}, corriges{50, 50, 50, 50, 50};
  const auto pages = Paginer(100, exercices, 40, corriges);
  std::vector<std::pair<Bloc, int>> ordre;
  bool corrigeCommence = false;
  for (const Page& page : pages) {
    ASSERT_FALSE(page.empty());
    double bas = Marge;
    for (const Place& p : page) {
      const bool exercice = p.bloc == Bloc::EnTete || p.bloc == Bloc::Exercice;
      const double h = p.bloc == Bloc::EnTete ? 100 : p.bloc == Bloc::Exercice ? 300 : p.bloc == Bloc::TitreCorrige ? 40 : 50;
      EXPECT_GE(p.y, bas) << "blocks overlap";
      EXPECT_LE(p.y + h, Marge + HauteurUtile) << "a block runs past the page's foot";
      bas = p.y + h;
      if (p.bloc == Bloc::TitreCorrige) {
        EXPECT_EQ(&p, &page.front()) << "the key starts a page";
        corrigeCommence = true;
      }
      if (exercice) {
        EXPECT_FALSE(corrigeCommence) << "an exercise after the key";
      }
      ordre.emplace_back(p.bloc, p.numero);
    }
  }
  // The heading and two exercises fit on the first page (100 + 300 + 300 within 714 points).
  EXPECT_EQ(pages[0].size(), 3u);
  std::vector<std::pair<Bloc, int>> attendu{{Bloc::EnTete, 0}};
  for (int n = 0; n < 5; ++n) attendu.emplace_back(Bloc::Exercice, n);
  attendu.emplace_back(Bloc::TitreCorrige, 0);
  for (int n = 0; n < 5; ++n) attendu.emplace_back(Bloc::Corrige, n);
  EXPECT_EQ(ordre, attendu);
}

TEST(Paginer, GivesABlockTallerThanAPageAPageOfItsOwn) {
  const auto pages = Paginer(100, {2000, 10}, 40, {10, 10});
  ASSERT_EQ(pages.size(), 4u);
  EXPECT_EQ(pages[1].size(), 1u);
  EXPECT_EQ(pages[1][0].y, Marge);
  EXPECT_EQ(pages[2][0].bloc, Bloc::Exercice);
}

// A picture of the panels' size with a one-pixel line, as the canvas draws them.
Raster image(TColor couleur) {
  Raster r(1097, 513);
  r.fill(PixelDe(clWhite));
  for (int x = 0; x < r.Width(); ++x) r.at(x, 256) = PixelDe(couleur);
  return r;
}

Fiche fixture(int nombre) {
  Fiche f{"Lire le d\xC3\xA9phasage sur les courbes", "S\xC3\xA9rie 42, " + std::to_string(nombre) + " exercices", {}};
  for (int n = 0; n < nombre; ++n)
    f.exercices.push_back({image(n % 2 ? clRed : clBlue),
                           {"Expression temporelle de v(t) : v(t) = 230.Rac(2).sin(314.t+?)", "Fr\xC3\xA9quence f(Hz) = 50"},
                           "Quel est le d\xC3\xA9phasage \xCF\x86 de i(t) sur v(t) ?",
                           std::to_string(30 + n) + "\xC2\xB0",
                           "\xCF\x86 = 360 \xC3\x97 \xCE\x94t / T = 360 \xC3\x97 1,67 / 20 = 30\xC2\xB0"});
  return f;
}

std::string pdf(const Fiche& f) {
  std::string octets;
  EXPECT_EQ(EncoderFichePdf(f, octets), "");
  return octets;
}

std::size_t compter(const std::string& texte, const std::string& motif) {
  std::size_t n = 0;
  for (auto p = texte.find(motif); p != std::string::npos; p = texte.find(motif, p + motif.size())) ++n;
  return n;
}

// The names after each "/BaseFont /", the subset's tag ("ABCDEF+") taken off.
std::vector<std::string> nomsDesFaces(const std::string& octets) {
  std::vector<std::string> noms;
  const std::string cle = "/BaseFont /";
  for (auto p = octets.find(cle); p != std::string::npos; p = octets.find(cle, p + 1)) {
    const auto debut = p + cle.size(), fin = octets.find_first_of(" /\n\r>", debut);
    std::string nom = octets.substr(debut, fin - debut);
    EXPECT_EQ(nom.find('+'), 6u) << nom << " is not a subset";
    noms.push_back(nom.substr(nom.find('+') + 1));
  }
  return noms;
}

TEST(FichePdf, TheSameWorksheetGivesTheSameBytesAndNoDate) {
  const std::string a = pdf(fixture(6)), b = pdf(fixture(6));
  ASSERT_TRUE(a.starts_with("%PDF-"));
  EXPECT_EQ(a, b);
  EXPECT_EQ(a.find("/CreationDate"), std::string::npos);
  EXPECT_EQ(a.find("/ModDate"), std::string::npos);
  // Another series is another file.
  Fiche autre = fixture(6);
  autre.exercices[3].reponse = "33,5\xC2\xB0";
  EXPECT_NE(pdf(autre), a);
}

TEST(FichePdf, EmbedsBothFacesAndEachPictureAtThreeTimesItsPixelsUnsmoothed) {
  const std::string octets = pdf(fixture(3));
  // Every face a subset of the program's, embedded as TrueType: none left for the viewer to find.
  const std::size_t faces = compter(octets, "/Type /FontDescriptor");
  EXPECT_GE(faces, 2u);
  EXPECT_EQ(compter(octets, "/FontFile2"), faces);
  const std::vector<std::string> noms = nomsDesFaces(octets);
  EXPECT_THAT(noms, ::testing::Each(::testing::AnyOf("DephasageSans-Regular", "DephasageSans-Bold")));
  EXPECT_THAT(noms, ::testing::Contains("DephasageSans-Regular"));
  EXPECT_THAT(noms, ::testing::Contains("DephasageSans-Bold"));
  // The pictures: 3291 × 1539, nearest neighbour.
  EXPECT_EQ(compter(octets, "/Width 3291"), 3u);
  EXPECT_EQ(compter(octets, "/Height 1539"), 3u);
  EXPECT_EQ(compter(octets, "/Interpolate false"), 3u);
  // One exercise under the heading, two on the next page, then the key's page.
  EXPECT_EQ(compter(octets, "/MediaBox [ 0 0 595.27"), 3u);
}

}  // namespace
