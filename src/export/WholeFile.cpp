#include "export/WholeFile.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>

#include "actions/Wording.h"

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

// The temporary files not yet put in place, where a signal handler can read them: fixed places
// of fixed size, as the handler may do no more than unlink. A path that does not fit is written
// all the same, and only an interruption would leave it behind.
constexpr int Places = 4;
char temporaires[Places][PATH_MAX];
volatile std::sig_atomic_t occupees[Places];
constexpr int Interruptions[] = {SIGHUP, SIGINT, SIGTERM};

// The interruptions wait while a temporary file is created, renamed or removed, so that the
// places always say which files exist.
class InterruptionsRetenues {
public:
  InterruptionsRetenues() {
    sigset_t retenues;
    sigemptyset(&retenues);
    for (const int s : Interruptions) sigaddset(&retenues, s);
    pthread_sigmask(SIG_BLOCK, &retenues, &avant_);
  }
  ~InterruptionsRetenues() { pthread_sigmask(SIG_SETMASK, &avant_, nullptr); }
  InterruptionsRetenues(const InterruptionsRetenues&) = delete;
  InterruptionsRetenues& operator=(const InterruptionsRetenues&) = delete;

private:
  sigset_t avant_;
};

void inscrire(const std::string& chemin) {
  for (int k = 0; k < Places; ++k)
    if (!occupees[k] && chemin.size() < PATH_MAX) {
      std::memcpy(temporaires[k], chemin.c_str(), chemin.size() + 1);
      occupees[k] = 1;
      return;
    }
}

void desinscrire(const std::string& chemin) {
  for (int k = 0; k < Places; ++k)
    if (occupees[k] && chemin == temporaires[k]) occupees[k] = 0;
}

extern "C" void retirerPuisFinir(int signal) {
  for (int k = 0; k < Places; ++k)
    if (occupees[k]) unlink(temporaires[k]);
  struct sigaction defaut {};
  defaut.sa_handler = SIG_DFL;
  sigaction(signal, &defaut, nullptr);
  raise(signal);  // delivered when the handler returns, and ends the process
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
  if (temporaire_.empty()) return;
  const InterruptionsRetenues retenues;
  unlink(temporaire_.c_str());
  desinscrire(temporaire_);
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
  const std::string echec = "cannot write " + CiterChemin(cible_) + ": ";
  std::string erreur;
  const auto cible = resoudre(cible_, erreur);
  if (!cible) return echec + erreur;
  if (cible->existant && S_ISDIR(cible->existant->st_mode)) {
    numeroDeLaCause = EISDIR;
    return echec + "it is a folder";
  }

  if (cible->direct) {
    direct_ = true;
    final_ = cible->chemin;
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
  int fd = -1;
  {
    const InterruptionsRetenues retenues;
    fd = mkostemp(modele.data(), O_CLOEXEC);
    if (fd < 0) return echec + cause("cannot create a temporary file beside it");
    temporaire_ = modele;
    inscrire(temporaire_);
  }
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
  const std::string echec = "cannot write " + CiterChemin(cible_) + ": ";
  if (direct_) {
    const int fd = open(final_.c_str(), O_WRONLY | O_APPEND | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return echec + cause();
    const bool ecrit = toutEcrire(fd, differe_);
    const std::string probleme = ecrit ? std::string() : cause();
    if (close(fd) != 0 && ecrit) return echec + cause();
    return ecrit ? std::string() : echec + probleme;
  }
  if (temporaire_.empty()) return echec + "nothing was prepared";
  const InterruptionsRetenues retenues;
  if (std::rename(temporaire_.c_str(), final_.c_str()) != 0) return echec + cause("cannot replace it");
  desinscrire(temporaire_);
  temporaire_.clear();
  return {};
}

std::optional<IdentiteCible> IdentiteDe(const std::string& chemin) {
  std::string erreur;
  const auto cible = resoudre(chemin, erreur);
  if (!cible) return std::nullopt;
  if (cible->existant) {
    const struct stat& s = *cible->existant;
    return IdentiteCible{s.st_dev, s.st_ino, {}, true, S_ISCHR(s.st_mode), s.st_rdev};
  }
  struct stat dossier {};
  if (stat(dossierDe(cible->chemin).c_str(), &dossier) != 0) return std::nullopt;
  return IdentiteCible{dossier.st_dev, dossier.st_ino, cible->chemin.substr(cible->chemin.rfind('/') + 1), false,
                       false, 0};
}

std::optional<IdentiteCible> IdentiteDuDescripteur(int fd) {
  struct stat s {};
  if (fstat(fd, &s) != 0) return std::nullopt;
  return IdentiteCible{s.st_dev, s.st_ino, {}, true, S_ISCHR(s.st_mode), s.st_rdev};
}

void RetirerLesTemporairesAuxSignaux() {
  for (const int signal : Interruptions) {
    struct sigaction avant {};
    // A signal the caller ignores (nohup) stays ignored.
    if (sigaction(signal, nullptr, &avant) != 0 || avant.sa_handler == SIG_IGN) continue;
    struct sigaction action {};
    action.sa_handler = retirerPuisFinir;
    sigemptyset(&action.sa_mask);
    for (const int autre : Interruptions) sigaddset(&action.sa_mask, autre);
    sigaction(signal, &action, nullptr);
  }
}
