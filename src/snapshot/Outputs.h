#pragma once
// Writes what the run produced where the plan asks: the JSON and the picture of Panel1, each to a
// file or to standard output (at most one of them there). With neither asked for, the JSON goes
// to standard output.

#include <cstdio>
#include <string>

#include "snapshot/Arguments.h"
#include "window/FenetreSansAffichage.h"

// Returns "" on success, else a one-line message. On failure no output file is left half-written,
// and standard output receives nothing.
std::string EcrireSorties(const Plan& plan, const FenetreSansAffichage& fenetre, std::FILE* sortieStandard);
