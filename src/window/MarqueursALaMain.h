#pragma once
// The phase measure's markers moved by hand. Each was placed against the crossings of the curves
// as they stood, which the phases, the pulsation and whether i is shown decide; it holds while
// those stay, and is forgotten once they change (the automatic placement takes over again).

#include <optional>

#include "model/MesureDephasage.h"

// What the crossings a marker was placed against depend on.
struct CleCroisements {
  double phaseV = 0, phaseI = 0, pulsation = 0;
  bool courant = false;
  bool operator==(const CleCroisements&) const = default;
};

class MarqueursALaMain {
public:
  // The column the student gave this marker against these crossings (none: automatic).
  std::optional<int> Colonne(Courbe courbe, const CleCroisements& cle) const {
    if (!(cle_ == cle)) return std::nullopt;
    return courbe == Courbe::V ? v_ : i_;
  }
  // Placed against other crossings than the other marker's, that one is forgotten.
  void Placer(Courbe courbe, int colonne, const CleCroisements& cle) {
    OublierSiAutres(cle);
    cle_ = cle;
    (courbe == Courbe::V ? v_ : i_) = colonne;
  }
  void Oublier() { *this = {}; }
  void OublierSiAutres(const CleCroisements& cle) {
    if (!(cle_ == cle)) Oublier();
  }

private:
  std::optional<int> v_, i_;
  CleCroisements cle_;
};
