#include "redraw/DessinPropre.h"

// One line per alternative; std::get_if, not std::visit, whose error path the page would carry.
void TracerDessinPropre(TCanvas& canvas, const DessinPropre& dessin, const EtatSignal& etat) {
  if (const auto* chaine = std::get_if<ChaineCircuit>(&dessin)) TracerChaine(canvas, *chaine, etat);
  // The three-phase diagram erases the panel: the single-phase phasors beneath are not seen.
  if (const auto* triphase = std::get_if<DiagrammeTriphase>(&dessin)) TracerDiagrammeTriphase(canvas, *triphase);
}
