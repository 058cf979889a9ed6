#pragma once
// Where Panel1 and its three paint boxes stand, in pixels from the top-left corner of the
// parent's client area: the layout places them from here, the paint boxes take their sizes from
// here, and the picture of Panel1 is composed from here.

struct Cadre {
  int Left, Top, Width, Height;
};

inline constexpr Cadre CadrePanel1{8, 8, 1097, 513};
// Side by side in Panel1 with one top edge, so one y is one screen row in all three.
inline constexpr Cadre CadrePaintBox2{8, 5, 500, 501};
inline constexpr Cadre CadrePaintBox3{512, 5, 33, 506};
inline constexpr Cadre CadrePaintBox1{545, 5, 530, 501};
