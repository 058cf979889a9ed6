#pragma once
// The few pieces of JSON the page reads: strings escaped for a JSON text, colours as CSS.

#include <string>
#include <string_view>

#include "canvas/Colour.h"

// `texte` is UTF-8; the quotes are included.
std::string ChaineJson(std::string_view texte);

// "#rrggbb" of a colour, a system colour resolved through the palette first.
std::string CouleurCss(TColor couleur, const Palette& palette);
