#pragma once
// Runs the built dephasage-snapshot with the given arguments and collects what it printed.

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

struct ResultatOutil {
  int statut = -1;  // the exit status, or -1 when the tool did not exit normally
  std::string sortie, erreurs;
};

// Where the tool's standard output goes; what it received comes back in ResultatOutil::sortie,
// except for Chemin and Fermee.
enum class Sortie {
  Fichier,          // a file of the test's own
  Tube,             // a pipe, read until the tool closes it
  TubeSansLecteur,  // a pipe whose reader has gone
  Terminal,         // a pseudo-terminal, read until the tool closes it
  Chemin,           // the path in Lancement::cheminSortie (/dev/full, a file of the test)
  Fermee,           // no descriptor at all (`>&-`)
};

struct Lancement {
  std::optional<uid_t> utilisateur;  // run as this user, in its own group (the test must be root)
  bool sortieParTube = false;        // standard output a pipe rather than a file (Sortie::Tube)
  Sortie sortie = Sortie::Fichier;
  std::string cheminSortie;
};

// The bytes of a file, empty when it cannot be read.
std::string ContenuFichier(const std::string& chemin);

ResultatOutil LancerOutil(const std::vector<std::string>& arguments, const Lancement& lancement = {});

// A fresh empty folder, removed with its contents at the end of the test.
class DossierTemporaire {
public:
  DossierTemporaire();
  ~DossierTemporaire();
  DossierTemporaire(const DossierTemporaire&) = delete;
  DossierTemporaire& operator=(const DossierTemporaire&) = delete;
  std::string operator/(const std::string& nom) const { return chemin_ + "/" + nom; }
  std::vector<std::string> Contenu() const;  // names of the entries, sorted
  const std::string& Chemin() const { return chemin_; }

private:
  std::string chemin_;
};
