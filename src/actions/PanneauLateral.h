#pragma once
// A panel beside the window as data, as the window's own controls are rows in Layout.cpp: a title,
// then one row per control (its kind, its place, its name, caption, accessible name, a slider's
// range, a drawing area's size), what each row shows now (checked, enabled, visible, position,
// texts, value text), and what a user's change on a row does. Every front-end builds its widgets
// from the rows, hands every change back here and shows the rows' views afterwards: a new panel
// beside the window is one more subclass of PanneauLateral, never a widget written per front-end.
//
// A drawing area (GenreCommande::Dessin) is a box whose pixels our canvas draws: the front-ends
// and the snapshot tool show the same raster (DessinsPanneau below), drawn again whenever the
// row's view says its picture changed.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "controls/SurfaceDessin.h"

// Libelle: a fixed text; Case: a check box; Choix: a radio button of the panel's group; Glissiere:
// a slider; Champ: a text field; Unite: the unit written after a field (its name already says
// it); Bouton: a push button; Lectures: readouts, one line each; Message: a message read out as
// it appears; Dessin: a drawing area.
enum class GenreCommande { Choix, Case, Glissiere, Champ, Unite, Lectures, Message, Libelle, Bouton, Dessin };

// Where a row stands: in the panel's group (its radio buttons side by side), on line `rang` of
// the panel's grid (a row's widgets in the rows' order), or on a line of its own beneath.
enum class PlaceCommande { Groupe, Ligne, Colonne };

struct LigneCommande {
  GenreCommande genre;
  PlaceCommande place;
  int rang;                   // the grid's line, else the row's order in its place
  std::string nom;            // the widget's name: "CircuitSerie", "GlissiereR", "ChampR", …
  std::string legende;        // what it shows: "Série", "R", "Ω"; empty for none
  std::string nomAccessible;  // what a screen reader calls it
  int positions = 0;          // a slider's: 0 … positions − 1
  int pasPage = 0;            // a slider's page step
  int largeur = 0, hauteur = 0;  // a drawing area's, in pixels
  // A drawing area drawn again over its last picture, not wiped first: its drawing puts back
  // what it changes (a kept background under a moving point).
  bool garde = false;
};

// The panel itself and its group (empty titles: no group).
struct DescriptionPanneauLateral {
  std::string_view nom, nomAccessible, titreGroupe, nomGroupe;
  int largeur;
  std::string_view classe;  // the page's elements: "panneau-<classe>", "<classe>-montage", …
  std::string_view nomWidgetGroupe = {};  // the group's widget name on the desktop
};

// What a row shows now.
struct VueCommande {
  bool coche = false;  // a choice or a box
  bool actif = true;
  bool visible = true;       // a hidden row is not shown, takes no focus and is not read out
  int position = 0;          // a slider's
  std::string texte;         // a field's text; the readouts, one line each, "\n" between; the message
  std::string texteValeur;   // what a screen reader says of a slider's or the readouts' value, or a
                             // drawing area's description
  unsigned reecriture = 0;   // a field's text is put in the field, a drawing area drawn again,
                             // whenever this changes
};

class PanneauLateral {
public:
  virtual ~PanneauLateral() = default;

  virtual DescriptionPanneauLateral Description() const = 0;
  virtual const std::vector<LigneCommande>& Lignes() const = 0;
  // Whether the window shows the panel now.
  virtual bool Montre() const = 0;

  // Follows the window; call it before reading the views after any event.
  virtual void Suivre() {}
  virtual VueCommande Vue(std::size_t ligne) const = 0;

  // A user's change on row `ligne`: a choice or a box clicked to `coche`, a slider moved to
  // `position`, a field's text entered, a button pressed. Each returns what a screen reader
  // should announce; an empty text when nothing changed. A row of another kind does nothing.
  virtual std::string Cocher(std::size_t ligne, bool coche);
  virtual std::string Glisser(std::size_t ligne, int position);
  virtual std::string Saisir(std::size_t ligne, std::string_view texte);
  virtual std::string Presser(std::size_t ligne);
  // The one entry the page uses: by the row's kind, `nombre` is a choice's or a box's state (0,
  // 1) or a slider's position, `texte` a field's; a button takes neither.
  std::string Commande(std::size_t ligne, int nombre, std::string_view texte);

  // Draws drawing area `ligne` on `canvas`, which covers the row's largeur × hauteur and was just
  // wiped to the panel colour.
  virtual void Dessiner(std::size_t ligne, TCanvas& canvas) const;
};

// The rasters of a panel's drawing areas, one per row (none for the other rows), each drawn again
// when its view's reecriture or the palette's contrast changed since it was last drawn; a hidden
// one once it shows.
class DessinsPanneau {
public:
  DessinsPanneau(const PanneauLateral& panneau, const Palette& palette);

  // Draws what changed; returns the rows drawn again. `tout`: every drawing area, whatever its
  // view says (the window's colours changed).
  std::vector<std::size_t> Actualiser(bool tout = false);
  // Row `ligne`'s surface; nullptr for a row that is not a drawing area.
  const SurfaceDessin* Surface(std::size_t ligne) const;

private:
  struct Dessin {
    std::unique_ptr<SurfaceDessin> surface;
    unsigned reecriture = 0;
    bool contraste = false;
    bool dessine = false;
  };
  const PanneauLateral& panneau_;
  const Palette& palette_;
  std::vector<Dessin> dessins_;
};
