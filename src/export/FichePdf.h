#pragma once
// A worksheet as an A4 PDF in French: a heading (the title, what the series trains, the lines for
// the pupil's name, class and date), then each exercise with its picture, the window's readouts
// under it, its question and ruled lines to answer on, and last, on pages of their own, the
// answer key with the worked solutions.
// The program's faces are embedded; each picture is the canvas' raster enlarged three times by
// repeating its pixels and marked not to be smoothed, so its one-pixel lines print sharp. The same
// worksheet gives the same bytes: the file carries no date.

#include <string>

#include "export/Fiche.h"

// Makes the PDF into `octets`. Returns "" on success, else the cause.
std::string EncoderFichePdf(const Fiche& fiche, std::string& octets);

// Makes the PDF and writes it to `chemin`, whole or not at all (see WholeFile.h). Returns "" on
// success, else a message naming the file and the cause; `erreurSysteme`, when given, gets the
// system's error behind it (errno, 0 for none).
std::string EcrireFichePdf(const std::string& chemin, const Fiche& fiche, int* erreurSysteme = nullptr);
