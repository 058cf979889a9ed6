#pragma once
// What the page's circuit panel shows and takes: the circuit as the window holds it, as JSON, and
// a component's value typed in its field. Every change goes through TForm1::ChangerCircuit.

#include <string>
#include <string_view>

#include "window/TForm1.h"

// {"on", "wiring": "serie"|"parallele", "components": [{"letter", "present", "position",
// "positions", "text"}, …R, L, C], "readouts": ["X_L = 1475.8 Ω", …]}: the E12 slider's position
// and its number of positions, the value as the field writes it (the window's separator).
std::string CircuitEnJson(const TForm1& fenetre);

// `composant` is 0, 1 or 2 for R, L and C; anything else does nothing.
void ChangerModeCircuit(TForm1& fenetre, int mode);  // 0 off, 1 serie, 2 parallele
void ChangerPresenceComposant(TForm1& fenetre, int composant, bool present);
void ChangerPositionComposant(TForm1& fenetre, int composant, int position);
// An empty text when the value was taken, else the message to show, in French.
std::string ChangerValeurComposant(TForm1& fenetre, int composant, std::string_view texte);
