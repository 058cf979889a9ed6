#pragma once
// How a refused action is said: in English on the snapshot tool's command line, where scripts and
// the manual read it, and in French in the page, whose language it is. Both quote the word as a
// short excerpt, so a message stays one short line whatever the word holds.

#include <string>
#include <string_view>

#include "actions/ReadAction.h"

enum class Langue { Anglais, Francais };

// What the value must be: "a whole number from 0 to 250", "un nombre entier de 0 à 250".
std::string DireAttendu(const ValeurAttendue& attendu, Langue langue);

// The refusal without the action's name: "\"999\" is not a whole number from 0 to 250",
// "« 999 » n'est pas un nombre entier de 0 à 250".
std::string DireRefus(const RefusAction& refus, Langue langue);

// A word quoted for a message, "…" in English and « … » in French: at most ExtraitMax whole
// characters of it, then "…" when it goes on; control characters are escaped (\x0A, \u0085) and,
// in English, quotes and backslashes too, so the message stays one line. What would not show as
// itself is written by its code as well: a space other than the ordinary one ("1\u00A0k"), a
// zero-width character, a combining mark, a letter of another script that looks Latin
// ("\u043En" for a Cyrillic о); an ordinary space at either end is written "␠" ("230␠").
inline constexpr std::size_t ExtraitMax = 32;
std::string Citer(std::string_view mot, Langue langue = Langue::Anglais);
// A path quoted whole for the snapshot tool's messages, escaped as Citer escapes: a name holding a
// newline or an escape sequence still gives one line, and nothing reaches the terminal as a command.
std::string CiterChemin(std::string_view chemin);

// Whether the text holds a control character (C0, DEL or C1), which no key or value of an address
// may hold.
bool ContientUnControle(std::string_view texte);
