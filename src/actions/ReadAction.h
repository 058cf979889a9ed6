#pragma once
// The actions by name, with the values each one takes, read from text: one grammar for the
// snapshot tool's command line (`--amplitude 230`) and the page's address (`amplitude=230`).
// A refusal comes back as data (the word and what was expected), which each front-end words in
// its own language (Wording.h).
//
//   amplitude V   volts, 0 to 250          phase-v N, phase-i N   hundredths of a radian, −629 to 629
//   time N        0 to 480                 pulsation W            rad/s, 214 to 414
//   current, power, animation   on or off  click NAME             one of the seven button names
//   mean-power    on or off: the display option "Puissances"
//   measure       on or off: the display option "Mesure du déphasage"
//   marker-v N, marker-i N   a marker of the measure moved by hand to column N, 0 to 512
//   oscilloscope, xy   on or off: the display options "Oscilloscope" and "XY (Lissajous)"
//   volts-per-div, amps-per-div, watts-per-div, time-per-div   a calibre of the 1–2–5 series in
//                 V, A, W or s with an SI prefix or none (100, 50m, 20, 2ms), or auto
//   ticks N       0 to 100000
//   circuit off|serie|parallele            components rlc, rl, c, …   the circuit R, L, C
//   resistance R, inductance L, capacitance C, coil-resistance r   a value as LireValeurSI reads
//                 it: 1k, 4.7, 2,2u, 1kΩ, 4.7e-6, 10 000 (r from 0)
//   voltage U, frequency F, phase-v-degrees P, phase-i-degrees P   values typed in, moved onto
//                 the sliders' nearest positions (ValeursSaisies.h): 230, 230 V, 50 Hz, -30°, 0.52rad
//   mains 230-50|120-60   the mains' amplitude and pulsation at once
//   exercise KIND|next|off   an exercise series of a kind (Exercices.h), its next exercise, its end
//   count N       the series' length, 1 to 50    seed N   its seed, 0 to 2^53 − 1
//   answer TEXT   the pupil's answer to the exercise shown
//   three-phase off|etoile|etoile-neutre|triangle   the mode "Triphasé" and its coupling
//   balanced, line-voltages   on or off: the same load on the three phases, u12, u23, u31 shown
//   resistance-1 … capacitance-3, components-1 … components-3   one phase's load, as the circuit's
//   target-power-factor K   0.80 to 1.00, the compensation's target; capacitance target: the
//                 compensation's button, the capacitor that target needs

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "actions/Action.h"

// The values a student types in as read off a socket or a lab sheet (ValeursSaisies.h).
enum class GrandeurSaisie { Tension, Frequence, Phase };

// What a value must be.
struct ValeurAttendue {
  enum class Genre { Entier, OnOff, NomDeBouton, UnCaractere, ModeCircuit, ValeurComposant, Composants, ValeurSaisie,
                     Secteur, FacteurPuissance, Calibre, TypeExercice, Graine, Reponse, CouplageTriphase };
  Genre genre;
  int min = 0, max = 0;                // for Entier
  Composant composant = Composant::R;  // for ValeurComposant: within its range, with an SI prefix
  std::string separateur = {};         // for ValeurComposant and ValeurSaisie: the window's, which the example uses
  GrandeurSaisie grandeur = GrandeurSaisie::Tension;  // for ValeurSaisie
  Voie voie = Voie::Tension;           // for Calibre
};

// The longest word (a name, a value, a field's text) read from outside, in bytes: far beyond any
// value, and small enough that a front-end can hand it on without risk (the page copies each word
// onto its module's stack).
inline constexpr std::size_t LongueurMotMax = 65536;

// A word refused, and why: the action's name is unknown, or its value is not what it takes, or
// it is a value typed in that is read but lies outside its range, or the word is longer than
// LongueurMotMax.
struct RefusAction {
  enum class Motif { ActionInconnue, ValeurRefusee, HorsPlage, TropLong };
  Motif motif;
  std::string mot;         // the name or the value, whole: the wording quotes an excerpt of it
  ValeurAttendue attendu;  // for ValeurRefusee and HorsPlage
};

// Whether `nom` (without dashes) names an action.
bool EstUneAction(std::string_view nom);
// The action names in their order, separated by ", ".
std::string ListeDesActions();
// The same names, one by one.
std::vector<std::string_view> NomsDesActions();
// The names `click` takes, in their order, separated by ", ".
std::string ListeDesBoutons();
// What the action's value must be; nullopt for a name that is not an action.
std::optional<ValeurAttendue> AttenduPour(std::string_view nom);

// Reads `texte` as the value of the action `nom`, strictly (the whole text, no trailing garbage,
// no overflow; a whole number takes a leading + and no exponent). A component's value takes the
// window's `separateur` besides a point and a comma, when it is known.
std::variant<Action, RefusAction> LireAction(std::string_view nom, std::string_view texte,
                                             std::string_view separateur = {});

// A component's value as a field of the circuit's panel, the address and the tool take it: a
// point, a comma or `separateur` (the window's), an SI prefix or none, an exponent, its unit,
// within the component's range. The one reader of a component's value.
// The compensation's target power factor, 0.80 to 1.00, as its field and `target-power-factor` take it.
std::variant<double, RefusAction> LireFacteurCible(std::string_view texte, std::string_view separateur);
std::variant<double, RefusAction> LireValeurComposant(Composant composant, std::string_view texte,
                                                      std::string_view separateur);

// The decimal separator, which is not an action but is read the same way on both front-ends:
// exactly one well-formed UTF-8 character that cannot be read as part of a number (no digit,
// sign, space, e, prefix or unit, nothing that shows as nothing).
std::optional<RefusAction> LireSeparateur(std::string_view texte);

// The action under its name with its value as text: what LireAction reads back into the same
// action.
std::pair<std::string_view, std::string> EcrireAction(const Action& action);
