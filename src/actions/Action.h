#pragma once
// One student's action on one control of the window, as the snapshot tool's command line and the
// page's address give it: a slider's position, a check box's state, a button's click, timer ticks,
// a display option, a marker of the phase measure, the circuit R, L, C, the mains' values.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "model/Calibres.h"
#include "model/EtatCircuit.h"
#include "model/MesureDephasage.h"
#include "model/Triphase.h"
#include "window/OptionsAffichage.h"

// The sliders, by the field that holds them in the window.
enum class Glissiere { ScrollBar1, ScrollBar2, ScrollBar3, ScrollBar4, ScrollBar8 };
// The check boxes "courant i(t)", "puissance p(t)" and "Animation = f(t)".
enum class Case { Courant, Puissance, Auto };
// The seven buttons, in the order of the click names.
enum class Bouton { Nettoyage, Initialisation, Tracer, EnPhase, QuadratureAV, QuadratureAR, Opposition };

// Sets the slider to this position (for the amplitude, the negated volts: the slider's own value).
struct PositionnerGlissiere {
  Glissiere glissiere;
  int position;
  bool operator==(const PositionnerGlissiere&) const = default;
};
struct Cocher {
  Case boite;
  bool coche;
  bool operator==(const Cocher&) const = default;
};
struct Cliquer {
  Bouton bouton;
  bool operator==(const Cliquer&) const = default;
};
struct Tics {
  int nombre;
  bool operator==(const Tics&) const = default;
};
// Turns a display option of the window on or off (the menu item "Affichage" > its caption).
struct ChoisirOption {
  OptionAffichage option;
  bool active;
  bool operator==(const ChoisirOption&) const = default;
};
// A marker of the phase measure moved by hand onto a column of the oscillogram (0 … 512).
struct PlacerMarqueur {
  Courbe courbe;
  int colonne;
  bool operator==(const PlacerMarqueur&) const = default;
};
// The circuit R, L, C: its mode, one component's value (ohms, henrys, farads), the components
// checked.
struct ChoisirCircuit {
  ModeCircuit mode;
  bool operator==(const ChoisirCircuit&) const = default;
};
struct ReglerComposant {
  Composant composant;
  double valeur;
  bool operator==(const ReglerComposant&) const = default;
};
struct ChoisirComposants {
  bool r, l, c;
  bool operator==(const ChoisirComposants&) const = default;
};
// A calibre of the options "Oscilloscope" and "XY (Lissajous)": an index of the 1–2–5 series
// (Calibres.h) within its trace's range, or the automatic calibre.
struct ChoisirCalibre {
  Voie voie;
  std::optional<int> indice;
  bool operator==(const ChoisirCalibre&) const = default;
};
// The mains' values at once: the amplitude and the pulsation of a network, the phases and the
// circuit's components as they are.
enum class Secteur { Europe, Amerique };
// The compensation: the power factor its capacitor is sized for (0.80 … 1.00), and the button that
// puts in the capacitor it needs (nothing where the button is disabled).
struct ReglerFacteurCible {
  double facteur;
  bool operator==(const ReglerFacteurCible&) const = default;
};
struct PoserCapacite {
  bool operator==(const PoserCapacite&) const = default;
};
struct ChoisirSecteur {
  Secteur secteur;
  bool operator==(const ChoisirSecteur&) const = default;
};
// The mode "Triphasé": its coupling (none: the mode left), the balance, the line voltages shown,
// and one phase's load (phase 0, 1, 2), as the circuit's components are set.
struct ChoisirTriphase {
  std::optional<Couplage> couplage;
  bool operator==(const ChoisirTriphase&) const = default;
};
struct ChoisirEquilibre {
  bool equilibre;
  bool operator==(const ChoisirEquilibre&) const = default;
};
struct ChoisirComposees {
  bool composees;
  bool operator==(const ChoisirComposees&) const = default;
};
struct ReglerComposantPhase {
  int phase;
  Composant composant;
  double valeur;
  bool operator==(const ReglerComposantPhase&) const = default;
};
struct ChoisirComposantsPhase {
  int phase;
  bool r, l, c;
  bool operator==(const ChoisirComposantsPhase&) const = default;
};
// An exercise series (actions/SerieExercices.h): a kind started (its index in TypesExercices()),
// the next exercise, the series ended; the series' count or seed; the pupil's answer.
struct ChoisirExercice {
  enum class Geste { Commencer, Suivant, Arreter };
  Geste geste;
  int type = 0;
  bool operator==(const ChoisirExercice&) const = default;
};
struct ReglerSerie {
  enum class Champ { Nombre, Graine };
  Champ champ;
  std::uint64_t valeur;
  bool operator==(const ReglerSerie&) const = default;
};
struct RepondreExercice {
  std::string texte;
  bool operator==(const RepondreExercice&) const = default;
};
using Action = std::variant<PositionnerGlissiere, Cocher, Cliquer, Tics, ChoisirCircuit, ReglerComposant,
                            ChoisirComposants, ChoisirOption, PlacerMarqueur, ChoisirSecteur, ReglerFacteurCible,
                            PoserCapacite, ChoisirCalibre, ChoisirExercice, ReglerSerie, RepondreExercice,
                            ChoisirTriphase, ChoisirEquilibre, ChoisirComposees, ReglerComposantPhase,
                            ChoisirComposantsPhase>;
