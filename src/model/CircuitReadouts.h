#pragma once
// The circuit panel's readouts, in French with the window's number formatting: one line each.

#include <string>
#include <string_view>
#include <vector>

#include "model/GrandeursCircuit.h"
#include "model/NumberText.h"

// X_L, X_C (for the components checked), |Z|, φ, I efficace, the components' voltages (series) or
// currents (parallel; U_r with a coil's resistance in series), f₀ (with L and C), the quality factor (R, L and C) and the circuit's nature.
std::vector<std::string> LecturesCircuit(const EtatCircuit& circuit, const GrandeursCircuit& g,
                                         std::string_view separateur = SeparateurParDefaut);

// "circuit inductif", "circuit capacitif", "résonance" (|φ| < 0.5° with L and C) or
// "circuit résistif" (|φ| < 0.5° otherwise); "sur-compensé" for a compensation whose φ₂ < 0.
// The compensation's readouts, after X_L, X_C, |Z| and φ: cos φ₁, I₁, cos φ₂, I, I_C (A), P, Q₁,
// Q_C, Q, S₁, S and the capacitor the target needs (µF).
std::string NatureCircuit(const EtatCircuit& circuit, const GrandeursCircuit& g);

// x to four significant digits, at least to tenths, trailing zeros kept: 1000.398 → "1000.4",
// 49.4948 → "49.49", 10 → "10.00". From 10^6 and below 10^-3, in engineering notation
// ("766.7E9"); below PresqueZero, "≈ 0".
std::string NombreCircuit(double x, std::string_view separateur = SeparateurParDefaut);
inline constexpr double PresqueZero = 1e-12;

// How a legend says that a quantity is drawn scaled by k: "" for 1, " ÷ 5" for 5, " × 2" for 0.5,
// " ÷ 5E9" for 5·10^9.
std::string TexteFacteur(double k, std::string_view separateur = SeparateurParDefaut);
