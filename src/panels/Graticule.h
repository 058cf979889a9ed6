#pragma once
// What the option "Oscilloscope" draws on the oscillogram and the scale strip:
// - the graticule, under the time axis: dotted lines (a pixel in 3) on the divisions, 50 pixels
//   apart about the axis (rows 50 … 450) and one time division apart from column 0, over the
//   curves' columns 0 … 512;
// - the calibres in the traces' colours in place of the title (row 485): "v : 100 V/div",
//   "i : 50 mA/div", "p : 20 W/div", then the time base "2 ms/div" in black;
// - dashed lines (4 pixels drawn, 4 left) at +Û and −Û, and at ±Î while i(t) is drawn, and the
//   readouts "U = 230 V efficace ; Û = 325,3 V" (row 30) and "I = … ; Î = …" (row 45) under the
//   legends of v and i, without a box;
// - the scale strip with a mark on each division and its value in volts on the v calibre.

#include <array>
#include <string>
#include <string_view>

#include "canvas/Canvas.h"
#include "model/Oscilloscope.h"
#include "panels/LabelPlacement.h"

inline constexpr int LigneCalibres = 485;
inline constexpr int HautCretes = 30;
inline constexpr int PasCretes = 15;
inline constexpr int FinGraticule = 512;

void TracerGraticule(TCanvas& canvas, const CalibresEcran& c);
void EcrireCalibres(TCanvas& canvas, const CalibresEcran& c, std::string_view separateur);
// The readouts of the crests, built once per drawing (empty for i's when it is not drawn).
struct TextesCretes {
  std::string tension, courant;
};
TextesCretes TextesDesCretes(const EcranOscilloscope& e, bool courant, std::string_view separateur);
void TracerCretes(TCanvas& canvas, const EcranOscilloscope& e, const TextesCretes& textes);
// Where the readouts of the crests and the calibres' row stand: the curves' names keep clear of them.
std::array<BoiteTexte, 3> BoitesOscilloscope(const TCanvas& canvas, const TextesCretes& textes);

void InitPaintBox3Oscilloscope(TCanvas& canvas, Voie voie, int calibre, std::string_view separateur);
