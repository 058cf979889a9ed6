#pragma once
// What the handles of the phase measure's two markers say, in every front-end: the handle's name,
// and its value as a screen reader reads it (its column, then what the measure reads there).
// The handles are sliders over the oscillogram, from the first to the last column of the measure.

#include <string>

#include "window/TForm1.h"

std::string NomPoignee(Courbe courbe);

// The paint box the handles stand over: the oscillogram, where the measure's markers are drawn.
const TPaintBox& BoitePoignees(const TForm1& fenetre);

// "colonne 212 ; Δt = … ; φ = …": the column where the marker stands and the measure's readouts
// that are written.
std::string TextePoignee(const TForm1& fenetre, Courbe courbe);
