#pragma once
// What a canvas's primitives paint, as the tests of where things are drawn read it: each
// primitive's extent on an unbounded raster (so a drawing that would leave its panel shows it)
// with its colour, and for a text its words and whether its box is filled.

#include <cstdint>
#include <string>
#include <vector>

#include "canvas/Colour.h"

struct TraceDessin {
  enum class Sorte { Trait, Rectangle, Ellipse, Texte };
  Sorte sorte;
  std::int64_t x0, y0, x1, y1;  // x0 ≤ x < x1, y0 ≤ y < y1: the pixels painted, unclipped
  TColor couleur;               // the pen's, or the font's for a text
  std::string texte = {};
  bool sansFond = false;  // a text written with bsClear
  int plume = 1;          // a line's pen width
};

struct JournalDessin {
  std::vector<TraceDessin> traces;
};
