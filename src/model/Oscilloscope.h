#pragma once
// The option "Oscilloscope": the oscillogram as a calibrated screen. Each trace is drawn from the
// model at its calibre (Calibres.h), not at the original's pixel scale:
//
//   v(t) = Û · sin θv,  i(t) = Î · sin θi,  p(t) = v(t) · i(t),   Û = U√2 (V), Î = I√2 (A)
//   θ(k) = ((ω / 314) × 2π × k) / 480 + (φ − 1) / 100      the sample tables' angle, k = 1 … 512
//   row(k) = round(250 − 50 · x(k) / calibre)              x in V, A or W
//
// so that a crest stands where its value reads on the divisions. p's largest swing from zero is
// Û·Î·(1 + |cos(θv − θi)|) / 2, which its calibre must hold.

#include <optional>
#include <string>
#include <string_view>

#include "model/Calibres.h"
#include "model/EtatSignal.h"

// The calibres the user chose (nullopt: automatic), as the window keeps them.
struct ChoixCalibres {
  std::optional<int> v, i, p, t;
  std::optional<int>& De(Voie voie) { return voie == Voie::Tension ? v : voie == Voie::Courant ? i : voie == Voie::Puissance ? p : t; }
  std::optional<int> De(Voie voie) const { return const_cast<ChoixCalibres&>(*this).De(voie); }
  bool operator==(const ChoixCalibres&) const = default;
};

// The calibres the screen shows, as indices of the series.
struct CalibresEcran {
  int v = 0, i = 0, p = 0, t = BaseDeTempsDepart;
  int De(Voie voie) const { return voie == Voie::Tension ? v : voie == Voie::Courant ? i : voie == Voie::Puissance ? p : t; }
  bool operator==(const CalibresEcran&) const = default;
};

// What the screen shows of a setting: the RMS values and crests, the phases in hundredths of a
// radian, the pulsation, and the effective calibres. `courantFini` false: a short circuit, no i
// or p drawn (their crests are 0 then).
struct EcranOscilloscope {
  double U = 0, I = 0;            // RMS, V and A
  double creteV = 0, creteI = 0;  // Û, Î
  double cretePuissance = 0;      // p's largest |p|
  double phaseV = 0, phaseI = 0, pulsation = 0;
  bool courantFini = true;
  CalibresEcran calibres;
  bool operator==(const EcranOscilloscope&) const = default;
};

// `courant` is the RMS current in A (infinite in a short circuit), `phaseI` the phase of i the
// mode sets (hundredths of a radian).
EcranOscilloscope CalculerEcran(const ChoixCalibres& choix, double U, double courant, double phaseV, double phaseI,
                                double pulsation);

double CalibreEnUnites(const EcranOscilloscope& e, Voie voie);
// The row of value x on the voie's calibre: round(250 − 50·x / calibre), within the graticule's
// rows 50 … 450.
int LigneSurCalibre(const EcranOscilloscope& e, Voie voie, double x);
// The width of a division of the time base in pixels (24 per ms).
double LargeurDivision(const EcranOscilloscope& e);

// Fills TableV, TableI and TableP with the traces' rows at their calibres (i and p at the axis
// without a finite current). Skipped when the state's tables already hold them (Memo.traces); the
// original's tables are computed again after it (their memo is reset).
void CalculerTraces(EtatSignal& etat, const EcranOscilloscope& e);

// "U = 230 V efficace ; Û = 325,3 V" and "I = 76,7 mA efficace ; Î = 108,4 mA" (A from 1 A on),
// with the decimal separator.
std::string TexteTensionCrete(const EcranOscilloscope& e, std::string_view separateur);
std::string TexteCourantCrete(const EcranOscilloscope& e, std::string_view separateur);
