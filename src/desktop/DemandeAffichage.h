#pragma once
// Before Qt starts: is there a display for the window? Qt aborts when none of the platforms it
// tries can start (the X11 one without a display, the Wayland one without its plugin or its
// compositor), with advice to reinstall; the program says instead that no display was found, why,
// and how to get its readouts and pictures without one.

#include <optional>
#include <string>
#include <vector>

// How the program was asked to start, from its arguments and environment.
struct DemandeAffichage {
  std::string plateforme;                      // -platform, else QT_QPA_PLATFORM; empty for Qt's default
  std::optional<std::string> display;          // -display, else DISPLAY; none if neither is set
  std::string typeSession;                     // XDG_SESSION_TYPE
  std::optional<std::string> affichageWayland;  // WAYLAND_DISPLAY
  std::string dossierExecution;                // XDG_RUNTIME_DIR, where the compositor's socket lies
};

DemandeAffichage DemandeDepuis(int argc, char** argv);

// The platforms Qt tries, in its order: those named (a list separated by ";"), else Wayland then
// X11 in a Wayland session and X11 alone otherwise.
std::vector<std::string> PlateformesEssayees(const DemandeAffichage& demande);

// What to print when none of the platforms Qt tries can start, or nothing if one can (or one of
// them is neither X11 nor Wayland: offscreen and the others are Qt's business).
std::optional<std::string> AbsenceDAffichage(const DemandeAffichage& demande);
