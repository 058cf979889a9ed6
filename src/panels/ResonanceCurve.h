#pragma once
// The resonance curve in a drawing area of the circuit's panel: the current (series) or the line
// current (parallel) against the frequency, logarithmic in f, over EtendueDeLaCourbe; the pulsation
// slider's range shaded (white, its edges silver); f₀'s line (blue), the band's edges f₁, f₂ and
// the level they stand at, I₀ / √2 in series or √2 · I₀ in parallel (green, dashed); the curve in
// the current's red; the present pulsation's point on it (a black dot, at the area's edge with an
// arrow when the slider's frequency lies outside). Both axes carry their scale: I of the 1–2–5
// sequence in µA, mA or A, f at 1, 2 and 5 of each decade. Beneath, f₀ and I₀, the band, Q read
// off the band beside the formula's, and the present point's f and I. Everything inside the area.
// The background (all but the point) depends on the components, the voltage and the separator
// only: a pulsation step moves the point alone (TracerPointCourbe over the kept background).

#include <string>
#include <vector>
#include <string_view>

#include "canvas/Canvas.h"
#include "model/EtatCircuit.h"
#include "model/Resonance.h"

struct EntreesCourbeResonance {
  EtatCircuit circuit;
  double tension = 0;    // V RMS
  double pulsation = 0;  // rad/s, the slider's
  std::string separateur = ".";
};

inline constexpr int LargeurCourbeResonance = 240, HauteurCourbeResonance = 200;

// Where the curve stands in an area of largeur × hauteur pixels.
struct DispositionCourbe {
  bool courbe = false;              // false: the circuit has none, a sentence says so
  Resonance resonance;
  EtendueResonance etendue;
  int gauche = 0, droite = 0;       // the plot's first and last columns
  int haut = 0, bas = 0;            // its top row (the scale's top) and the axis's row
  double sommet = 1;                // mA at row haut
  double pasI = 1;                  // mA between the current's ticks
  int colonne(double frequence) const;
  int ligne(double courantMA) const;
};
DispositionCourbe DisposerCourbe(const EntreesCourbeResonance& e, int largeur, int hauteur);

// The background, then the point, in the area's disposition; TracerCourbeResonance draws both.
void TracerFondCourbe(TCanvas& canvas, const EntreesCourbeResonance& e, const DispositionCourbe& d);
void TracerPointCourbe(TCanvas& canvas, const EntreesCourbeResonance& e, const DispositionCourbe& d);
void TracerCourbeResonance(TCanvas& canvas, const EntreesCourbeResonance& e);

// The texts beneath the curve, in the order drawn (the point's last), the point's alone, and what
// a screen reader says of the whole: the curve's span and texts, then the point's. The first part
// depends on what the background depends on.
std::vector<std::string> TextesCourbe(const EntreesCourbeResonance& e);
std::string TextePointCourbe(const EntreesCourbeResonance& e);
std::string DescriptionFondCourbe(const EntreesCourbeResonance& e);
std::string DescriptionCourbe(const std::string& descriptionFond, const EntreesCourbeResonance& e);
std::string DescriptionCourbe(const EntreesCourbeResonance& e);
