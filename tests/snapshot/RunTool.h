#pragma once
// Runs the built dephasage-snapshot with the given arguments and collects what it printed.

#include <string>
#include <vector>

struct ResultatOutil {
  int statut = -1;  // the exit status, or -1 when the tool did not exit normally
  std::string sortie, erreurs;
};

ResultatOutil LancerOutil(const std::vector<std::string>& arguments);

// A fresh empty folder, removed with its contents at the end of the test.
class DossierTemporaire {
public:
  DossierTemporaire();
  ~DossierTemporaire();
  DossierTemporaire(const DossierTemporaire&) = delete;
  DossierTemporaire& operator=(const DossierTemporaire&) = delete;
  std::string operator/(const std::string& nom) const { return chemin_ + "/" + nom; }
  std::vector<std::string> Contenu() const;  // names of the entries, sorted

private:
  std::string chemin_;
};
