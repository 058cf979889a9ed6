#pragma once
// What the option "Mesure du déphasage" adds to the oscillogram, drawn after the curves (and the
// lines of "Puissances") and before the time-cursor overlay:
// - a marker in dashes (4 pixels drawn, 4 left) on the column of each curve's crossing, blue for
//   v, red for i, from under the legends of v and i (row 30) to above the title (row 482); under
//   the lines of "Puissances", while they are shown, from row 77 right of column 360;
// - with both markers, a double arrow between them at row 466, "Δt = 5,00 ms" above it and
//   "φ = 360 × Δt / T = 90,0°" under it, both centred on it, in black, without a box.

#include <string_view>

#include <span>

#include "canvas/Canvas.h"
#include "panels/LabelPlacement.h"
#include "model/MesureDephasage.h"

inline constexpr int HautMarqueurs = 30;
inline constexpr int HautMarqueursSousPuissances = 92;
inline constexpr int BasMarqueurs = 483;  // the first row left unpainted
inline constexpr int LigneFleche = 466;
inline constexpr int HautTexteDt = 451;
inline constexpr int HautTextePhi = 470;

// `eviter`: texts already written that Δt and φ keep clear of (the curves' names), moving along
// their row if centred they would cover one.
void TraceMesure(TCanvas& canvas, const MesureDephasage& mesure, bool puissances, std::string_view separateur,
                 std::span<const BoiteTexte> eviter = {});
