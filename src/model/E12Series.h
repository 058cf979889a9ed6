#pragma once
// The E12 series, the values a lab stocks: 1.0 1.2 1.5 1.8 2.2 2.7 3.3 3.9 4.7 5.6 6.8 8.2 in every
// decade. A component's slider steps along it, position 0 being the range's minimum (0 for the
// coil's resistance, whose next position is its range's first step).

#include "model/EtatCircuit.h"

// The number of positions from the range's minimum to its maximum, both E12 values.
int PositionsE12(const PlageComposant& plage);
// The value at `position` (0 … PositionsE12 − 1), as the nearest double to its decimal form.
double ValeurE12(const PlageComposant& plage, int position);
// The position whose value is nearest to `valeur` on a logarithmic scale, within the range.
int PositionE12(const PlageComposant& plage, double valeur);
