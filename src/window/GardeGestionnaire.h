#pragma once
// Marks the body of one handler: the window's handler stack and trace observer see it enter, and
// it leaves when the body ends, however it ends.

#include <string_view>

#include "window/TForm1.h"

class GardeGestionnaire {
public:
  GardeGestionnaire(TForm1& fenetre, std::string_view nom) : pile_(fenetre.pile_) {
    const int profondeur = pile_.Entrer(nom);
    if (fenetre.TraceGestionnaires) fenetre.TraceGestionnaires(nom, profondeur);
  }
  ~GardeGestionnaire() { pile_.Sortir(); }
  GardeGestionnaire(const GardeGestionnaire&) = delete;
  GardeGestionnaire& operator=(const GardeGestionnaire&) = delete;

private:
  PileGestionnaires& pile_;
};
