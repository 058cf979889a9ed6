#pragma once
// The mains' presets for the random runs, whose own Action would clash with the actions layer's:
// this header keeps that layer out of their files.

#include "window/TForm1.h"

int NombreDeSecteurs();
const char* NomDuSecteurTeste(int index);
// The amplitude's and the pulsation's positions the preset gives.
int AmplitudeDuSecteur(int index);
int PulsationDuSecteur(int index);
// Through the actions layer, as the menu, the page's form and the tool's --mains apply it.
void AppliquerSecteur(TForm1& fenetre, int index);
