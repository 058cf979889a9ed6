#pragma once
// The circuit R, L, C's panel, one side panel beside the window (actions/PanneauLateral.h): what
// each row shows now and what a user's change on a row does, through TForm1::ChangerCircuit.
//   "Série" / "Parallèle" / "Charge R-L + condensateur"
//   per component: a check box ("R", "L", "C"; the last one checked cannot be unchecked), a slider
//   stepping along the E12 series over the component's range, a field that takes any value in
//   that range with an SI prefix, and its unit
//   the coil's resistance likewise, its caption "r (bobine)" in place of a box (0, then E12)
//   in the compensation only: the target power factor's caption, slider (0,80 … 1,00 by
//   hundredths) and field, and the button that puts in the capacitor it needs
//   in the compensation only: the power triangle to scale, a drawing area
//   in series and in parallel with the option "Courbe de résonance": the curve, a drawing area
//   the circuit's readouts, one line each, and the message of a value refused
//   the circuit's schematic, a drawing area (actions/LigneSchema.h)

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "actions/LigneCourbeResonance.h"
#include "actions/LigneSchema.h"
#include "actions/PanneauLateral.h"
#include "window/TForm1.h"

// The rows' views and changes, called directly where the circuit's panel is the only one built
// (the page); PanneauCircuit below is the same as a side panel among others.
class CommandesCircuit {
public:
  explicit CommandesCircuit(TForm1& fenetre);

  static const std::vector<LigneCommande>& LignesCircuit();
  static DescriptionPanneauLateral Description();
  // While the circuit is on.
  bool Montre() const;

  // Follows the window: a field is to be rewritten only when its component's value or the
  // window's decimal separator changed there (so that a redraw never takes a text from under the
  // user's fingers), or when the refusal of the text it holds is no longer shown. Call it before reading the views after any event.
  void Suivre();
  VueCommande Vue(std::size_t ligne) const;

  // As PanneauLateral's: the control's new value and the readouts that changed, or the message of
  // a value refused.
  std::string Cocher(std::size_t ligne, bool coche);
  std::string Glisser(std::size_t ligne, int position);
  std::string Saisir(std::size_t ligne, std::string_view texte);
  std::string Presser(std::size_t ligne);
  // Its drawing areas: the power triangle, the resonance curve and the schematic.
  void Dessiner(std::size_t ligne, TCanvas& canvas) const;

private:
  std::string Changer(const EtatCircuit& circuit, std::string dit);
  std::string ChangerFacteur(double facteur);
  void RetirerMessage();

  TForm1& fenetre_;
  SuiviSchema schema_;
  SuiviCourbeResonance courbe_;
  std::string message_;
  int refuse_ = -1;             // the component whose field holds a text refused, while its message shows
  EtatCircuit montre_;          // the values the fields were last written with
  std::string separateurMontre_;  // and the window's separator then
  std::array<unsigned, 5> reecritures_{};  // per line: R, L, C, r, the target power factor
  unsigned dessinTriangle_ = 1;             // the power triangle is drawn again when this changes
  std::array<double, 3> puissancesDessinees_{};
};

// The circuit's panel as one of the window's side panels.
class PanneauCircuit final : public PanneauLateral {
public:
  explicit PanneauCircuit(TForm1& fenetre) : commandes_(fenetre) {}
  DescriptionPanneauLateral Description() const override { return CommandesCircuit::Description(); }
  const std::vector<LigneCommande>& Lignes() const override { return CommandesCircuit::LignesCircuit(); }
  bool Montre() const override { return commandes_.Montre(); }
  void Suivre() override { commandes_.Suivre(); }
  VueCommande Vue(std::size_t ligne) const override { return commandes_.Vue(ligne); }
  std::string Cocher(std::size_t ligne, bool coche) override { return commandes_.Cocher(ligne, coche); }
  std::string Glisser(std::size_t ligne, int position) override { return commandes_.Glisser(ligne, position); }
  std::string Saisir(std::size_t ligne, std::string_view texte) override { return commandes_.Saisir(ligne, texte); }
  void Dessiner(std::size_t ligne, TCanvas& canvas) const override { commandes_.Dessiner(ligne, canvas); }
  std::string Presser(std::size_t ligne) override { return commandes_.Presser(ligne); }

private:
  CommandesCircuit commandes_;
};

// A readout as a screen reader says it: "X_L" as "X L", "U_R" as "U R".
std::string LectureParlee(std::string_view ligne);
