#pragma once
// The worksheet of an exercise series: for each exercise, the window put in its setting with its
// readouts hidden, as every front-end shows it, gives the picture (Panel1 and the drawing areas of
// a shown side panel) and the readout boxes' texts; the exercise gives its question, its answer and
// its worked solution. The same kind, seed and count give the same worksheet from the desktop and
// the snapshot tool, and the page's printed sheet the same texts and pictures (this file and
// PanelPicture.cpp are built into the page too).

#include <cstdint>
#include <optional>
#include <string_view>

#include "actions/Exercices.h"
#include "export/Fiche.h"

// A seed as a teacher types it: digits only (spaces around allowed), at most GraineMax.
std::optional<std::uint64_t> LireGraine(std::string_view texte);

// The sheet's heading for the series: what it trains, its seed and count.
Fiche EnTeteDeLaFiche(const TypeExercice& type, std::uint64_t graine, int nombre);
// One exercise of the sheet; its window is made and let go, so that a caller short of memory (the
// page) may take them one at a time.
ExerciceFiche ExerciceDeLaFiche(const Enonce& enonce, std::string_view separateur);
// The heading and every exercise.
Fiche FicheDeLaSerie(const TypeExercice& type, std::uint64_t graine, int nombre, std::string_view separateur);
