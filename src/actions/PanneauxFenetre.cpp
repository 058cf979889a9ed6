/*
 * Allocates the side panels over one window and hands them over in a vector that owns them; each
 * panel receives the same window.
 */
#include "PanneauxFenetre.h"

#include "actions/CommandesCircuit.h"
#include "actions/PanneauTriphase.h"
#include "actions/PanneauExercice.h"

PanneauxLateraux PanneauxDeLaFenetre(TForm1& fenetre) {
  PanneauxLateraux panneaux;
  panneaux.push_back(std::make_unique<PanneauCircuit>(fenetre));
  panneaux.push_back(std::make_unique<PanneauTriphase>(fenetre));
  panneaux.push_back(std::make_unique<PanneauExercice>(fenetre));
  return panneaux;
}
