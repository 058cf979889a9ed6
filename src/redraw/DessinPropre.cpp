#include "redraw/DessinPropre.h"

// One line per alternative; std::get_if, not std::visit, whose error path the page would carry.
void TracerDessinPropre(TCanvas& canvas, const DessinPropre& dessin, const EtatSignal& etat) {
  if (const auto* chaine = std::get_if<ChaineCircuit>(&dessin)) TracerChaine(canvas, *chaine, etat);
}
