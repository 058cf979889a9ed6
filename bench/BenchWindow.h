#pragma once
// The window as the benchmarks drive it: no desktop behind it, started the way the event loop
// starts it (creation, the show event, the first paint, the first tick), so that every later
// call meets the state a user's first action meets.

#include <string_view>

#include "canvas/Colour.h"
#include "window/Headless.h"
#include "window/TForm1.h"

struct FenetreDemarree {
  Palette palette;
  PlateformeMuette bureau;
  TForm1 f{bureau, palette};

  FenetreDemarree() { DemarrerCommeLaBoucle(f); }

  // Both halves, as every handler runs it.
  void RedessinComplet() {
    f.BtnTracer_AxesClick();
    f.BtnTracer_CourbesClick();
  }
};

// Pixels of the three paint boxes: what one full redraw covers at least once.
inline constexpr long PixelsDesTroisPanneaux = 530L * 501 + 500L * 501 + 33L * 506;
