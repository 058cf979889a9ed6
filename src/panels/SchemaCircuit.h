#pragma once
// The circuit R, L, C drawn as a schematic, as data: its parts (the source and the components, in
// the symbols French courses draw: the source a circle with "~", the resistor a rectangle, the
// coil a row of arcs, the capacitor two plates), its wires, its junction dots, its arrows (the
// current i, the source's voltage u(t), each component's voltage or branch current in the colour
// of its phasor) and its texts, placed in a box of a given size. SchemaDessin.h draws it.
//
// The wiring is a row of data: the load across the source is a set of branches in parallel, each
// branch components in series. One branch is drawn as the series loop (the source on the left,
// the components down its right side, each with its voltage arrow); several are drawn side by
// side between two rails, each with its current arrow. A component not checked is a plain wire
// in its branch; a branch left with none is not drawn.
//
// Conventions: x rightwards, y downwards, in pixels of the box. The current leaves the source at
// its top, so u(t) and i point the same way at the source (generator) and a component's voltage
// points against the current through it (receiver). The values are the circuit readouts' texts.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "canvas/Colour.h"
#include "model/EtatCircuit.h"
#include "model/GrandeursCircuit.h"
#include "panels/LabelPlacement.h"

// A wiring as the schematic draws it: branches in parallel across the source, each of components
// in series (at most three branches of at most four components). A component with a check box
// keeps its place in its branch, as a wire while it is unchecked; the coil's resistance r takes a
// place only while the coil has one.
// With several branches, each branch's current arrow is the phasor of `courants` (the load's
// current I_1 of the compensation is L's phasor).
using BrancheSchema = std::array<std::optional<Composant>, 4>;
struct MontageSchema {
  Montage montage;
  std::array<BrancheSchema, 3> branches;
  std::array<std::optional<Composant>, 3> courants;
};
// One row per wiring; a new wiring is one more row.
const MontageSchema& MontageDuSchema(Montage montage);

enum class GenrePiece { Source, Resistance, Bobine, Condensateur };

// A part stands upright in its box, its terminals at the middle of the box's top and bottom edges.
struct Piece {
  GenrePiece genre;
  BoiteTexte boite;
};

struct Point {
  int x = 0, y = 0;
  bool operator==(const Point&) const = default;
};
// A wire is horizontal or vertical.
struct Fil {
  Point a, b;
};

// An arrow from its tail to its head. A current's is an arrowhead on its wire, pointing along it
// (tail and head on the wire); a voltage's a line beside its part with an arrowhead. Each has its
// name written at `nom`.
enum class GenreFleche { Courant, Tension };
struct Fleche {
  GenreFleche genre;
  std::optional<Composant> composant;  // none: the circuit's current i, or the source's voltage u(t)
  Point queue, tete;
  TColor couleur;
  std::string nom;
  BoiteTexte boiteNom;
};

// A text of the schematic: a component's name beside its part, the values under the drawing.
struct TexteSchema {
  std::string texte;
  BoiteTexte boite;
  TColor couleur;
};

struct Schema {
  std::vector<Piece> pieces;
  std::vector<Fil> fils;
  std::vector<Point> noeuds;  // junction dots, where three wires meet
  std::vector<Fleche> fleches;
  std::vector<TexteSchema> textes;
  int largeur = 0, hauteur = 0;
};

// What the schematic shows: the circuit, its values, and the source's RMS voltage (V) and pulsation
// (rad/s), its numbers written with `separateur`.
struct EntreesSchema {
  EtatCircuit circuit;
  GrandeursCircuit grandeurs;
  double tension = 0;
  double pulsation = 0;
  std::string separateur = ".";
};

// The size the circuit's panel gives the schematic; the layout fits any box at least this size.
inline constexpr int LargeurSchema = 244, HauteurSchema = 226;

Schema DisposerSchema(const EntreesSchema& e, int largeur = LargeurSchema, int hauteur = HauteurSchema);

// What a screen reader says of it: "Circuit série : source 230 V, 50 Hz, R = 1 kΩ, L = 4,7 H,
// C = 2,2 µF ; courant i, tensions U_R, U_L, U_C".
std::string DescriptionSchema(const EntreesSchema& e);

// A component's value as the schematic writes it: "1 kΩ", "2,2 µF", "4,7 H".
std::string ValeurAvecUnite(Composant c, double valeur, std::string_view separateur);
