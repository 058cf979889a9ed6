#include "canvas/Utf8.h"

namespace {

struct Forme {
  int suite;                // continuation bytes after the lead byte
  unsigned char bas, haut;  // allowed range of the second byte (excludes overlongs and surrogates)
  char32_t valeur;          // payload bits of the lead byte
};

// Lead bytes per the UTF-8 table of well-formed sequences; suite < 0 marks a byte that cannot lead.
Forme formeDe(unsigned char b) {
  if (b < 0x80) return {0, 0, 0, b};
  if (b < 0xC2) return {-1, 0, 0, 0};
  if (b < 0xE0) return {1, 0x80, 0xBF, b & 0x1Fu};
  if (b == 0xE0) return {2, 0xA0, 0xBF, 0};
  if (b == 0xED) return {2, 0x80, 0x9F, 0xD};
  if (b < 0xF0) return {2, 0x80, 0xBF, b & 0x0Fu};
  if (b == 0xF0) return {3, 0x90, 0xBF, 0};
  if (b < 0xF4) return {3, 0x80, 0xBF, b & 0x07u};
  if (b == 0xF4) return {3, 0x80, 0x8F, 4};
  return {-1, 0, 0, 0};
}

}  // namespace

char32_t LireUtf8(std::string_view s, std::size_t& i) {
  const Forme f = formeDe(static_cast<unsigned char>(s[i++]));
  if (f.suite < 0) return CodeInvalide;
  char32_t code = f.valeur;
  for (int k = 0; k < f.suite; ++k) {
    if (i >= s.size()) return CodeInvalide;
    const auto b = static_cast<unsigned char>(s[i]);
    const unsigned char bas = k == 0 ? f.bas : 0x80, haut = k == 0 ? f.haut : 0xBF;
    if (b < bas || b > haut) return CodeInvalide;
    code = (code << 6) | (b & 0x3Fu);
    ++i;
  }
  return code;
}
