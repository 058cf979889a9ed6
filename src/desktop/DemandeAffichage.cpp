/*
 * Collects the requested platform, display and session type, then tries a real xcb connection when
 * X11 is the only choice. DemandeDepuis fills the structure, and AbsenceDAffichage asks
 * SeulementX11 before it looks at the display, so a Wayland or offscreen start opens no connection
 * here. The result is a message to print, or nothing when startup can go on.
 */
#include "DemandeAffichage.h"

#include <cstdlib>
#include <string_view>

#include <xcb/xcb.h>

namespace {

std::optional<std::string> variable(const char* nom) {
  const char* valeur = std::getenv(nom);
  if (!valeur) return std::nullopt;
  return std::string(valeur);
}

// Qt takes its options with one dash or two, each followed by its value.
std::optional<std::string> option(int argc, char** argv, std::string_view nom) {
  // Stopping one short of the end keeps argv[i + 1] an actual argument, so an option given last
  // without a value is ignored.
  for (int i = 1; i + 1 < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg.starts_with("--")) arg.remove_prefix(1);
    if (arg == nom) return std::string(argv[i + 1]);
  }
  return std::nullopt;
}

// "xcb" or "xcb:option=value"
bool estX11(std::string_view plateforme) { return plateforme.substr(0, plateforme.find(':')) == "xcb"; }

bool joignable(const std::optional<std::string>& display) {
  // xcb_connect returns an object even on failure, so the error is asked of it and it is
  // disconnected either way.
  xcb_connection_t* connexion = xcb_connect(display ? display->c_str() : nullptr, nullptr);
  const bool ouverte = xcb_connection_has_error(connexion) == 0;
  xcb_disconnect(connexion);
  return ouverte;
}

}  // namespace

DemandeAffichage DemandeDepuis(int argc, char** argv) {
  DemandeAffichage d;
  d.plateforme = option(argc, argv, "-platform").value_or(variable("QT_QPA_PLATFORM").value_or(""));
  d.display = option(argc, argv, "-display");
  if (!d.display) d.display = variable("DISPLAY");
  d.typeSession = variable("XDG_SESSION_TYPE").value_or("");
  return d;
}

bool SeulementX11(const DemandeAffichage& d) {
  if (d.plateforme.empty()) return d.typeSession.find("wayland") == std::string::npos;
  std::string_view reste = d.plateforme;
  // Each entry must be X11: "xcb;wayland" passes its first piece and returns false at the second,
  // and "xcb;" fails on its empty last piece.
  while (true) {
    const auto fin = reste.find(';');
    if (!estX11(reste.substr(0, fin))) return false;
    if (fin == std::string_view::npos) return true;
    reste.remove_prefix(fin + 1);
  }
}

std::optional<std::string> AbsenceDAffichage(const DemandeAffichage& d) {
  if (!SeulementX11(d)) return std::nullopt;
  const bool videOuAbsent = !d.display || d.display->empty();
  if (!videOuAbsent && joignable(d.display)) return std::nullopt;
  const std::string cause = videOuAbsent ? "DISPLAY is not set" : "cannot open display \"" + *d.display + "\"";
  return "dephasage: no display found (" + cause +
         ").\n"
         "The window needs a graphical desktop. Without one, dephasage-snapshot gives what the window\n"
         "would show, its readouts as JSON and its panels as a PNG picture, for example:\n"
         "  dephasage-snapshot --phase-i -157 --json readouts.json --png panels.png\n"
         "(dephasage-snapshot --help lists every setting).\n";
}
