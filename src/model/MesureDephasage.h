#pragma once
// The phase shift measured as on an oscilloscope: a marker on a zero crossing of v(t), one on the
// crossing of i(t) in the same direction nearest to it, their time difference Δt and
//
//   φ = 360 × Δt / T,   Δt = t(i) − t(v) in ms (positive when v leads),  T = (628 / ω) × 10 ms
//
// The crossings are those of the curves as the sample tables draw them, solved exactly: column x
// carries the angle θ(x) = ((ω / 314) × 2π) × x / 480 + (phase − 1) / 100, that is ω t + φ with
// t = (2π / 314) × x / 480 seconds, and the curve crosses its zero line where θ is a multiple of
// π (rising at the even ones, as the value above the line grows with sin θ).
//
// T is the period the window shows, with 2π taken as 6.28, while the curves and t use a true 2π.
// So while |PhaseV − PhaseI| ≤ 314 (the nearest crossing of i lies within half a period), φ is
// Dephasage exactly; beyond it, i's nearest crossing is one turn of the curves away and φ is
// Dephasage less a turn, which the window's degrees count as 360 × π / 3.14.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "model/EtatSignal.h"
#include "model/NumberText.h"

// The columns the markers can stand on: the curves' own, 0 … 512.
inline constexpr int PremiereColonneMesure = 0;
inline constexpr int DerniereColonneMesure = 512;
// A marker released this close to a zero crossing of its curve (in columns) goes onto it.
inline constexpr double DistanceAimantation = 4;

enum class Courbe { V, I };

// A zero crossing of one curve: its exact column, its time in seconds, its direction.
struct Croisement {
  double colonne = 0, temps = 0;
  bool montant = true;
};

// Time in seconds of a column of the oscillogram (the same for every pulsation), and back.
double TempsDeColonne(double colonne);

// The crossing of `courbe` nearest to `colonne`, in either direction (the crossings of one curve
// stand at least 180 columns apart).
Croisement CroisementLePlusProche(const EtatSignal& etat, Courbe courbe, double colonne);

// Where the markers go by themselves: v's first rising crossing at or after column 0, or its first
// falling one where no rising crossing is in view (at low pulsations a period is wider than the
// panel); with i shown, i's crossing in the same direction nearest to it in time. A crossing of v
// whose partner on i falls outside the view is passed over for the next one, rising ones first,
// then falling ones, when one of them keeps both markers in view.
struct PlacementMarqueurs {
  Croisement v;
  std::optional<Croisement> i;
};
PlacementMarqueurs PlacerMarqueurs(const EtatSignal& etat, bool courant);

struct MesureDephasage {
  int colonneV = 0;
  std::optional<int> colonneI;  // absent while i(t) is hidden
  double tV = 0;                // seconds
  std::optional<double> tI, dtMs, phiDegres;
  double periodeMs = 0;  // (628 / ω) × 10, before the window's rounding
  bool operator==(const MesureDephasage&) const = default;
};

// The measure with the markers on these columns. A marker on the nearest column of a crossing of
// its curve reads the crossing's exact time, elsewhere its column's time.
MesureDephasage Mesurer(const EtatSignal& etat, int colonneV, std::optional<int> colonneI);
// The columns of the automatic placement, and its measure.
MesureDephasage MesureAutomatique(const EtatSignal& etat, bool courant);

// Where a marker released on `colonne` comes to rest: on the nearest column of a crossing of its
// curve within DistanceAimantation, else where it was released (within the markers' columns).
int ColonneAimantee(const EtatSignal& etat, Courbe courbe, int colonne);

// "Δt = 5,00 ms" and "φ = 360 × Δt / T = 90,0°", hundredths and tenths, with the separator.
std::array<std::string, 2> TextesMesure(const MesureDephasage& m, std::string_view separateur = SeparateurParDefaut);

// The measure in words, for the oscillogram's description: "Mesure du déphasage : repère de v(t)
// à 15,04 ms, repère de i(t) à 20,04 ms ; Δt = 5,00 ms ; φ = 360 × Δt / T = 90,0°."
std::string PhraseMesure(const MesureDephasage& m, std::string_view separateur = SeparateurParDefaut);
