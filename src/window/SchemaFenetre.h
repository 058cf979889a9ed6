#pragma once
// The circuit's schematic as the window has it now: what it shows (the circuit, its values at the
// present pulsation and amplitude, the window's decimal separator) and whether it is shown (the
// circuit on and the option "Schéma" on).

#include "panels/SchemaCircuit.h"
#include "window/TForm1.h"

EntreesSchema EntreesDuSchema(const TForm1& fenetre);
bool SchemaMontre(const TForm1& fenetre);
