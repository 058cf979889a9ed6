#pragma once
// The circuit's schematic as one row of the circuit's side panel: a drawing area that our canvas
// draws (panels/SchemaDessin.h), shown while the option "Schéma" is on, described to a
// screen reader in words, and drawn again whenever what it shows changed.

#include <optional>
#include <string>

#include "actions/PanneauLateral.h"
#include "panels/SchemaCircuit.h"
#include "window/TForm1.h"

LigneCommande LigneSchema();

class SuiviSchema {
public:
  // Follows the window: a new picture whenever the circuit, its values or the separator changed.
  void Suivre(const TForm1& fenetre);
  // Shown while the circuit and the option are on; its description; its picture's number.
  VueCommande Vue(const TForm1& fenetre) const;
  static void Dessiner(const TForm1& fenetre, TCanvas& canvas);

private:
  std::optional<EntreesSchema> montre_;
  unsigned reecriture_ = 0;
  std::optional<std::string> description_;  // of montre_, written while it is shown
};
