#pragma once
// The fastest fills of a pixel run the compiler can make: Fill.cpp is built alone at
// -O3 -march=native, so nothing of the program's own build options holds it back, and out of
// line, so no caller can fold the fill into what it measures.

#include <cstddef>

#include "canvas/Colour.h"

void RemplirParBoucle(Pixel* pixels, std::size_t nombre, Pixel valeur);
void RemplirParStdFill(Pixel* pixels, std::size_t nombre, Pixel valeur);
