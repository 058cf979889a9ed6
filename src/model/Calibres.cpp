#include "model/Calibres.h"

#include <array>
#include <cmath>

#include "model/NumberText.h"
#include "model/SiPrefixes.h"
#include "texts/Textes.h"

namespace {

constexpr std::array<int, 3> Mantisses{1, 2, 5};

int division3(int n) { return n >= 0 ? n / 3 : -((-n + 2) / 3); }  // ⌊n / 3⌋

// The mantissa and decimal exponent of calibre n.
std::pair<int, int> decomposer(int n) {
  const int e = division3(n);
  return {Mantisses[static_cast<std::size_t>(n - 3 * e)], e};
}

struct Unite {
  int exposant;  // of the unit against the base unit: −6 µ, −3 m, 0, 3 k
  std::string_view symbole;
};

// The units each trace is written in, from the smallest.
std::array<Unite, 4> unites(Voie voie) {
  switch (voie) {
    case Voie::Tension: return {{{-3, "mV"}, {0, "V"}, {0, "V"}, {0, "V"}}};
    case Voie::Courant: return {{{-6, "µA"}, {-3, "mA"}, {0, "A"}, {0, "A"}}};
    case Voie::Puissance: return {{{-6, "µW"}, {-3, "mW"}, {0, "W"}, {3, "kW"}}};
    case Voie::Temps: break;
  }
  return {{{-6, "µs"}, {-3, "ms"}, {-3, "ms"}, {-3, "ms"}}};
}

// 10^k, exact for 0 ≤ k ≤ 22.
double dixPuissance(int k) {
  double p = 1;
  for (int j = 0; j < k; ++j) p *= 10;
  return p;
}

// m × 10^e as the nearest double: a product or a quotient of two exact values, rounded once.
double decimal(int m, int e) { return e >= 0 ? m * dixPuissance(e) : m / dixPuissance(-e); }

}  // namespace

// The ranges: v from 0.1 V/div to 200 V/div (the scale strip's labels, four divisions of the
// largest, "-800", still fit its 24 pixels); i from 1 µA/div (1 V across 100 kΩ) to 50 A/div (the
// parallel circuit's 169 A of crest, 250 V across 10 mH at 214 rad/s beside 10 Ω); p from 1 µW/div
// to 20 kW/div (twice U·I at that current); the time base from 0.5 ms/div to 10 ms/div.
PlageCalibres PlageDe(Voie voie) {
  switch (voie) {
    case Voie::Tension: return {-3, 7};
    case Voie::Courant: return {-18, 5};
    case Voie::Puissance: return {-18, 13};
    case Voie::Temps: break;
  }
  return {-10, -6};
}

double ValeurCalibre(int n) {
  const auto [m, e] = decomposer(n);
  return decimal(m, e);
}

std::optional<int> IndiceCalibre(Voie voie, double valeur) {
  const PlageCalibres p = PlageDe(voie);
  for (int n = p.min; n <= p.max; ++n)
    if (std::abs(valeur - ValeurCalibre(n)) <= 1e-9 * ValeurCalibre(n)) return n;
  return std::nullopt;
}

// Four divisions hold the crest up to a relative 1e-12, so that a crest computed as exactly four
// divisions (400 V on 100 V/div) keeps that calibre against a last bit of rounding.
int CalibreAutomatique(Voie voie, double crete) {
  const PlageCalibres p = PlageDe(voie);
  if (voie == Voie::Temps) return BaseDeTempsDepart;
  for (int n = p.min; n <= p.max; ++n)
    if (crete <= DivisionsDemiHauteur * ValeurCalibre(n) * (1 + 1e-12)) return n;
  return p.max;
}

int CalibreEffectif(Voie voie, std::optional<int> choisi, double crete) {
  const int automatique = CalibreAutomatique(voie, crete);
  if (!choisi) return automatique;
  return voie == Voie::Temps ? *choisi : std::max(*choisi, automatique);
}

namespace {

// The largest unit not above the value: 0.5 mA stays "500 µA", 1 mA becomes "1 mA".
Unite uniteEcrite(Voie voie, int e) {
  const std::array<Unite, 4> u = unites(voie);
  Unite choisie = u[0];
  for (const Unite& x : u)
    if (e >= x.exposant) choisie = x;
  return choisie;
}

}  // namespace

std::pair<std::string, std::string_view> NombreEtUnite(Voie voie, int n, std::string_view separateur) {
  const auto [m, e] = decomposer(n);
  const Unite choisie = uniteEcrite(voie, e);
  return {ReelEnTexte(decimal(m, e - choisie.exposant), separateur), choisie.symbole};
}

double NombreDansUnite(Voie voie, int n) {
  const auto [m, e] = decomposer(n);
  return decimal(m, e - uniteEcrite(voie, e).exposant);
}

std::string TexteCalibre(Voie voie, int n, std::string_view separateur) {
  const auto [nombre, unite] = NombreEtUnite(voie, n, separateur);
  return catalogue::oscilloscope::Calibre({.valeur = nombre, .unite = std::string(unite)});
}

std::string ValeurCalibreEcrite(int n) { return ValeurSIExacte(ValeurCalibre(n)); }

std::string_view UniteCalibre(Voie voie) {
  switch (voie) {
    case Voie::Tension: return "V";
    case Voie::Courant: return "A";
    case Voie::Puissance: return "W";
    case Voie::Temps: break;
  }
  return "s";
}
