#include "actions/CaracteresTrompeurs.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

struct Plage {
  char32_t de, a;
};

template <std::size_t N>
bool dans(char32_t c, const std::array<Plage, N>& plages) {
  return std::any_of(plages.begin(), plages.end(), [c](const Plage& p) { return c >= p.de && c <= p.a; });
}

// Spaces other than U+0020, characters that show nothing, and combining marks.
constexpr std::array Invisibles{
    Plage{0x00A0, 0x00A0}, Plage{0x00AD, 0x00AD}, Plage{0x0300, 0x036F}, Plage{0x0483, 0x0489},
    Plage{0x0591, 0x05BD}, Plage{0x061C, 0x061C}, Plage{0x115F, 0x1160}, Plage{0x1680, 0x1680},
    Plage{0x17B4, 0x17B5}, Plage{0x180B, 0x180F}, Plage{0x1AB0, 0x1AFF}, Plage{0x1DC0, 0x1DFF},
    Plage{0x2000, 0x200F}, Plage{0x2028, 0x202F}, Plage{0x205F, 0x206F}, Plage{0x20D0, 0x20FF},
    Plage{0x3000, 0x3000}, Plage{0x3164, 0x3164}, Plage{0xFE00, 0xFE0F}, Plage{0xFE20, 0xFE2F},
    Plage{0xFEFF, 0xFEFF}, Plage{0xFFA0, 0xFFA0}, Plage{0xFFF0, 0xFFFB}, Plage{0x1D173, 0x1D17A},
    Plage{0xE0000, 0xE0FFF},
};

// Letters and digits that look like Latin ones: Greek and Cyrillic capitals and small letters
// drawn alike, Armenian o, u, h, n, the kelvin and angstrom signs, fullwidth forms, and the
// mathematical alphabets.
constexpr std::array SosiesLatins{
    Plage{0x0391, 0x0392}, Plage{0x0395, 0x0397}, Plage{0x0399, 0x039A}, Plage{0x039C, 0x039D},
    Plage{0x039F, 0x039F}, Plage{0x03A1, 0x03A1}, Plage{0x03A4, 0x03A5}, Plage{0x03A7, 0x03A7},
    Plage{0x03B1, 0x03B1}, Plage{0x03B9, 0x03BA}, Plage{0x03BD, 0x03BD}, Plage{0x03BF, 0x03BF},
    Plage{0x03C1, 0x03C1}, Plage{0x03C5, 0x03C5}, Plage{0x0405, 0x0406}, Plage{0x0408, 0x0408},
    Plage{0x0410, 0x0410}, Plage{0x0412, 0x0412}, Plage{0x0415, 0x0415}, Plage{0x041A, 0x041A},
    Plage{0x041C, 0x041E}, Plage{0x0420, 0x0423}, Plage{0x0425, 0x0425}, Plage{0x0430, 0x0430},
    Plage{0x0435, 0x0435}, Plage{0x043A, 0x043A}, Plage{0x043E, 0x043E}, Plage{0x0440, 0x0441},
    Plage{0x0443, 0x0443}, Plage{0x0445, 0x0445}, Plage{0x0455, 0x0456}, Plage{0x0458, 0x0458},
    Plage{0x04BB, 0x04BB}, Plage{0x04CF, 0x04CF}, Plage{0x0501, 0x0501}, Plage{0x051B, 0x051B},
    Plage{0x051D, 0x051D}, Plage{0x0570, 0x0570}, Plage{0x0578, 0x0578}, Plage{0x057D, 0x057D},
    Plage{0x0585, 0x0585}, Plage{0x212A, 0x212B}, Plage{0xFF01, 0xFF5E}, Plage{0x1D400, 0x1D7FF},
};

// Digits of other scripts and forms, superscript and subscript ones, and the minus sign.
constexpr std::array AutresChiffres{
    Plage{0x00B2, 0x00B3}, Plage{0x00B9, 0x00B9}, Plage{0x0660, 0x0669}, Plage{0x06F0, 0x06F9},
    Plage{0x07C0, 0x07C9}, Plage{0x0966, 0x096F}, Plage{0x09E6, 0x09EF}, Plage{0x0E50, 0x0E59},
    Plage{0x2070, 0x2079}, Plage{0x2080, 0x2089}, Plage{0x2212, 0x2212}, Plage{0xFF10, 0xFF19},
};

}  // namespace

bool EstUnControle(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

bool ACiterParSonCode(char32_t c) { return EstUnControle(c) || dans(c, Invisibles) || dans(c, SosiesLatins); }

bool SeLitDansUnNombre(char32_t c) {
  // The prefixes and units the value reader takes, the exponent's letter and the signs.
  constexpr std::u32string_view Lettres = U"0123456789+-eEpnu\u00B5\u03BCmkMG\u03A9\u2126HF ";
  return Lettres.find(c) != std::u32string_view::npos || ACiterParSonCode(c) || dans(c, AutresChiffres);
}
