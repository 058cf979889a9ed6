#pragma once
// The circuit panel's readouts, in French with the window's number formatting: one line each.

#include <string>
#include <string_view>
#include <vector>

#include "model/GrandeursCircuit.h"
#include "model/NumberText.h"

// X_L, X_C (for the components checked), |Z|, φ, I efficace, the components' voltages (series) or
// currents (parallel), f₀ (with L and C), Q (series R, L, C) and the circuit's nature.
std::vector<std::string> LecturesCircuit(const EtatCircuit& circuit, const GrandeursCircuit& g,
                                         std::string_view separateur = SeparateurParDefaut);

// "circuit inductif", "circuit capacitif", "résonance" (|φ| < 0.5° with L and C) or
// "circuit résistif" (|φ| < 0.5° otherwise).
std::string NatureCircuit(const EtatCircuit& circuit, const GrandeursCircuit& g);

// x to four significant digits, at least to tenths: 1000.398 → "1000.4", 49.4948 → "49.49".
std::string NombreCircuit(double x, std::string_view separateur = SeparateurParDefaut);

// How a legend says that a quantity is drawn scaled by k: "" for 1, " ÷ 5" for 5, " × 2" for 0.5.
std::string TexteFacteur(double k);
