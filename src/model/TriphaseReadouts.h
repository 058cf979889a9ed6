#pragma once
// The three-phase mode's readouts, one line each, in French with the window's number formatting
// (four significant digits, as the circuit's): V, U, then per phase its line current, its load's
// current in delta, its load's voltage without the neutral, φ, P, Q and S; then I_N (with the
// neutral) or V_N'N (without it), the totals, √3·U·I·cos φ for a balanced load, and "équilibré"
// or "déséquilibré".

#include <string>
#include <string_view>
#include <vector>

#include "model/NumberText.h"
#include "model/Triphase.h"

std::vector<std::string> LecturesTriphase(const EtatTriphase& etat, const GrandeursTriphase& g,
                                          std::string_view separateur = SeparateurParDefaut);

// The three-phase diagram in words, for a screen reader: the coupling, the balance, the sources,
// the line currents and their chain, and what the neutral carries (with it) or how far the
// neutral point has moved (without it). In a short circuit, that the current is unbounded.
std::string DescriptionTriphase(const EtatTriphase& etat, const GrandeursTriphase& g,
                                std::string_view separateur = SeparateurParDefaut);

// "Étoile avec neutre", "Étoile sans neutre", "Triangle".
std::string_view NomAfficheCouplage(Couplage c);
// "équilibré" or "déséquilibré", from the impedances.
std::string_view TexteEquilibre(const GrandeursTriphase& g);
// "1", "2", "3" for a phase; "12", "23", "31" for the delta's branch that starts at it.
std::string_view NomPhase(int k);
std::string_view NomBranche(int k);
