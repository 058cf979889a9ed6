#pragma once
// What the option "Puissances" adds to the oscillogram, drawn right after the curves and before
// the time-cursor overlay:
// - with p(t) shown, the mean of p(t) as a green line in dashes (4 pixels drawn, 4 left) over
//   columns 0 … 511 at its row, labelled "P moy" at its left end;
// - P, Q, S, cos φ and what a graduation is worth on p(t) in five green lines under the legend
//   "Puissance instantanée p(t) en (W)", right-aligned with the unscaled legend's right edge,
//   where a scaled legend (" ÷ 5") ends too.
// Its texts have no box: what lies under them stays in sight.

#include <string_view>

#include "canvas/Canvas.h"
#include "model/Puissances.h"

// `p` is what the window shows: CalculerPuissances of its state, with the circuit while it is on.
// Without `echelle` (the oscilloscope's calibres say it), no line of what a graduation is worth.
void TracePuissances(TCanvas& canvas, const Puissances& p, bool puissance, std::string_view separateur,
                     bool echelle = true);

// The top of the first of the four lines; each next line stands 15 rows lower, as the legends of
// v and i do. Their right edge is the legend's.
inline constexpr int HautPuissances = 15;
inline constexpr int PasPuissances = 15;
inline constexpr std::string_view EtiquetteMoyenne = "P moy";
