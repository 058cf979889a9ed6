#pragma once
// What the options "Oscilloscope" and "XY (Lissajous)" add to the oscillogram's description, for
// screen readers, in the window's decimal separator: the calibres, then the peak values or the
// ellipse method's reading; empty while neither is on.

#include <string>

class TForm1;

// The calibres alone, which an announcement says after a change of one of them.
std::string PhraseCalibres(const TForm1& fenetre);
// The calibres and the values the screen reads.
std::string PhraseEcran(const TForm1& fenetre);
