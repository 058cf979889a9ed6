#include <gtest/gtest.h>

#include "Toile.h"
#include "canvas/Font.h"

namespace {

int Largeur(std::string_view texte) {
  Toile t(1, 1);
  return t.canvas.TextWidth(texte);
}

TEST(TextWidth, DigitsAndTheScaleLabels) {
  EXPECT_EQ(Largeur("0123456789"), 60);
  EXPECT_EQ(Largeur("-330"), 22);  // written at x = 5, it must end before the ticks at column 29
  EXPECT_LE(5 + Largeur("-330"), 29);
  EXPECT_EQ(Largeur(""), 0);
  EXPECT_EQ(TCanvas::TextHeight, 13);
}

TEST(TextWidth, AccentedTextIsTheSumOfItsLettersAdvances) {
  const int attendu = police::GlypheDe(U'é').avance + police::GlypheDe(U'°').avance + police::GlypheDe(U'à').avance;
  EXPECT_EQ(Largeur("é°à"), attendu);
  EXPECT_NE(police::GlypheDe(U'é').code, U'?');
  EXPECT_EQ(Largeur("é"), Largeur("e"));  // the face's é is an e with an accent, not two glyphs
}

// What the face lacks, and malformed UTF-8, is drawn as a question mark.
TEST(TextOut, UnknownCharactersAndBadBytesDrawAQuestionMark) {
  for (std::string_view texte : {"a中b",
                                 "a\xFF"
                                 "b",
                                 "a\xE9"
                                 "b"}) {
    Toile t(30, 13), attendu(30, 13);
    t.canvas.TextOut(0, 0, texte);
    attendu.canvas.TextOut(0, 0, "a?b");
    EXPECT_EQ(t.raster, attendu.raster);
    EXPECT_EQ(t.canvas.PenPos(), attendu.canvas.PenPos());
  }
}

// The text hides what lies under its box: 13 rows, the text's width in columns, the brush colour
// wherever a glyph has no ink, and nothing outside the box changes.
TEST(TextOut, WritesOnAnOpaqueBoxOfTheBrushColour) {
  Toile t(60, 24);
  t.canvas.Brush.Color = clBtnFace;
  t.canvas.Font.Color = clBlue;
  const std::string_view texte = "Éjgp°";
  const int w = t.canvas.TextWidth(texte);
  t.canvas.TextOut(4, 5, texte);
  EXPECT_EQ(t.canvas.PenPos(), (TPoint{4 + w, 5}));

  const Pixel fond = PixelDe(t.palette.BtnFace);
  int encreVue = 0, fondVu = 0;
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 60; ++x) {
      const bool dansLaBoite = x >= 4 && x < 4 + w && y >= 5 && y < 5 + 13;
      EXPECT_EQ(t.Peint(x, y), dansLaBoite) << x << ", " << y;
      encreVue += (t.At(x, y) & 0xFF) < 40;  // mostly blue ink: the box's red is gone
      fondVu += t.At(x, y) == fond;
    }
  EXPECT_GT(encreVue, 10);
  EXPECT_GT(fondVu, w * 13 / 2);
}

// The box top is at y and the baseline on row y + 10: capitals stand on row y + 9, descenders
// go below it and stay inside the box.
TEST(TextOut, BaselinePlacement) {
  auto lignesEncrees = [](std::string_view texte) {
    Toile t(20, 20);
    t.canvas.Brush.Color = clWhite;
    t.canvas.TextOut(2, 3, texte);
    int haut = 99, bas = -1;
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 20; ++x)
        if (t.Peint(x, y) && t.At(x, y) != Px(clWhite)) haut = std::min(haut, y), bas = std::max(bas, y);
    return std::pair{haut - 3, bas - 3};
  };
  EXPECT_EQ(lignesEncrees("H"), (std::pair{2, 9}));
  EXPECT_EQ(lignesEncrees("0").second, 9);
  EXPECT_GT(lignesEncrees("p").second, 9);
  EXPECT_LE(lignesEncrees("p").second, 12);
}

// Ink and box colours come from the palette at the time of writing.
TEST(TextOut, SystemColoursFollowTheCurrentPalette) {
  Toile t(20, 13);
  t.canvas.PreparerPourPaintBox();  // brush clBtnFace, font clWindowText
  t.palette.WindowText = RGB(255, 0, 0);
  t.palette.BtnFace = RGB(0, 0, 255);
  t.canvas.TextOut(0, 0, "I");
  bool encreRouge = false;  // a stem pixel: mostly red ink, little of the blue box
  for (int y = 0; y < 13; ++y)
    for (int x = 0; x < 3; ++x) encreRouge |= (t.At(x, y) & 0xFF) > 200 && (t.At(x, y) >> 16 & 0xFF) < 60;
  EXPECT_TRUE(encreRouge);
  EXPECT_EQ(t.At(0, 0), Px(clBlue));
}

// Edges are blended between ink and box, each channel alike: black on white gives only greys,
// partial ones among them.
TEST(TextOut, AntialiasedEdgesLieBetweenInkAndBox) {
  Toile t(40, 13);
  t.canvas.Brush.Color = clWhite;
  t.canvas.Font.Color = clBlack;
  t.canvas.TextOut(0, 0, "Aé°");
  int partiels = 0;
  for (int y = 0; y < 13; ++y)
    for (int x = 0; x < t.canvas.PenPos().x; ++x) {
      const Pixel p = t.At(x, y);
      const unsigned r = p & 0xFF, g = (p >> 8) & 0xFF, b = (p >> 16) & 0xFF;
      EXPECT_TRUE(r == g && g == b) << x << ", " << y;
      partiels += r != 0 && r != 255;
    }
  EXPECT_GT(partiels, 0);
}

}  // namespace
