/*
 * Escapes only what JSON requires, passing other UTF-8 bytes through, and writes colours as CSS.
 */
#include "Json.h"

#include <cstdio>

std::string ChaineJson(std::string_view texte) {
  std::string s = "\"";
  for (const char c : texte) {
    // Unsigned, so bytes from 0x80 up are not mistaken for control characters.
    const auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      s += '\\';
      s += c;
    } else if (u < 0x20) {
      char echappe[7];
      std::snprintf(echappe, sizeof echappe, "\\u%04x", u);
      s += echappe;
    } else {
      s += c;
    }
  }
  return s + "\"";
}

std::string CouleurCss(TColor couleur, const Palette& palette) {
  const TColor c = palette.Resoudre(couleur);
  char texte[8];
  // Red sits in the low byte: 0x0000FF gives #ff0000.
  std::snprintf(texte, sizeof texte, "#%02x%02x%02x", c & 0xFFu, (c >> 8) & 0xFFu, (c >> 16) & 0xFFu);
  return texte;
}
