#pragma once
// A control as the page builds and updates its element: place, look, hint, tab order, and what
// it shows now (a slider's position, a box's state, an edit's text, a label's colour).

#include <string>

#include "canvas/Colour.h"
#include "controls/Controls.h"
#include "window/TForm1.h"

// One JSON object; `index` is the control's place in the window's list of controls. A slider
// carries its value in the user's units, from the window.
std::string DescriptionJson(const TControl& controle, int index, const TForm1& fenetre, const Palette& palette);
