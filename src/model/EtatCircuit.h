#pragma once
// The circuit R, L, C beyond the original program: a resistor, a coil and a capacitor in series
// or in parallel across v(t). Off at start; while it is on, the phase of i and the current follow
// from the components at ω = Pulsation instead of the phase-of-i slider and |Amplitude| / 3.
//
// Units: R in ohms, L in henrys, C in farads, as a lab's parts are marked.

#include <string>
#include <string_view>

// What the command line, the address and the JSON call "off", "serie" and "parallele".
enum class ModeCircuit { Eteint, Serie, Parallele };
// How the components are wired; kept while the mode is off, so turning it on again finds them so.
enum class Montage { Serie, Parallele };

// The components' ranges and start values. At the start values the series resonance is at
// 49.49 Hz (ω₀ ≈ 311 rad/s), inside the pulsation slider's range, so sweeping it goes through it.
struct PlageComposant {
  double Min, Max, Depart;
};
inline constexpr PlageComposant PlageResistance{10, 100e3, 1000};
inline constexpr PlageComposant PlageInductance{10e-3, 10, 4.7};
inline constexpr PlageComposant PlageCapacite{10e-9, 100e-6, 2.2e-6};

enum class Composant { R, L, C };

struct EtatCircuit {
  bool Actif = false;
  Montage Branchement = Montage::Serie;
  bool AvecR = true, AvecL = true, AvecC = true;  // at least one stays checked
  double R = PlageResistance.Depart, L = PlageInductance.Depart, C = PlageCapacite.Depart;

  ModeCircuit Mode() const {
    if (!Actif) return ModeCircuit::Eteint;
    return Branchement == Montage::Serie ? ModeCircuit::Serie : ModeCircuit::Parallele;
  }
  void ChangerMode(ModeCircuit m) {
    Actif = m != ModeCircuit::Eteint;
    if (Actif) Branchement = m == ModeCircuit::Serie ? Montage::Serie : Montage::Parallele;
  }
  // A component's value and presence: the one place that picks R, L or C's member.
  double& Valeur(Composant c) { return c == Composant::R ? R : c == Composant::L ? L : C; }
  double Valeur(Composant c) const { return const_cast<EtatCircuit&>(*this).Valeur(c); }
  bool& Presence(Composant c) { return c == Composant::R ? AvecR : c == Composant::L ? AvecL : AvecC; }
  bool Present(Composant c) const { return const_cast<EtatCircuit&>(*this).Presence(c); }
  int NombrePresents() const { return int(AvecR) + int(AvecL) + int(AvecC); }
  bool operator==(const EtatCircuit&) const = default;
};

inline const PlageComposant& PlageDe(Composant c) {
  return c == Composant::R ? PlageResistance : c == Composant::L ? PlageInductance : PlageCapacite;
}

// The unit a value of the component may be written with: "Ω", "H", "F".
inline std::string_view UniteDe(Composant c) {
  return c == Composant::R ? "\xCE\xA9" : c == Composant::L ? "H" : "F";
}

// The names the command line, the address and the JSON use.
inline std::string_view NomMode(ModeCircuit m) {
  return m == ModeCircuit::Serie ? "serie" : m == ModeCircuit::Parallele ? "parallele" : "off";
}
// "rlc", "rl", "c", …: the components checked, in the order R, L, C.
inline std::string NomComposants(const EtatCircuit& e) {
  std::string s;
  if (e.AvecR) s += 'r';
  if (e.AvecL) s += 'l';
  if (e.AvecC) s += 'c';
  return s;
}
