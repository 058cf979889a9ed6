#pragma once
// The three-phase mode's oscillogram (530 × 501, axis on row 250): the background of the
// single-phase one (time axis, graduation, title) with the mode's legends, then v1, v2, v3 (or
// u12, u23, u31), the line currents i1, i2, i3 while "courant i(t)" is checked, and the total
// instantaneous power p1 + p2 + p3 while "puissance p(t)" is, from the three-phase tables
// (TablesTriphase.h). Each legend ends with its curves' factor ("÷ 2"), so the scale is written.
// A phase's voltage and current share its colour (PhaseursTriphase.h): the voltage 2 pixels
// wide, the current 1; p(t) green, 3 pixels, as the single-phase one.

#include <string_view>

#include "canvas/Canvas.h"
#include "model/TablesTriphase.h"

struct ChoixCourbesTriphase {
  bool composees = false, courant = false, puissance = false;
  bool operator==(const ChoixCourbesTriphase&) const = default;
};

// Over InitPaintBox1's background (the redraw's layer below), whose legends it replaces.
void TracerOscillogrammeTriphase(TCanvas& canvas, const TablesTriphase& t, const ChoixCourbesTriphase& choix,
                                 std::string_view separateur);
