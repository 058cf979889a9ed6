#pragma once
// The window as the benchmarks drive it: no desktop behind it, started the way the event loop
// starts it, so that every later call meets the state a user's first action meets.

#include "window/Disposition.h"
#include "window/FenetreSansAffichage.h"
#include "window/TForm1.h"

struct FenetreDemarree {
  FenetreSansAffichage sansAffichage;
  TForm1& f = sansAffichage.Fenetre();

  FenetreDemarree() { sansAffichage.DemarrerCommeLaBoucle(); }

  // Both halves, as every handler runs it.
  void RedessinComplet() {
    f.BtnTracer_AxesClick();
    f.BtnTracer_CourbesClick();
  }
};

// Pixels of the three paint boxes: what one full redraw covers at least once.
inline constexpr long PixelsDesTroisPanneaux = long{CadrePaintBox1.Width} * CadrePaintBox1.Height +
                                               long{CadrePaintBox2.Width} * CadrePaintBox2.Height +
                                               long{CadrePaintBox3.Width} * CadrePaintBox3.Height;
