#pragma once
// Characters that a message must not show as themselves, and those a decimal separator must not
// be: what makes a typed value read otherwise than it looks.

// A control character (C0, DEL or C1).
bool EstUnControle(char32_t c);

// What a quoted word shows by its code point: a control, a space other than the ordinary one
// ("1 k" with a no-break space), a character that shows nothing (a zero-width space, a
// direction mark, a variation selector), a combining mark, or a letter or digit of another script
// or form that looks like a Latin one (the Cyrillic "о", the Greek "Ν", a fullwidth "１").
// The Greek mu and capital omega are not: they are the micro prefix and the ohm as keyboards give
// them.
bool ACiterParSonCode(char32_t c);

// A character that the value reader or a reader of the readouts could take as part of a number:
// a digit of any form, a sign, a space, the exponent's e, a prefix, a unit, or one that shows
// nothing.
bool SeLitDansUnNombre(char32_t c);
