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

// The system colours the program uses, as ordinary $00BBGGRR values. The defaults are those of a
// headless run; the desktop front-end fills them from its toolkit's palette.
struct Palette {
  TColor BtnFace = RGB(0xF0, 0xF0, 0xF0);
  TColor WindowText = RGB(0x00, 0x00, 0x00);
  TColor Window = RGB(0xFF, 0xFF, 0xFF);

  // An ordinary colour stays as it is; a system colour becomes its palette value (unknown system
  // colours fall back to the button face).
  constexpr TColor Resoudre(TColor c) const {
    if ((c & 0x80000000u) == 0) return c & 0x00FFFFFFu;
    switch (c & 0xFFu) {
      case 8: return WindowText;
      case 5: return Window;
      default: return BtnFace;
    }
  }
};

// A raster pixel: the bytes R, G, B, 0xFF in memory order (RGBA8888 on a little-endian machine),
// so a resolved colour becomes a pixel by setting its top byte, and a browser's ImageData or a
// toolkit's RGBX image shows the raster without conversion.
using Pixel = std::uint32_t;
constexpr Pixel PixelDe(TColor resolue) { return (resolue & 0x00FFFFFFu) | 0xFF000000u; }
