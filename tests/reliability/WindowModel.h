#pragma once
// What the window must look like after each action, kept apart from the window: the controls'
// values and flags predicted from the rules of the controls and the handlers, the separator each
// display box was last written with, and the handlers seen running. Check() compares the window
// with it and with the invariants that hold after every action.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Actions.h"
#include "canvas/Colour.h"
#include "window/TForm1.h"

enum IndiceBoite { Edit1_U, Edit3_I, Edit2_Dephasage, Edit4_freq, Edit5_T, NombreDeBoites };

class ModeleFenetre {
public:
  explicit ModeleFenetre(std::string separateurDepart);

  // Tells the model what a start-up through the event loop leaves: creation, the show event, the
  // first paint and the first tick.
  void Demarrage();
  // Predicts `action`; call it just before the window receives the action.
  void Prevoir(const Action& action);
  // The window's trace observer calls this for every handler entered.
  void GestionnaireEntre(std::string_view nom, int profondeur);

  // Every broken rule, one line each; none when all is well. From the first circuit action on, the
  // model predicts no more: only the rules that hold whatever the circuit does are checked.
  std::vector<std::string> Verifier(const TForm1& fenetre) const;

private:
  void positionner(int glissiere, long long valeur);
  void cocher(int boite, bool etat);
  void tic();
  void repeint();
  void gestionnairePrevu(std::string nom) { prevus_.push_back(std::move(nom)); }

  void verifierControles(const TForm1& f, std::vector<std::string>& ecarts) const;
  void verifierBoites(const TForm1& f, std::vector<std::string>& ecarts) const;
  void verifierTables(const TForm1& f, std::vector<std::string>& ecarts) const;
  void verifierMesure(const TForm1& f, std::vector<std::string>& ecarts) const;
  void verifierGestionnaires(const TForm1& f, std::vector<std::string>& ecarts) const;
  void verifierNids(const TForm1& f, std::vector<std::string>& ecarts) const;
  void verifierInvariants(const TForm1& f, std::vector<std::string>& ecarts) const;

  // Predicted.
  std::array<int, 5> positions_;
  std::array<bool, 3> coches_{};
  int animationActive_ = 0;
  int redessinEnAttente_ = 1;
  TColor couleurLien_ = clRed;
  std::string separateur_;
  std::vector<std::string> prevus_;  // the handlers the event loop itself runs for this action
  bool horsModele_ = false;          // a circuit action was seen
  std::array<std::optional<int>, 4> calibres_{};  // of v, i, p and the time base; nullopt: automatic

  // Seen, for the action under way.
  std::array<std::string, NombreDeBoites> separateurDesBoites_;
  std::vector<std::string> pile_;      // the handlers running now, outermost first
  std::vector<std::string> premiers_;  // the outermost handlers entered
  std::vector<std::string> fautesDeNid_;
};
