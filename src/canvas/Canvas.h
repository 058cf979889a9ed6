#pragma once
// A drawing surface over one raster, with the state a canvas keeps from one call to the next:
// pen (colour, width), brush (colour), font (colour) and the current position.
//
// Rules (the panels rely on each of them):
// - LineTo with a width-1 pen paints its start pixel and not its end pixel; a line of no length
//   paints nothing, whatever the pen. A wider pen paints a band of that width centred on the
//   line, rounded ends: a round dot of the pen's width on every pixel of the thin line, both ends
//   included (a width-3 line at row y covers rows y − 1 … y + 1 and one pixel beyond each end).
// - Rectangle and Ellipse cover x1 ≤ x < x2, y1 ≤ y < y2, take their corners in any order,
//   outline with the pen (a wide pen's outline lies inside that area), fill with the brush, and
//   leave the current position alone. An area of no width or height paints nothing.
// - TextOut writes on an opaque box of the brush colour, 13 pixels high and as wide as the text,
//   glyphs cut at its edges, and leaves the current position at (x + text width, y). With the
//   brush's style bsClear the box is not filled: the glyphs' ink blends with what lies under it. Texts are
//   UTF-8; what the built-in face lacks, and malformed bytes, show as '?'.
// - Everything is clipped to the raster, exactly: what shows is what an unclipped drawing would
//   paint there, and coordinates far outside it cost no more than near ones.
// Colours are resolved through the palette when they are used, not when they are set. Drawing
// allocates nothing.

#include <string_view>

#include "canvas/Colour.h"
#include "canvas/Raster.h"
#include "canvas/ZonesModifiees.h"

struct JournalDessin;

struct TPoint {
  int x = 0, y = 0;
  bool operator==(const TPoint&) const = default;
};

struct TPen {
  TColor Color = clBlack;
  int Width = 1;
};
enum TBrushStyle { bsSolid, bsClear };
struct TBrush {
  TColor Color = clWhite;
  TBrushStyle Style = bsSolid;
};
struct TFont {
  TColor Color = clWindowText;
};

class TCanvas {
public:
  TCanvas(Raster& raster, const Palette& palette) : raster_(&raster), palette_(&palette) {}

  TPen Pen;
  TBrush Brush;
  TFont Font;
  // Where the primitives painted since the last mark (see ZonesModifiees).
  ZonesModifiees Modifiees;
  // For the tests of where things are drawn: when set, every primitive adds what it would paint
  // on an unbounded raster (TraceDessin.h). Null, it costs a test per primitive.
  JournalDessin* Journal = nullptr;

  void MoveTo(int x, int y) { position_ = {x, y}; }
  void LineTo(int x, int y);
  void Rectangle(int x1, int y1, int x2, int y2);
  void Ellipse(int x1, int y1, int x2, int y2);
  void TextOut(int x, int y, std::string_view texteUtf8);

  int TextWidth(std::string_view texteUtf8) const;
  static constexpr int TextHeight = 13;
  // Brush.Style = bsClear for the duration of a scope, then the style it had.
  class SansFond {
  public:
    explicit SansFond(TCanvas& canvas) : canvas_(canvas), avant_(canvas.Brush.Style) { canvas.Brush.Style = bsClear; }
    ~SansFond() { canvas_.Brush.Style = avant_; }
    SansFond(const SansFond&) = delete;
    SansFond& operator=(const SansFond&) = delete;

  private:
    TCanvas& canvas_;
    TBrushStyle avant_;
  };

  TPoint PenPos() const { return position_; }
  Raster& raster() { return *raster_; }
  const Raster& raster() const { return *raster_; }
  const Palette& palette() const { return *palette_; }

  // What the system gives a paint box's canvas each time it repaints it: the brush in the panel's
  // colour and the font in window text. The pen and the position are kept.
  void PreparerPourPaintBox() {
    Brush.Color = clBtnFace;
    Font.Color = clWindowText;
  }

private:
  void noter(const Zone& z) { Modifiees.Noter(z, raster_->Width(), raster_->Height()); }

  Raster* raster_;
  const Palette* palette_;
  TPoint position_;
};
