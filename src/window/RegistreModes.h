#pragma once
// The window's modes, one row each. Which one the window is in is its selector, a ModeFenetre:
// turning the circuit on selects the circuit's mode, turning it off the original's.
//
// Adding a mode: its value here, its object among the rows, and the row that returns it.

#include <array>
#include <cstddef>

#include "model/EtatCircuit.h"
#include "window/ModeOriginal.h"
#include "window/ModeRLC.h"
#include "window/ModeTriphase.h"

enum class ModeFenetre { Original, Circuit, Triphase };

class RegistreModes {
public:
  // The circuit's mode reads the components the window holds, as they are when it is asked.
  explicit RegistreModes(const EtatCircuit& circuit, const EtatTriphase& triphase)
      : circuit_(circuit), triphase_(triphase) {}
  RegistreModes(const RegistreModes&) = delete;
  RegistreModes& operator=(const RegistreModes&) = delete;

  const Mode& operator[](ModeFenetre m) const { return *lignes_[static_cast<std::size_t>(m)]; }
  const ModeRLC& Circuit() const { return circuit_; }
  const ModeTriphase& Triphase() const { return triphase_; }

private:
  ModeOriginal original_;
  ModeRLC circuit_;
  ModeTriphase triphase_;
  // In the order of ModeFenetre.
  const std::array<const Mode*, 3> lignes_{&original_, &circuit_, &triphase_};
};
