#pragma once
// Before Qt starts: is there a display for the window? Qt's X11 platform aborts without one,
// with advice to reinstall; the program says instead that no display was found and how to get
// its readouts and pictures without one.

#include <optional>
#include <string>

// How the program was asked to start, from its arguments and environment.
struct DemandeAffichage {
  std::string plateforme;              // -platform, else QT_QPA_PLATFORM; empty for Qt's default
  std::optional<std::string> display;  // -display, else DISPLAY; none if neither is set
  std::string typeSession;             // XDG_SESSION_TYPE
};

DemandeAffichage DemandeDepuis(int argc, char** argv);

// True when Qt can only use its X11 platform (named alone, or the default on an X11 or unknown
// session); offscreen, Wayland or a list with another platform are Qt's business.
bool SeulementX11(const DemandeAffichage& demande);

// What to print when the X11 display cannot be opened, or nothing if it can (or X11 is not the
// platform).
std::optional<std::string> AbsenceDAffichage(const DemandeAffichage& demande);
