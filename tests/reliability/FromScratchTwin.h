#pragma once
// The proof that the layers change nothing: a second window, its reuse turned off, receives the
// same actions, and after each of them every paint box must hold the same pixels, its canvas the
// same pen, brush, font and position, and its description the same words, and the signal state
// the same tables and phasor tips.

#include <string>
#include <vector>

#include "window/TForm1.h"

// One line per difference between the window and its twin redrawing from scratch.
std::vector<std::string> EcartsAvecLeJumeau(const TForm1& fenetre, const TForm1& jumeau);
