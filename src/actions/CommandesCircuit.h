#pragma once
// The circuit R, L, C's panel as data, as the window's own controls are rows in Layout.cpp: one
// row per control (its kind, name, caption, accessible name, slider range, place in the panel),
// what each row shows now (checked, enabled, position, texts, value text), and what a user's
// change on a row does, through TForm1::ChangerCircuit. The desktop and the page build their
// widgets from the rows, hand every change back here and show the rows' views afterwards: a panel
// beside the window is rows like these, not a widget written once per front-end.
//   "Série" / "Parallèle"
//   per component: a check box ("R", "L", "C"; the last one checked cannot be unchecked), a slider
//   stepping along the E12 series over the component's range, a field that takes any value in
//   that range with an SI prefix, and its unit
//   the coil's resistance likewise, its caption "r (bobine)" in place of a box (0, then E12)
//   the circuit's readouts, one line each, and the message of a value refused

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "window/TForm1.h"

enum class GenreCommande { Choix, Case, Glissiere, Champ, Unite, Lectures, Message };

// Where a row stands: the wiring's group, one line per component, the readouts, the message.
enum class PlaceCommande { Montage, Composant, Lectures, Message };

struct LigneCommande {
  GenreCommande genre;
  PlaceCommande place;
  int rang;                   // the component's line (0 R, 1 L, 2 C, 3 the coil's r), else the row's order in its place
  std::string nom;            // the widget's name: "CircuitSerie", "GlissiereR", "ChampR", …
  std::string legende;        // what it shows: "Série", "R", "Ω"; empty for none
  std::string nomAccessible;  // what a screen reader calls it
  int positions = 0;          // a slider's: 0 … positions − 1
  int pasPage = 0;            // a slider's page step
};

// The panel itself and its wiring's group.
struct DescriptionPanneauLateral {
  std::string_view nom, nomAccessible, titreMontage, nomMontage;
  int largeur;
};
DescriptionPanneauLateral PanneauCircuitDonnees();

// What a row shows now.
struct VueCommande {
  bool coche = false;  // a choice or a box
  bool actif = true;
  int position = 0;          // a slider's
  std::string texte;         // a field's text; the readouts, one line each, "\n" between; the message
  std::string texteValeur;   // what a screen reader says of a slider's or the readouts' value
  unsigned reecriture = 0;   // a field's text is put in the field whenever this changes
};

class CommandesCircuit {
public:
  explicit CommandesCircuit(TForm1& fenetre);

  static const std::vector<LigneCommande>& Lignes();

  // Follows the window: a field is to be rewritten only when its component's value or the
  // window's decimal separator changed there (so that a redraw never takes a text from under the
  // user's fingers), or when the refusal of the text it holds is no longer shown. Call it before reading the views after any event.
  void Suivre();
  VueCommande Vue(std::size_t ligne) const;

  // A user's change on row `ligne`: a choice or a box clicked to `coche`, a slider moved to
  // `position`, a field's text entered. Each returns what a screen reader should announce: the
  // control's new value and the readouts that changed, or the message of a value refused; an
  // empty text when nothing changed. A row of another kind does nothing.
  std::string Cocher(std::size_t ligne, bool coche);
  std::string Glisser(std::size_t ligne, int position);
  std::string Saisir(std::size_t ligne, std::string_view texte);

private:
  std::string Changer(const EtatCircuit& circuit, std::string dit);
  void RetirerMessage();

  TForm1& fenetre_;
  std::string message_;
  int refuse_ = -1;             // the component whose field holds a text refused, while its message shows
  EtatCircuit montre_;          // the values the fields were last written with
  std::string separateurMontre_;  // and the window's separator then
  std::array<unsigned, 4> reecritures_{};  // per line: R, L, C, r
};

// A readout as a screen reader says it: "X_L" as "X L", "U_R" as "U R".
std::string LectureParlee(std::string_view ligne);
