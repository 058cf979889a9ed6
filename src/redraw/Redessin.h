#pragma once
// The full redraw of the three panels from their inputs (EntreesRedessin), as one ordered list of
// steps, each a layer of one paint box: what it draws, its key, the layer it is drawn over. The
// list is written once, in Redessin.cpp. Kept, a layer that would draw its picture again
// identically puts it back instead; without keeping, the same list draws everything from scratch.
// Both give the same pixels, canvas states (pen, brush, font, position), tables and phasor tips,
// and tell the paint boxes of their drawing in the same order.

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "controls/Controls.h"
#include "model/EtatSignal.h"
#include "redraw/EntreesRedessin.h"

// The paint boxes a redraw draws on.
struct PanneauxRedessin {
  TPaintBox& oscillogramme;  // PaintBox1
  TPaintBox& phaseurs;       // PaintBox2
  TPaintBox& echelle;        // PaintBox3
};

// The steps by the window's drawing methods they make up, as flags: the whole list, or its halves,
// the backgrounds ("Nettoyage") and what is drawn over them ("Tracer-courbe(s)"), tables included.
enum class EtapesRedessin : unsigned {
  InitPaintBox3 = 1,
  InitPaintBox2 = 2,
  InitPaintBox1 = 4,
  CalculerTables = 8,
  TraceEcran = 16,
  CercleEtVecteur = 32,
  Fonds = InitPaintBox3 | InitPaintBox2 | InitPaintBox1,
  Courbes = CalculerTables | TraceEcran | CercleEtVecteur,
  Toutes = Fonds | Courbes,
};
constexpr EtapesRedessin operator|(EtapesRedessin a, EtapesRedessin b) {
  return static_cast<EtapesRedessin>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool Contient(EtapesRedessin etapes, EtapesRedessin etape) {
  return (static_cast<unsigned>(etapes) & static_cast<unsigned>(etape)) != 0;
}

// What the last run did with a step: left it out, drew it, put its layer back, or had nothing to
// do for it since a layer drawn over it was put back.
enum class SortEtape { HorsParcours, Dessinee, Posee, SousUneAutre };

class Redessin {
public:
  Redessin();
  ~Redessin();
  Redessin(const Redessin&) = delete;
  Redessin& operator=(const Redessin&) = delete;

  // Runs the steps in the list's order. `etat` receives the tables and the phasor tips. With
  // `garder` (the whole list only), each layer whose key is the one it holds is put back, and the
  // layers are kept as they are drawn; the first such call allocates them, no later one does.
  void Dessiner(const PanneauxRedessin& panneaux, const EntreesRedessin& entrees, EtatSignal& etat,
                EtapesRedessin etapes, bool garder);

  // Lets the kept layers go, so the next run draws every step: their keys do not hold what they
  // read besides the inputs, the catalogue's language (texts on the panels).
  void Oublier();

  // The steps' names in the list's order, and what the last run did with one (none: no such step).
  static std::vector<std::string_view> Etapes();
  std::optional<SortEtape> Sort(std::string_view etape) const;

private:
  static constexpr std::size_t NombreEtapes = 9;
  struct Calques;
  std::unique_ptr<Calques> calques_;
  std::array<SortEtape, NombreEtapes> sorts_{};
};
