#include "RunTool.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

extern char** environ;

namespace {

std::string lire(const fs::path& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

}  // namespace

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

// The tool's output goes to files rather than pipes, so a long JSON cannot fill a pipe and stall.
ResultatOutil LancerOutil(const std::vector<std::string>& arguments) {
  const DossierTemporaire captures;
  const std::string sortie = captures / "stdout", erreurs = captures / "stderr";

  std::vector<std::string> mots{DEPHASAGE_SNAPSHOT};
  mots.insert(mots.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (auto& m : mots) argv.push_back(m.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, sortie.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, erreurs.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = 0;
  const int echec = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (echec != 0) throw std::runtime_error("cannot start " + mots[0]);

  int etat = 0;
  waitpid(pid, &etat, 0);
  ResultatOutil r;
  r.statut = WIFEXITED(etat) ? WEXITSTATUS(etat) : -1;
  r.sortie = lire(sortie);
  r.erreurs = lire(erreurs);
  return r;
}
