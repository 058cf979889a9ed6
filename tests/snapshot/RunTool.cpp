#include "RunTool.h"

#include <fcntl.h>
#include <grp.h>
#include <pty.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

extern char** environ;

std::string ContenuFichier(const std::string& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

DossierTemporaire::DossierTemporaire() {
  std::string modele = (fs::temp_directory_path() / "dephasage-snapshot-test.XXXXXX").string();
  if (!mkdtemp(modele.data())) throw std::runtime_error("mkdtemp failed");
  chemin_ = modele;
}

DossierTemporaire::~DossierTemporaire() {
  std::error_code ignore;
  fs::remove_all(chemin_, ignore);
}

std::vector<std::string> DossierTemporaire::Contenu() const {
  std::vector<std::string> noms;
  for (const auto& entree : fs::directory_iterator(chemin_)) noms.push_back(entree.path().filename().string());
  std::sort(noms.begin(), noms.end());
  return noms;
}

// Standard error goes to a file, and so does standard output unless a pipe is asked for, which is
// read until the tool closes it, so a long output can neither fill it nor stall the tool.
ResultatOutil LancerOutil(const std::vector<std::string>& arguments, const Lancement& lancement) {
  const DossierTemporaire captures;
  const std::string sortie = captures / "stdout", erreurs = captures / "stderr";

  // Another user may not reach the build's tool (a checkout in a private folder): that user runs a
  // copy of it from a folder anyone may enter. The tool reads nothing beside itself.
  std::optional<DossierTemporaire> copie;
  std::string outil = DEPHASAGE_SNAPSHOT;
  if (lancement.utilisateur) {
    copie.emplace();
    fs::permissions(copie->Chemin(), fs::perms(0755));
    const std::string copieOutil = *copie / "dephasage-snapshot";
    fs::copy_file(outil, copieOutil);
    fs::permissions(copieOutil, fs::perms(0755));
    outil = copieOutil;
  }

  std::vector<std::string> mots{outil};
  mots.insert(mots.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (auto& m : mots) argv.push_back(m.data());
  argv.push_back(nullptr);
  gid_t groupe = 0;
  if (lancement.utilisateur) {
    const passwd* compte = getpwuid(*lancement.utilisateur);
    if (!compte) throw std::runtime_error("no such user");
    groupe = compte->pw_gid;
  }

  const Sortie genre = lancement.sortieParTube ? Sortie::Tube : lancement.sortie;
  int tube[2] = {-1, -1};  // the reading end, the tool's end
  if ((genre == Sortie::Tube || genre == Sortie::TubeSansLecteur) && pipe2(tube, O_CLOEXEC) != 0)
    throw std::runtime_error("pipe failed");
  if (genre == Sortie::Terminal && openpty(&tube[0], &tube[1], nullptr, nullptr, nullptr) != 0)
    throw std::runtime_error("openpty failed");
  if (genre == Sortie::Terminal)
    for (const int fd : tube) fcntl(fd, F_SETFD, FD_CLOEXEC);
  if (genre == Sortie::TubeSansLecteur) close(tube[0]);
  const bool lue = genre == Sortie::Tube || genre == Sortie::Terminal;
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {  // only async-signal-safe calls from here to exec
    int fdSortie = tube[1];
    if (genre == Sortie::Fichier) fdSortie = open(sortie.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (genre == Sortie::Chemin) fdSortie = open(lancement.cheminSortie.c_str(), O_WRONLY);
    const int fdErreurs = open(erreurs.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fdErreurs < 0 || dup2(fdErreurs, 2) < 0) _exit(126);
    if (genre == Sortie::Fermee) {
      close(1);
    } else if (fdSortie < 0 || dup2(fdSortie, 1) < 0) {
      _exit(126);
    }
    if (lancement.utilisateur &&
        (setgroups(0, nullptr) != 0 || setgid(groupe) != 0 || setuid(*lancement.utilisateur) != 0))
      _exit(126);
    execve(argv[0], argv.data(), environ);
    _exit(127);
  }

  ResultatOutil r;
  if (tube[1] >= 0) close(tube[1]);
  if (lue) {
    char bloc[65536];
    // A terminal's reader gets EIO once the tool, its only writer, has closed it.
    for (ssize_t n; (n = read(tube[0], bloc, sizeof bloc)) != 0;) {
      if (n > 0)
        r.sortie.append(bloc, static_cast<std::size_t>(n));
      else if (errno != EINTR)
        break;
    }
    close(tube[0]);
  }
  int etat = 0;
  waitpid(pid, &etat, 0);
  r.statut = WIFEXITED(etat) ? WEXITSTATUS(etat) : -1;
  if (genre == Sortie::Fichier) r.sortie = ContenuFichier(sortie);
  r.erreurs = ContenuFichier(erreurs);
  return r;
}
