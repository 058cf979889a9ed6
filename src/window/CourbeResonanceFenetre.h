#pragma once
// The resonance curve as the window has it now: what it shows (the circuit, the RMS voltage and
// the pulsation, the window's decimal separator) and whether it is shown: the option "Courbe de
// résonance" on with the circuit on in series or in parallel, and no exercise or teacher hiding
// the circuit's readouts (its peak would give f₀ away).

#include "panels/ResonanceCurve.h"
#include "window/TForm1.h"

EntreesCourbeResonance EntreesDeLaCourbe(const TForm1& fenetre);
bool CourbeResonanceMontree(const TForm1& fenetre);
