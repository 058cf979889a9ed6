#include "redraw/DessinPropre.h"

// One line per alternative; std::get_if, not std::visit, whose error path the page would carry.
void TracerDessinPropre(TCanvas& canvas, const DessinPropre& dessin, const EtatSignal& etat, bool fondPose) {
  if (const auto* chaine = std::get_if<ChaineCircuit>(&dessin)) TracerChaine(canvas, *chaine, etat);
  // The three-phase diagram covers the single-phase phasors; its background, when `fondPose`, is
  // the legends' layer, so that only its vectors and names are drawn at every redraw.
  if (const auto* triphase = std::get_if<DiagrammeTriphase>(&dessin)) {
    if (fondPose) TracerTraitsTriphase(canvas, *triphase);
    else TracerDiagrammeTriphase(canvas, *triphase);
  }
}
