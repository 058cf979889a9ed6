#pragma once
// A raster as an 8-bit RGB PNG, made fast for the panels' pictures: few colours, long runs of
// the face colour, rows that mostly repeat the row above.

#include <string>

#include "canvas/Raster.h"

// Encodes the raster into `octets`. Returns "" on success, else the cause.
std::string EncoderPng(const Raster& raster, std::string& octets);

// Encodes the raster and writes it to `chemin`, whole or not at all (see WholeFile.h). Returns
// "" on success, else a message naming the file and the cause; `erreurSysteme`, when given, gets
// the system's error behind it (errno, 0 for none).
std::string EcrirePng(const std::string& chemin, const Raster& raster, int* erreurSysteme = nullptr);
