#include "export/WholeFile.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <optional>

namespace {

// The system's error of the last cause given, for a front-end that words it in its own language.
thread_local int numeroDeLaCause = 0;

std::string cause(const std::string& quoi) {
  numeroDeLaCause = errno;
  return quoi + ": " + std::strerror(errno);
}
std::string cause() {
  numeroDeLaCause = errno;
  return std::strerror(errno);
}

// The same length whatever the target's name, so a name at the system's limit still has room.
constexpr const char* ModeleTemporaire = ".dephasage-XXXXXX";

std::string dossierDe(const std::string& chemin) {
  const auto barre = chemin.rfind('/');
  if (barre == std::string::npos) return ".";
  return barre == 0 ? "/" : chemin.substr(0, barre);
}

// The links of an open descriptor (/dev/stdout, /proc/self/fd/1) live on procfs; their text is
// not always a path ("pipe:[123]"), and what they name must be written through them.
bool surProcfs(const std::string& dossier) {
  struct statfs s {};
  return statfs(dossier.c_str(), &s) == 0 && s.f_type == PROC_SUPER_MAGIC;
}

struct Cible {
  std::string chemin;                   // links of the last component followed
  std::optional<struct stat> existant;  // absent: a new file
  bool direct = false;
};

// Follows the symbolic links of the last component, as open() would; a link that leads nowhere
// names the file to create.
std::optional<Cible> resoudre(const std::string& cible, std::string& erreur) {
  std::string chemin = cible;
  for (int sauts = 0;; ++sauts) {
    struct stat l {};
    if (lstat(chemin.c_str(), &l) != 0) {
      if (errno == ENOENT) return Cible{chemin, std::nullopt, false};
      erreur = cause();
      return std::nullopt;
    }
    if (!S_ISLNK(l.st_mode)) return Cible{chemin, l, !S_ISREG(l.st_mode)};
    const std::string dossier = dossierDe(chemin);
    if (surProcfs(dossier)) {
      struct stat s {};
      if (stat(chemin.c_str(), &s) != 0) {
        erreur = cause();
        return std::nullopt;
      }
      return Cible{chemin, s, true};
    }
    if (sauts == 40) {
      errno = ELOOP;
      erreur = cause();
      return std::nullopt;
    }
    char texte[PATH_MAX];
    const ssize_t n = readlink(chemin.c_str(), texte, sizeof texte);
    if (n < 0 || n == static_cast<ssize_t>(sizeof texte)) {
      if (n >= 0) errno = ENAMETOOLONG;
      erreur = cause();
      return std::nullopt;
    }
    const std::string lien(texte, static_cast<std::size_t>(n));
    chemin = lien.starts_with('/') ? lien : dossier + "/" + lien;
  }
}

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

// The new file stands in for the old one: same owner and group where the system lets us give
// them (another user's file, or a group we are not in, keeps ours), then the same permissions,
// set last as a change of owner clears the set-id bits.
bool reprendreLeMode(int fd, const struct stat& ancien) {
  if (fchown(fd, ancien.st_uid, ancien.st_gid) != 0 && fchown(fd, static_cast<uid_t>(-1), ancien.st_gid) != 0) {}
  return fchmod(fd, ancien.st_mode & 07777) == 0;
}

}  // namespace

FichierEntier::~FichierEntier() {
  if (fd_ >= 0) close(fd_);
  if (!temporaire_.empty()) unlink(temporaire_.c_str());
}

std::string FichierEntier::Preparer(std::string_view contenu) {
  std::string message = preparer(contenu);
  erreurSysteme_ = message.empty() ? 0 : numeroDeLaCause;
  return message;
}

std::string FichierEntier::Valider() {
  std::string message = valider();
  erreurSysteme_ = message.empty() ? 0 : numeroDeLaCause;
  return message;
}

std::string FichierEntier::preparer(std::string_view contenu) {
  numeroDeLaCause = 0;
  const std::string echec = "cannot write " + cible_ + ": ";
  std::string erreur;
  const auto cible = resoudre(cible_, erreur);
  if (!cible) return echec + erreur;
  if (cible->existant && S_ISDIR(cible->existant->st_mode)) {
    numeroDeLaCause = EISDIR;
    return echec + "it is a folder";
  }

  if (cible->direct) {
    fd_ = open(cible->chemin.c_str(), O_WRONLY | O_APPEND | O_NOCTTY | O_CLOEXEC);
    if (fd_ < 0) return echec + cause();
    differe_ = contenu;
    return {};
  }

  // The rename needs only the folder's permission; the file's own is what the user set.
  if (cible->existant) {
    const int essai = open(cible->chemin.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (essai < 0) return echec + cause();
    close(essai);
  }
  std::string modele = dossierDe(cible->chemin) + "/" + ModeleTemporaire;
  const int fd = mkostemp(modele.data(), O_CLOEXEC);
  if (fd < 0) return echec + cause("cannot create a temporary file beside it");
  temporaire_ = modele;
  final_ = cible->chemin;
  std::string probleme;
  if (!toutEcrire(fd, contenu)) probleme = cause("write failed");
  if (probleme.empty()) {
    // mkstemp makes the file private to its owner; the result is an ordinary document.
    const bool mode =
        cible->existant ? reprendreLeMode(fd, *cible->existant) : fchmod(fd, modeDeFichierOrdinaire()) == 0;
    if (!mode) probleme = cause("cannot set its mode");
  }
  // Replacing a file puts its old contents at stake if the system stops before the new ones reach
  // the disk; a new file has nothing to lose, and is spared the wait.
  if (probleme.empty() && cible->existant && fsync(fd) != 0) probleme = cause("write failed");
  if (close(fd) != 0 && probleme.empty()) probleme = cause("write failed");
  return probleme.empty() ? std::string() : echec + probleme;
}

std::string FichierEntier::valider() {
  numeroDeLaCause = 0;
  const std::string echec = "cannot write " + cible_ + ": ";
  if (fd_ >= 0) {
    const bool ecrit = toutEcrire(fd_, differe_);
    const std::string probleme = ecrit ? std::string() : cause();
    const int fd = fd_;
    fd_ = -1;
    if (close(fd) != 0 && ecrit) return echec + cause();
    return ecrit ? std::string() : echec + probleme;
  }
  if (temporaire_.empty()) return echec + "nothing was prepared";
  if (std::rename(temporaire_.c_str(), final_.c_str()) != 0) return echec + cause("cannot replace it");
  temporaire_.clear();
  return {};
}
