#pragma once
// The three-phase network as the JSON's `threePhase` object, unrounded as the model computes it:
// the coupling (or "off"), whether the load is balanced, per phase its load (R, L, C as checked)
// and impedance, φ, line current, load current and voltage, P, Q, S; then I_N, V_N'N and the
// totals, with P = √3·U·I·cos φ for a balanced load (null otherwise). A phasor is its RMS value
// and its phase in degrees at t = 0; where the currents are unbounded they and the powers are null.

#include <nlohmann/json.hpp>

#include "model/Triphase.h"

nlohmann::ordered_json TriphaseEnJson(const EtatTriphase& etat, const GrandeursTriphase& g, bool actif);
