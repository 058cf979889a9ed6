/*
 * Renders the window's state as text, then calls Valider only when Preparer returned no error
 * message.
 */
#include "export/Csv.h"

#include "export/WholeFile.h"
#include "window/EtatCsv.h"

std::string EcrireCsv(const std::string& chemin, const TForm1& fenetre, int* erreurSysteme) {
  FichierEntier fichier(chemin);
  std::string e = fichier.Preparer(EtatEnCsv(fenetre));
  if (e.empty()) e = fichier.Valider();
  if (erreurSysteme) *erreurSysteme = fichier.ErreurSysteme();
  return e;
}
