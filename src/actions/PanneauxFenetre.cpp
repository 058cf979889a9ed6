#include "PanneauxFenetre.h"

#include "actions/CommandesCircuit.h"

PanneauxLateraux PanneauxDeLaFenetre(TForm1& fenetre) {
  PanneauxLateraux panneaux;
  panneaux.push_back(std::make_unique<PanneauCircuit>(fenetre));
  return panneaux;
}
