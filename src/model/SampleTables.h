#pragma once
// The sample tables: one screen row per pixel column of the oscillogram, for v, i and p.
//
//   θ(k) = ((((ω / 314) × 2π) × k) / 480) + ((φ − 1) / 100)      k = 1 … 512
//   TableV[k] = round(sin θv(k) × Amplitude + 250)
//   TableI[k] = round(sin θi(k) × (Amplitude / 3) + 250)
//   TableP[k] = round(250 − ((TableV[k] − 250) × (TableI[k] − 250)) / 100)
//
// 480 samples hold one period at 314 rad/s. The phase term is (φ − 1) / 100 on purpose: the
// curves lag by 0.01 rad, one step of the phase sliders. The power is built from the two rounded
// tables, not from the sines, and produces exact halves wherever the product ends in 50.

#include "model/EtatSignal.h"
#include "model/Extended.h"

// Fills TableV, TableI and TableP from Amplitude, PhaseV, PhaseI and Pulsation. Allocates nothing.
// A table whose inputs match those of its last computation (EtatSignal::Memo) is left as it is.
// The caller draws the curves afterwards (TraceEcran).
void CalculerTables(EtatSignal& etat);
// The same with the current's peak height given (negative like Amplitude): the circuit's I / k.
// With the circuit, p(t) has a scale of its own: TableP[k] = round(250 − ((TableV[k] − 250) ×
// (TableI[k] − 250)) × rapportPuissance / 100), where rapportPuissance = k / kP undoes the current's
// factor and applies the power's; at 1 the rows are the original's.
void CalculerTables(EtatSignal& etat, Etendu hauteurCourant, double rapportPuissance = 1);
// One sine table on its own: table[k] = round(sin θ(k) × hauteur + 250), θ(k) as above with the
// phase φ in hundredths of a radian (any real value), skipped when `memo` says the table already
// holds these inputs; `memo` is updated. The three-phase curves are made of these.
void CalculerSinusoide(TableEchantillons& table, EntreesSinusoide& memo, double pulsation, double phase, Etendu hauteur);
