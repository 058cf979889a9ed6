#pragma once
// Colours as the program names them: a 32-bit value stored as $00BBGGRR (red in the low byte).
// A value with the top bit set ($800000nn) names the desktop's system colour nn, looked up in the
// palette when the pen, brush or font is used, so a change of the desktop's theme shows at the
// next drawing.

#include <cstdint>

using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clTeal = 0x808000;
inline constexpr TColor clAqua = 0xFFFF00;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clBtnFace = 0x8000000F;
inline constexpr TColor clWindowText = 0x80000008;
inline constexpr TColor clWindow = 0x80000005;

constexpr TColor RGB(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return static_cast<TColor>(r) | (static_cast<TColor>(g) << 8) | (static_cast<TColor>(b) << 16);
}

// The colours as the window shows them. The system colours the program uses, as ordinary
// $00BBGGRR values: the defaults are those of a headless run; the desktop front-end fills them
// from its toolkit's palette. With ContrasteEleve set, the "Contraste élevé" option, every colour
// goes through the high-contrast table below instead: white face, black text, and the program's
// own colours darkened until every text stands at 4.5 : 1 and every line at 3 : 1 or more on the
// face. Off, ordinary colours stay exactly as the program names them.
struct Palette {
  TColor BtnFace = RGB(0xF0, 0xF0, 0xF0);
  TColor WindowText = RGB(0x00, 0x00, 0x00);
  TColor Window = RGB(0xFF, 0xFF, 0xFF);
  bool ContrasteEleve = false;

  bool operator==(const Palette&) const = default;

  // An ordinary colour stays as it is; a system colour becomes its palette value (unknown system
  // colours fall back to the button face).
  constexpr TColor Resoudre(TColor c) const {
    if (ContrasteEleve) return ResoudreContraste(c);
    if ((c & 0x80000000u) == 0) return c & 0x00FFFFFFu;
    switch (c & 0xFFu) {
      case 8: return WindowText;
      case 5: return Window;
      default: return BtnFace;
    }
  }

  // The colour the focus indications we draw ourselves take: 3 : 1 or more against the face and
  // the light parts of the controls in both tables.
  constexpr TColor Focus() const { return ContrasteEleve ? RGB(0x00, 0x00, 0x00) : RGB(0x00, 0x00, 0x80); }

private:
  static constexpr TColor ResoudreContraste(TColor c) {
    if ((c & 0x80000000u) != 0) return (c & 0xFFu) == 8 ? RGB(0, 0, 0) : RGB(0xFF, 0xFF, 0xFF);
    switch (c & 0x00FFFFFFu) {
      case RGB(0xFF, 0x00, 0x00): return RGB(0xB0, 0x00, 0x00);  // red: 4.0 : 1 on white before
      case RGB(0xFF, 0x00, 0xFF): return RGB(0x90, 0x00, 0x90);  // fuchsia: 3.1 : 1
      case RGB(0x00, 0x80, 0x80): return RGB(0x00, 0x5C, 0x5C);  // teal
      case RGB(0x00, 0x80, 0x00): return RGB(0x00, 0x60, 0x00);  // green
      case RGB(0xC0, 0xC0, 0xC0):
        return RGB(0x60, 0x60, 0x60);  // silver: 1.8 : 1
      // Black, blue, and the aqua and lime of the black boxes already stand out.
      default: return c & 0x00FFFFFFu;
    }
  }
};

// A raster pixel: the bytes R, G, B, 0xFF in memory order (RGBA8888 on a little-endian machine),
// so a resolved colour becomes a pixel by setting its top byte, and a browser's ImageData or a
// toolkit's RGBX image shows the raster without conversion.
using Pixel = std::uint32_t;
constexpr Pixel PixelDe(TColor resolue) { return (resolue & 0x00FFFFFFu) | 0xFF000000u; }
