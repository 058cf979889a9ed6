#pragma once
// What each paint box shows, in words, for screen readers: the layout's rows give each box its
// own (TPaintBox::Description), so a box is described by what it is. Each reads the window as it
// is at the moment it is asked.

#include <string>

class TForm1;

// The curves, and the phase measure's reading while its markers are shown.
std::string DescriptionDeLOscillogramme(const TForm1& fenetre);
// The phasors, ending with what the mode adds (the circuit its readouts).
std::string DescriptionDuDiagramme(const TForm1& fenetre);
std::string DescriptionDeLEchelle(const TForm1& fenetre);
