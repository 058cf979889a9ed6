#pragma once
// Marks the body of one handler: the window's handler stack and trace observer see it enter, and
// it leaves when the body ends, however it ends.

#include <functional>
#include <string_view>

#include "window/PileGestionnaires.h"

class GardeGestionnaire {
public:
  using Trace = std::function<void(std::string_view nom, int profondeur)>;
  GardeGestionnaire(PileGestionnaires& pile, const Trace& trace, std::string_view nom) : pile_(pile) {
    const int profondeur = pile_.Entrer(nom);
    if (trace) trace(nom, profondeur);
  }
  ~GardeGestionnaire() { pile_.Sortir(); }
  GardeGestionnaire(const GardeGestionnaire&) = delete;
  GardeGestionnaire& operator=(const GardeGestionnaire&) = delete;

private:
  PileGestionnaires& pile_;
};
