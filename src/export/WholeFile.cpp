#include "export/WholeFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

std::string cause(const std::string& quoi) { return quoi + ": " + std::strerror(errno); }

mode_t modeDeFichierOrdinaire() {  // what the process's umask leaves of rw-rw-rw-
  const mode_t masque = umask(0);
  umask(masque);
  return 0666 & ~masque;
}

// Writes all of `contenu`, going on after short writes and interruptions.
bool toutEcrire(int fd, std::string_view contenu) {
  while (!contenu.empty()) {
    const ssize_t n = write(fd, contenu.data(), contenu.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    contenu.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

std::string VerifierCibleOrdinaire(const std::string& cible) {
  struct stat s {};
  if (stat(cible.c_str(), &s) != 0 || S_ISREG(s.st_mode)) return {};
  return "cannot write " + cible + ": it exists and is not a regular file";
}

FichierEntier::~FichierEntier() {
  if (!temporaire_.empty()) unlink(temporaire_.c_str());
}

std::string FichierEntier::Preparer(std::string_view contenu) {
  if (auto e = VerifierCibleOrdinaire(cible_); !e.empty()) return e;
  const std::string echec = "cannot write " + cible_ + ": ";
  std::string modele = cible_ + ".XXXXXX";
  const int fd = mkstemp(modele.data());
  if (fd < 0) return echec + cause("cannot create a temporary file beside it");
  temporaire_ = modele;
  std::string probleme;
  if (!toutEcrire(fd, contenu)) probleme = cause("write failed");
  if (probleme.empty() && fsync(fd) != 0) probleme = cause("write failed");
  if (close(fd) != 0 && probleme.empty()) probleme = cause("write failed");
  // mkstemp makes the file private to its owner; the result is an ordinary document.
  if (probleme.empty() && chmod(temporaire_.c_str(), modeDeFichierOrdinaire()) != 0)
    probleme = cause("cannot set its mode");
  return probleme.empty() ? std::string() : echec + probleme;
}

std::string FichierEntier::Valider() {
  if (temporaire_.empty()) return "cannot write " + cible_ + ": nothing was prepared";
  if (std::rename(temporaire_.c_str(), cible_.c_str()) != 0)
    return "cannot write " + cible_ + ": " + cause("cannot replace it");
  temporaire_.clear();
  return {};
}
