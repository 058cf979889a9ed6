#pragma once
// The worksheets' two faces, "Dephasage Sans" Regular and Bold with the Greek letters and the
// signs the texts write (data/fonts/print), as cairo font faces. They are built into the program
// and read by FreeType from memory: the PDF embeds them whatever fonts the machine has.

#include <cairo.h>

struct PolicesFiche {
  cairo_font_face_t* normale = nullptr;
  cairo_font_face_t* grasse = nullptr;
};

// Made on the first call and kept for the process's life (cairo's caches hold them anyway).
// Both null if FreeType cannot read the built-in bytes.
const PolicesFiche& PolicesDeLaFiche();
