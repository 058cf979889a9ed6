#pragma once
// Everything a redraw of the three panels reads, built once per redraw by the window and read by
// nothing else. Each layer of the redraw (Redessin.cpp) draws from one of these structs alone, and
// keeps its picture under that same struct: an input its drawing reads is an input of its key.
// A layer drawn over another holds the struct of the layer below (`dessous`), since its picture is
// that one's with its own drawing over it.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "canvas/Colour.h"
#include "model/EtatSignal.h"
#include "model/Extended.h"
#include "model/MesureDephasage.h"
#include "model/Oscilloscope.h"
#include "model/Puissances.h"
#include "model/Triphase.h"
#include "panels/CourbesTriphase.h"
#include "panels/Phasors.h"
#include "redraw/DessinPropre.h"

// InitPaintBox3: the labels keep the font colour the paint box gives. With the option
// "Oscilloscope", the divisions of v's calibre in volts instead, written with `separateur`; with
// "XY (Lissajous)", those of i's calibre, the figure's Y axis. `facteur` multiplies the labels
// otherwise (the mode's line voltages drawn "÷ 2").
struct EntreesEchelle {
  Palette palette;
  TColor brosse, police;
  std::optional<int> calibreV;
  Voie voie = Voie::Tension;
  std::string separateur;
  double facteur = 1;
  bool operator==(const EntreesEchelle&) const = default;
};

// InitPaintBox2, its legends ending with the diagram's factors (1 writes none), written with the
// decimal separator ("÷ 2,5").
struct EntreesLegendes {
  Palette palette;
  TColor brosse;
  double facteurV = 1, facteurI = 1;
  std::string separateur;
  // A mode's own drawing covers the panel: the panel erased alone, and neither circle drawn over it.
  bool recouvert = false;
  // The three-phase diagram's background, drawn here in place of the legends while it covers them.
  std::optional<FondTriphase> fondTriphase;
  bool operator==(const EntreesLegendes&) const = default;
};

// v's circle in whole pixels, over the legends. It has a layer of its own, so that a new current
// draws i's circle alone over it.
struct EntreesCercleV {
  EntreesLegendes dessous;
  std::array<std::int32_t, 4> v{};
  bool operator==(const EntreesCercleV&) const = default;
};

// i's circle (while i is drawn) and the axes again, over v's circle.
struct EntreesFondPhaseurs {
  EntreesCercleV dessous;
  bool courant = false;
  std::array<std::int32_t, 4> i{};
  bool operator==(const EntreesFondPhaseurs&) const = default;
};

// InitPaintBox1: `facteurI` is the factor k of the current, written " ÷ k" after the current's
// legend, and `facteurP` the power's kP after its own (1 writes none).
// With the option "Oscilloscope", its graticule and `calibres` instead of the title; with "XY
// (Lissajous)", the figure's own background at those calibres.
struct EntreesFondOscillogramme {
  Palette palette;
  TColor brosse;
  double facteurI = 1, facteurP = 1;
  std::string separateur;
  std::optional<CalibresEcran> calibres;
  bool xy = false;
  bool operator==(const EntreesFondOscillogramme&) const = default;
};

// The sample tables are a function of these alone (CalculerTables); the current's curve has the
// height the mode gives it.
struct EntreesTables {
  std::int32_t amplitude = 0;
  double phaseV = 0, phaseI = 0, pulsation = 0;
  Etendu hauteurCourant = 0;
  double rapportPuissance = 1;  // k / kP: p(t) at its own scale
  std::optional<EcranOscilloscope> ecran;  // the calibrated screen's traces instead (CalculerTraces)
  bool operator==(const EntreesTables&) const = default;
};

// A mode that draws curves of its own in place of TraceEcran's: the three-phase mode's, from its
// loads and the sliders' values (its tables are computed from these alone).
struct EntreesCourbesTriphase {
  EtatTriphase triphase;
  std::int32_t amplitude = 0;
  double phaseV = 0, pulsation = 0;
  ChoixCourbesTriphase choix;
  bool operator==(const EntreesCourbesTriphase&) const = default;
};
using CourbesDuMode = std::variant<std::monostate, EntreesCourbesTriphase>;

// TraceEcran from the tables (or the mode's own curves), then what the options draw over it: the option "Puissances" (its
// figures, while it is on) and "Mesure du déphasage" (its markers and readouts, while it is on),
// their numbers written with `separateur` (empty while neither is on). `courant` is whether i's
// curve is drawn: its box is checked and the mode's current is finite.
struct EntreesCourbes {
  EntreesFondOscillogramme dessous;
  EntreesTables tables;
  bool courant = false, puissance = false;
  bool nomsDegages = false;  // the mode's: the curves' names clear of the other texts
  CourbesDuMode courbesDuMode;
  std::optional<Puissances> puissances;
  std::optional<MesureDephasage> mesure;
  std::string separateur;
  // With `tables.ecran`, the oscilloscope's peak lines and readouts, or with `xy` the figure of i
  // against v and its ellipse method instead of the curves.
  bool xy = false;
  bool operator==(const EntreesCourbes&) const = default;
};

// Drawn at every redraw, over the phasor background: v and i at the cursor's instant.
struct EntreesPhaseurs {
  DiagrammePhaseurs diagramme;
};

struct EntreesRedessin {
  EntreesEchelle echelle;
  EntreesFondPhaseurs fondPhaseurs;  // with the legends and v's circle below it
  EntreesCourbes courbes;            // with the oscillogram's background and the tables
  EntreesPhaseurs phaseurs;
  DessinPropre propre;  // the mode's own drawing over the phasors, at every redraw
};
