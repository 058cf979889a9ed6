#pragma once
// The actions by name, with the values each one takes, read from text: one grammar for the
// snapshot tool's command line (`--amplitude 230`) and the page's address (`amplitude=230`), and
// one wording for what is refused.
//
//   amplitude V   volts, 0 to 250          phase-v N, phase-i N   hundredths of a radian, −629 to 629
//   time N        0 to 480                 pulsation W            rad/s, 214 to 414
//   current, power, animation   on or off  click NAME             one of the seven button names
//   mean-power    on or off: the display option "Puissances"
//   ticks N       0 to 100000

#include <string>
#include <string_view>
#include <variant>

#include "actions/Action.h"

// Whether `nom` (without dashes) names an action.
bool EstUneAction(std::string_view nom);
// The action names in their order, separated by ", ".
std::string ListeDesActions();
// What the action's value must be, as the messages say it ("a whole number from 0 to 250").
std::string ValeurAttendue(std::string_view nom);

// Reads `texte` as the value of the action `nom`, strictly (the whole text, no exponent, no
// trailing garbage, no overflow). Returns the action, or the one-line reason it is refused, which
// does not name the action: "\"300\" is not a whole number from 0 to 250".
std::variant<Action, std::string> LireAction(std::string_view nom, std::string_view texte);

// A word quoted for a message: control characters are escaped, so the message stays one line.
std::string Citer(std::string_view mot);
