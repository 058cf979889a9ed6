#pragma once
// Writes what the run produced where the plan asks: the JSON, the picture of Panel1, the CSV and
// the worksheet, each to a file or to standard output (at most one of them there). With none asked
// for, the JSON goes to standard output.

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "snapshot/Arguments.h"
#include "window/FenetreSansAffichage.h"

// The targets as the system resolves them, checked before anything runs: two outputs that are one
// file (through a link, another spelling, /dev/stdout for standard output), or a picture for a
// terminal, are bad arguments. `sortieStandard` is standard output's descriptor. Returns the
// message, or nothing when the targets are fine.
std::optional<ErreurArguments> RefusDesCibles(const Plan& plan, int sortieStandard);

// The worksheet asked for without an exercise series started by the actions: bad arguments, said
// before anything is written.
std::optional<ErreurArguments> RefusDeLaFiche(const Plan& plan, TForm1& fenetre);

// Returns "" on success, else a one-line message. On failure no output file is replaced or left
// half-written: the devices, the FIFOs and standard output are written first, and the files are
// renamed over their targets only once all of those succeeded.
std::string EcrireSorties(const Plan& plan, FenetreSansAffichage& fenetre, std::FILE* sortieStandard);

// Writes a text (--help, --version) to standard output and closes it: "" when everything reached
// it, else the message (a full disk, a closed descriptor).
std::string EcrireTexteEtFermer(std::string_view texte, std::FILE* sortieStandard);
