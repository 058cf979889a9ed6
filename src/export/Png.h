#pragma once
// Writing a raster as an 8-bit RGB PNG. The file appears whole or not at all: the image is written
// to a temporary file beside it, which is renamed over the target only once complete.

#include <string>

#include "canvas/Raster.h"

// Returns an empty string on success, else a message naming the file and the cause.
std::string EcrirePng(const std::string& chemin, const Raster& raster);
