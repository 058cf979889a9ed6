#pragma once
// The built-in face every canvas writes with: Liberation Sans at 11 pixels, the size of an
// 8-point face at 96 dots per inch, as 8-bit coverage glyphs generated once by tools/fontgen.
// Text boxes are 13 pixels high with the baseline on row 10; digits advance by 6 pixels.

#include <cstdint>
#include <string_view>

struct Glyphe {
  char32_t code;
  std::int8_t avance;        // pen advance in pixels
  std::int8_t gauche, haut;  // ink box offset from the pen position and the text box top
  std::uint8_t largeur, hauteur;
  std::uint32_t debut;  // first coverage byte, rows top to bottom
};

namespace police {

inline constexpr int HauteurBoite = 13;

// The glyph of a code point; one the face lacks (and CodeInvalide) is drawn as '?'.
const Glyphe& GlypheDe(char32_t code);

// The glyph's coverage bytes, largeur × hauteur of them (0 = no ink, 255 = full ink).
const std::uint8_t* CouvertureDe(const Glyphe& g);

// Width of a UTF-8 text: the sum of its glyphs' advances (the face is not kerned).
int LargeurTexte(std::string_view texteUtf8);

}  // namespace police
