/*
 * Fills a pixel run by plain loop or std::fill_n; zero nombre writes nothing.
 */
#include "Fill.h"

#include <algorithm>

void RemplirParBoucle(Pixel* pixels, std::size_t nombre, Pixel valeur) {
  for (std::size_t i = 0; i < nombre; ++i) pixels[i] = valeur;
}

void RemplirParStdFill(Pixel* pixels, std::size_t nombre, Pixel valeur) { std::fill_n(pixels, nombre, valeur); }
