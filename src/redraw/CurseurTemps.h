#pragma once
// The time cursor's overlay: drawn over the oscillogram as the last redraw left it, when the
// student moves the cursor, and never kept as a layer (the next full redraw erases it).

#include "controls/Controls.h"
#include "model/EtatSignal.h"
#include "panels/Phasors.h"

// At ScrollBar4's `position`, with i's values and the projections as the mode's diagram has them.
void TracerCurseurTemps(TPaintBox& oscillogramme, const EtatSignal& etat, int position,
                        const DiagrammePhaseurs& diagramme);
