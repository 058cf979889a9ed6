/*
 * Passes the diagram's current and projections to the cursor's drawing, then signals the paint box
 * once drawn.
 */
#include "redraw/CurseurTemps.h"

#include "panels/Oscillogram.h"

void TracerCurseurTemps(TPaintBox& oscillogramme, const EtatSignal& etat, int position,
                        const DiagrammePhaseurs& diagramme) {
  TraceCurseurTemps(oscillogramme.Canvas(), etat, position, diagramme.courant, diagramme.projections);
  oscillogramme.SignalerDessin();
}
