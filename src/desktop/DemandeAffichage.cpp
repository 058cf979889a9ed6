/*
 * Gathers the start-up request from the arguments and the environment, lists the platforms to try,
 * then tests each by really connecting: to the X server through xcb, to the compositor through a
 * Unix socket. The first platform with nothing against it ends the search without a message; if
 * all fail, their causes are joined into one. Between the helpers, an empty cause means that the
 * platform can start.
 */
#include "DemandeAffichage.h"

#include <cstdlib>
#include <string_view>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QLibraryInfo>

#include <xcb/xcb.h>

#include "texts/Textes.h"

namespace {

// Keeps "unset" (no value) apart from "set but empty" (an empty string); callers that don't need
// the difference merge them with value_or.
std::optional<std::string> variable(const char* nom) {
  const char* valeur = std::getenv(nom);
  if (!valeur) return std::nullopt;
  return std::string(valeur);
}

// Qt takes its options with one dash or two, each followed by its value.
std::optional<std::string> option(int argc, char** argv, std::string_view nom) {
  // Stops one short of the end, because an option in last place has no value to read. The first
  // match wins, and "--platform" is compared as "-platform".
  for (int i = 1; i + 1 < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg.starts_with("--")) arg.remove_prefix(1);
    if (arg == nom) return std::string(argv[i + 1]);
  }
  return std::nullopt;
}

// "xcb" or "xcb:option=value"
std::string_view nomSeul(std::string_view plateforme) { return plateforme.substr(0, plateforme.find(':')); }
bool estX11(std::string_view plateforme) { return nomSeul(plateforme) == "xcb"; }
// "wayland", "wayland-egl", "wayland-brcm"…
bool estWayland(std::string_view plateforme) { return nomSeul(plateforme).starts_with("wayland"); }

bool joignable(const std::optional<std::string>& display) {
  // xcb_connect returns a connection object even when it fails, so the result is tested with
  // xcb_connection_has_error, not against null, and is released in both cases.
  xcb_connection_t* connexion = xcb_connect(display ? display->c_str() : nullptr, nullptr);
  const bool ouverte = xcb_connection_has_error(connexion) == 0;
  xcb_disconnect(connexion);
  return ouverte;
}

std::string causeSansX11(const DemandeAffichage& d) {
  // A DISPLAY set to an empty string is reported like one that is not set, without trying to
  // connect.
  if (!d.display || d.display->empty()) return std::string(catalogue::bureau::DisplayNonDefini());
  if (joignable(d.display)) return {};
  return catalogue::bureau::DisplayInjoignable({.display = *d.display});
}

// Where Qt looks for its platform plugins: QT_PLUGIN_PATH's folders, then its own.
bool pluginWayland() {
  QStringList dossiers = qEnvironmentVariable("QT_PLUGIN_PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts);
  dossiers << QLibraryInfo::path(QLibraryInfo::PluginsPath);
  for (const QString& d : dossiers)
    if (!QDir(d + QStringLiteral("/platforms")).entryList({QStringLiteral("libqwayland*.so")}, QDir::Files).isEmpty())
      return true;
  return false;
}

// The compositor's socket: WAYLAND_DISPLAY as a path, or a name in XDG_RUNTIME_DIR ("wayland-0"
// when unset), as the Wayland client library finds it.
bool compositeurJoignable(const std::string& chemin) {
  sockaddr_un adresse{};
  // Refuses a path that would leave no room for the final zero: with Linux's 108-byte sun_path,
  // 107 bytes is the longest accepted. copy writes no terminator; the zeroed structure supplies
  // it.
  if (chemin.size() >= sizeof adresse.sun_path) return false;
  adresse.sun_family = AF_UNIX;
  chemin.copy(adresse.sun_path, chemin.size());
  const int s = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (s < 0) return false;
  const bool ouvert = connect(s, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse) == 0;
  close(s);
  return ouvert;
}

std::string socketWayland(const DemandeAffichage& d) {
  // "wayland-1" with the folder "/run/user/1000" gives "/run/user/1000/wayland-1"; an absolute
  // name is kept as it is.
  const std::string nom = d.affichageWayland && !d.affichageWayland->empty() ? *d.affichageWayland : "wayland-0";
  if (nom.starts_with('/') || d.dossierExecution.empty()) return nom;
  return d.dossierExecution + "/" + nom;
}

// The Wayland plugin is not part of the toolkit's base package.
std::string causeSansWayland(const DemandeAffichage& d) {
  if (!pluginWayland()) return std::string(catalogue::bureau::ModuleWaylandAbsent());
  const std::string chemin = socketWayland(d);
  if (!compositeurJoignable(chemin)) return catalogue::bureau::CompositeurInjoignable({.chemin = chemin});
  return {};
}

}  // namespace

DemandeAffichage DemandeDepuis(int argc, char** argv) {
  DemandeAffichage d;
  // The argument goes before the variable, as with -display below.
  d.plateforme = option(argc, argv, "-platform").value_or(variable("QT_QPA_PLATFORM").value_or(""));
  d.display = option(argc, argv, "-display");
  if (!d.display) d.display = variable("DISPLAY");
  d.typeSession = variable("XDG_SESSION_TYPE").value_or("");
  d.affichageWayland = variable("WAYLAND_DISPLAY");
  d.dossierExecution = variable("XDG_RUNTIME_DIR").value_or("");
  return d;
}

std::vector<std::string> PlateformesEssayees(const DemandeAffichage& d) {
  if (d.plateforme.empty()) {
    if (d.typeSession.find("wayland") != std::string::npos) return {"wayland", "xcb"};
    return {"xcb"};
  }
  std::vector<std::string> liste;
  std::string_view reste = d.plateforme;
  while (true) {
    // "wayland;;xcb" gives wayland, then xcb: empty names are dropped. On the last round fin is
    // npos, and substr takes all that remains.
    const auto fin = reste.find(';');
    if (!reste.substr(0, fin).empty()) liste.emplace_back(reste.substr(0, fin));
    if (fin == std::string_view::npos) return liste;
    reste.remove_prefix(fin + 1);
  }
}


std::optional<std::string> AbsenceDAffichage(const DemandeAffichage& d) {
  std::string causes;
  for (const auto& p : PlateformesEssayees(d)) {
    std::string cause;
    if (estX11(p)) {
      cause = causeSansX11(d);
    } else if (estWayland(p)) {
      cause = causeSansWayland(d);
    } else {
      // A platform of another kind can't be judged here, so it ends the search without a message,
      // even when earlier ones have already given causes.
      return std::nullopt;
    }
    if (cause.empty()) return std::nullopt;
    if (!causes.empty()) causes += catalogue::bureau::SeparateurCauses();
    causes += cause;
  }
  // Reached without causes when the list holds no name at all, as for ";".
  if (causes.empty()) return std::nullopt;
  return catalogue::bureau::SansAffichage({.causes = causes});
}
