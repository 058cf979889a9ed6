#pragma once
// What a student (or the desktop) can do to the window, as plain values: drawn at random from a
// seed, applied through the controls as a front-end applies them, and written out readably when
// a sequence fails.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/EtatSignal.h"
#include "window/TForm1.h"

enum class Geste {
  Glissiere,   // a slider set to `valeur` (clamped by the slider)
  Pas,         // a slider moved by `valeur` from where it stands (arrow keys, dragging)
  Case,        // a click on a check box
  Bouton,      // a click on a button
  Tics,        // `valeur` ticks of the timer
  Repeint,     // the system repaints the window
  EntreeLien,  // the mouse enters Label12
  SortieLien,  // the mouse leaves Label12
  ClicLien,    // a click on Label12
  APropos,     // the about box, open for `valeur` ticks, then closed (which repaints)
  Separateur,  // the regional settings change their decimal separator to `separateur`
  Option,      // the display option DescriptionsOptions[`cible`] toggled (a menu item, the page's bar)
  Marqueur,    // a marker of the phase measure (v for an even `cible`, i for an odd one) dragged to
               // column `valeur` (cible 0, 1), released there (2, 3), or placed by an action (4, 5)
  Couleurs,    // the desktop's colours become Themes[valeur] (the caller owns the palette); the
               // window is not repainted, so the next redraw is the first to use them
  Calibre,     // the calibre of voie `cible` (0 v, 1 i, 2 p, 3 the time base) set to index `valeur` of the
               // series, automatic for one past its range's end (the snapshot tool's --volts-per-div …)
  Secteur,     // the mains' preset `cible` (Secteurs.h) through the actions layer: the amplitude,
               // then the pulsation, as the menu and the page's form set them
  Circuit,     // the circuit R, L, C through ChangerCircuit: `cible` 0 its mode (`valeur` 0 off, 1 serie,
               // 2 parallele), 1 … 3 the value of R, L or C at `valeur` thousandths of its range on a
               // logarithmic scale, 4 the components checked (`valeur` bits 1 R, 2 L, 4 C)
  Triphase,    // the mode "Triphasé" through ChangerTriphase: `cible` 0 its coupling (`valeur` 0 off,
               // 1 etoile, 2 etoile-neutre, 3 triangle), 1 the balance toggled, 2 the line voltages
               // toggled, 3 … 11 a component of phase (cible − 3) / 3 as the circuit's (R, L, C by
               // (cible − 3) % 3), 12 … 14 the components checked of phase cible − 12
  Exercice,    // an exercise series through the actions layer: `cible` 0 a series of kind `valeur` mod
               // the kinds (its seed `valeur`, its count 3), 1 the right answer (`valeur` 0), a wrong
               // one (1) or text that is none (2), 2 "Suivant", 3 the series ended
};

struct Action {
  Geste geste;
  int cible = 0;  // index into Glissieres, Cases or Boutons
  int valeur = 0;
  std::string separateur = {};
};

struct Sequence {
  std::string separateurDepart;  // the regional settings' separator at start-up
  std::vector<Action> actions;
};

struct GlissiereTestee {
  const char* nom;
  TScrollBar TForm1::*controle;
  PlageGlissiere plage;
};
inline const std::array<GlissiereTestee, 5> Glissieres{{
    {"ScrollBar1", &TForm1::ScrollBar1, PlageAmplitude},
    {"ScrollBar2", &TForm1::ScrollBar2, PlagePhase},
    {"ScrollBar3", &TForm1::ScrollBar3, PlagePhase},
    {"ScrollBar4", &TForm1::ScrollBar4, PlagePositionT},
    {"ScrollBar8", &TForm1::ScrollBar8, PlagePulsation},
}};
enum IndiceGlissiere { Amplitude1, PhaseV2, PhaseI3, Temps4, Pulsation8 };

struct CaseTestee {
  const char* nom;
  TCheckBox TForm1::*controle;
};
inline const std::array<CaseTestee, 3> Cases{{
    {"CheckBoxCourant", &TForm1::CheckBoxCourant},
    {"CheckBoxPuissance", &TForm1::CheckBoxPuissance},
    {"CheckBoxAuto", &TForm1::CheckBoxAuto},
}};
enum IndiceCase { Courant, Puissance, Auto };

struct BoutonTeste {
  const char* nom;
  TButton TForm1::*controle;
  const char* gestionnaire;
};
inline const std::array<BoutonTeste, 7> Boutons{{
    {"BtnTracer_Axes", &TForm1::BtnTracer_Axes, "BtnTracer_AxesClick"},
    {"Btn_Init", &TForm1::Btn_Init, "Btn_InitClick"},
    {"BtnTracer_Courbes", &TForm1::BtnTracer_Courbes, "BtnTracer_CourbesClick"},
    {"ButtonEnPhase", &TForm1::ButtonEnPhase, "ButtonEnPhaseClick"},
    {"ButtonQuadratureAV", &TForm1::ButtonQuadratureAV, "ButtonQuadratureAVClick"},
    {"ButtonQuadratureAR", &TForm1::ButtonQuadratureAR, "ButtonQuadratureARClick"},
    {"ButtonEnOppo", &TForm1::ButtonEnOppo, "ButtonEnOppoClick"},
}};
enum IndiceBouton { Nettoyage, Initialisation, Tracer, EnPhase, QuadratureAV, QuadratureAR, EnOppo };

// Desktop colour schemes: the headless default, a dark one, and one with black text on white.
inline const std::array<Palette, 3> Themes{{
    Palette{},
    Palette{RGB(0x31, 0x36, 0x3B), RGB(0xEF, 0xF0, 0xF1), RGB(0x23, 0x26, 0x29)},
    Palette{RGB(0xFF, 0xFF, 0xFF), RGB(0x00, 0x00, 0x00), RGB(0xFF, 0xFF, 0xFF)},
}};

// The same seed gives the same sequence on every machine: 1 to `longueurMax` actions.
Sequence TirerSequence(std::uint64_t graine, int longueurMax = 50);
// The same seed gives the same sequence on every machine: 1 to `longueurMax` actions. Without
// `avecCircuit` no circuit action is drawn, and each seed gives the sequence it always gave.
Sequence TirerSequence(std::uint64_t graine, int longueurMax = 50, bool avecCircuit = false);

// The value of R, L or C (`cible` 1 … 3) at `milliemes` thousandths of its range, logarithmically.
double ValeurDuComposant(int cible, int milliemes);
// The coupling the three-phase gesture's `valeur` 1, 2, 3 names.
Couplage CouplageTire(int valeur);

// One action, the way a reader of a failure report wants it ("ScrollBar3 := 630").
std::string Decrire(const Action& action);
std::string Decrire(const Sequence& sequence);  // numbered, one action a line

// Everything but the about box, which needs the platform's help, and the colours, which belong
// to the desktop (see Execution.cpp).
void Appliquer(TForm1& fenetre, const Action& action);
