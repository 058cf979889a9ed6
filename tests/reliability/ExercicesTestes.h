#pragma once
// The exercises' actions of the random runs, through the actions layer (kept apart from Actions.h,
// whose Action is the runs' own).

#include <string>
#include <string_view>

#include "window/TForm1.h"

// `cible` 0: a series of three of kind `valeur` mod the kinds, seed `valeur`; 1: the right answer
// (`valeur` 0), a wrong one (1) or a text that is none (2); 2: "Suivant"; 3: the series ended.
void AppliquerExerciceTeste(TForm1& fenetre, int cible, int valeur);
std::string_view NomDuTypeTeste(int valeur);
// The readouts an exercise hides are hidden until it is answered, and only then: what is wrong,
// or an empty text.
std::string EcartDesMasques(const TForm1& fenetre);
