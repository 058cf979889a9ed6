#pragma once
// The circuit R, L, C beyond the original program: a resistor, a coil and a capacitor in series
// or in parallel across v(t). Off at start; while it is on, the phase of i and the current follow
// from the components at ω = Pulsation instead of the phase-of-i slider and |Amplitude| / 3.
//
// Units: R in ohms, L in henrys, C in farads, as a lab's parts are marked.

#include <string>
#include <string_view>

// What the command line, the address and the JSON call "off", "serie", "parallele" and
// "compensation".
enum class ModeCircuit { Eteint, Serie, Parallele, Compensation };
// How the components are wired; kept while the mode is off, so turning it on again finds them so.
// Compensation: an inductive load, R and L in series (a motor, a ballast), and C across the
// source to raise its power factor.
enum class Montage { Serie, Parallele, Compensation };

// The components' ranges and start values, parts a lab kit stocks: 68 Ω, 1 H and 10 µF resonate in
// series at 50.33 Hz (ω₀ ≈ 316 rad/s), inside the pulsation slider's range, with a quality factor
// of 4.65: the current peaks plainly, its −3 dB band 284–352 rad/s (45–56 Hz) inside the slider's.
// `Exemple` is the value a refusal gives as an example, written with the window's separator. A
// range from 0 (the coil's resistance) starts its slider at 0, then steps along the E12 series
// from `PremierPas`.
struct PlageComposant {
  double Min, Max, Depart, Exemple;
  double PremierPas = 0;
};
inline constexpr PlageComposant PlageResistance{10, 100e3, 68, 1000};
inline constexpr PlageComposant PlageInductance{10e-3, 10, 1, 4.7};
inline constexpr PlageComposant PlageCapacite{10e-9, 100e-6, 10e-6, 2.2e-6};
// The coil's own resistance r, in series with L wherever L is: 0 is the ideal coil of the start.
inline constexpr PlageComposant PlageResistanceBobine{0, 1000, 0, 4.7, 1};

// The power factor the capacitor of the compensation is sized for: 0,93 (tan φ = 0,4, beyond
// which the tariff bills reactive energy) at start, from 0,80 to 1,00 by hundredths.
struct PlageFacteur {
  double Min, Max, Depart, Pas;
};
inline constexpr PlageFacteur PlageFacteurCible{0.80, 1.00, 0.93, 0.01};

// R, L and C have a check box each; r is the coil's, there with L.
enum class Composant { R, L, C, RBobine };

struct EtatCircuit {
  bool Actif = false;
  Montage Branchement = Montage::Serie;
  bool AvecR = true, AvecL = true, AvecC = true;  // at least one stays checked
  double R = PlageResistance.Depart, L = PlageInductance.Depart, C = PlageCapacite.Depart;
  double RBobine = PlageResistanceBobine.Depart;  // ohms
  double FacteurCible = PlageFacteurCible.Depart;  // cos φ₂ the compensation's capacitor is sized for

  ModeCircuit Mode() const {
    if (!Actif) return ModeCircuit::Eteint;
    return Branchement == Montage::Serie       ? ModeCircuit::Serie
           : Branchement == Montage::Parallele ? ModeCircuit::Parallele
                                               : ModeCircuit::Compensation;
  }
  void ChangerMode(ModeCircuit m) {
    Actif = m != ModeCircuit::Eteint;
    if (Actif)
      Branchement = m == ModeCircuit::Serie       ? Montage::Serie
                    : m == ModeCircuit::Parallele ? Montage::Parallele
                                                  : Montage::Compensation;
  }
  // A component's value and presence: the one place that picks R, L, C or r's member. The coil's
  // resistance is there with the coil.
  double& Valeur(Composant c) {
    return c == Composant::R ? R : c == Composant::L ? L : c == Composant::C ? C : RBobine;
  }
  double Valeur(Composant c) const { return const_cast<EtatCircuit&>(*this).Valeur(c); }
  bool& Presence(Composant c) { return c == Composant::R ? AvecR : c == Composant::C ? AvecC : AvecL; }
  bool Present(Composant c) const { return const_cast<EtatCircuit&>(*this).Presence(c); }
  int NombrePresents() const { return int(AvecR) + int(AvecL) + int(AvecC); }
  // The coil's resistance as the circuit has it: 0 without the coil.
  double RBobineEnCircuit() const { return AvecL ? RBobine : 0; }
  bool operator==(const EtatCircuit&) const = default;
};

inline const PlageComposant& PlageDe(Composant c) {
  return c == Composant::R   ? PlageResistance
         : c == Composant::L ? PlageInductance
         : c == Composant::C ? PlageCapacite
                             : PlageResistanceBobine;
}

// The unit a value of the component may be written with: "Ω", "H", "F".
inline std::string_view UniteDe(Composant c) {
  return c == Composant::L ? "H" : c == Composant::C ? "F" : "\xCE\xA9";
}

// The names the command line, the address and the JSON use.
inline std::string_view NomMode(ModeCircuit m) {
  return m == ModeCircuit::Serie         ? "serie"
         : m == ModeCircuit::Parallele    ? "parallele"
         : m == ModeCircuit::Compensation ? "compensation"
                                          : "off";
}
// The wiring's name, whether the mode is on or not.
inline std::string_view NomMontage(Montage m) {
  return m == Montage::Serie ? "serie" : m == Montage::Parallele ? "parallele" : "compensation";
}
// "rlc", "rl", "c", …: the components checked, in the order R, L, C.
inline std::string NomComposants(const EtatCircuit& e) {
  std::string s;
  if (e.AvecR) s += 'r';
  if (e.AvecL) s += 'l';
  if (e.AvecC) s += 'c';
  return s;
}
