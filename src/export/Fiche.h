#pragma once
// A worksheet as plain data: what the PDF (FichePdf.h) and the page's printed sheet lay out.

#include <string>
#include <vector>

#include "canvas/Raster.h"

struct ExerciceFiche {
  Raster image;          // the setting's picture, the readouts that would give the answer away hidden
  std::vector<std::string> lectures;  // the readout boxes as the window shows them, hidden ones masked
  std::string question;  // one paragraph or several, separated by '\n'
  std::string reponse;   // the expected answer as the key writes it, "60°"
  std::string solution;  // the worked solution: the formula with the setting's numbers
};

struct Fiche {
  std::string titre;  // what the series trains, "Lire le déphasage sur les courbes"
  std::string serie;  // the line under it (the series' seed and size)
  std::vector<ExerciceFiche> exercices;
};
