#pragma once
// The oscillogram's data (window/EtatCsv.h) written to a file whole or not at all, as the picture.

#include <string>

#include "window/TForm1.h"

// Returns "" on success, else a message naming the file and the cause; `erreurSysteme`, when
// given, receives the system's error (errno) behind a failure, 0 when none.
std::string EcrireCsv(const std::string& chemin, const TForm1& fenetre, int* erreurSysteme = nullptr);
