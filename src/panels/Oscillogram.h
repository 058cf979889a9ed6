#pragma once
// The oscillogram (PaintBox1, 530 × 501): v, i and p over one period of the time axis.
// Time axis and zero line of every curve: row 250. Sample k is drawn at x = k (k = 2 … 512),
// sample 1 at x = 0. Ticks every 40 pixels: 30° each, 5 ms every third.

#include <array>
#include <span>
#include <string_view>

#include "canvas/Canvas.h"
#include "panels/LabelPlacement.h"
#include "model/EtatSignal.h"
#include "model/Oscilloscope.h"
#include "texts/Textes.h"

// The power's legend, at the top right; the option "Puissances" aligns its lines with it.
inline std::string_view LegendePuissance() { return catalogue::panneaux::Puissance(); }
inline constexpr int XLegendePuissance = 360;

// Erases the panel and draws the time axis, its graduation, the legends and the title.
// `facteurI` follows the legend of i where the circuit scales the current (" ÷ 5"), `facteurP`
// that of p where it scales the power.
void InitPaintBox1(TCanvas& canvas, std::string_view facteurI = {}, std::string_view facteurP = {});

// The option "Oscilloscope"'s background (Graticule.h): the graticule under the time axis, its
// graduation and the legends without factors, and the calibres where the title stands.
void InitPaintBox1Oscilloscope(TCanvas& canvas, const CalibresEcran& calibres, std::string_view separateur);

// The curves from the current tables: v always, i and p as their boxes say, each with its name.
// With `nomsDegages` (a mode with scales of its own), the names keep clear of the background's
// texts, of the boxes `autres` and of one another.
void TraceEcran(TCanvas& canvas, const EtatSignal& etat, bool courant, bool puissance, bool nomsDegages = false,
                std::span<const BoiteTexte> autres = {});
// Where TraceEcran writes the names without `nomsDegages` (an empty box for a curve not drawn).
std::array<BoiteTexte, 3> BoitesDesNoms(const TCanvas& canvas, const EtatSignal& etat, bool courant, bool puissance);

// The time-cursor overlay: a black line on column `curseur` over the whole height, and the silver
// projections of the phasor tips from column 0 up to it (i only while the current is shown).
// Without `projections` (a scaled phasor diagram, whose tips are not at the curves' heights) the
// cursor line alone.
void TraceCurseurTemps(TCanvas& canvas, const EtatSignal& etat, int curseur, bool courant, bool projections = true);
