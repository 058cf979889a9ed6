#pragma once
// The steps of the calibres, as every front-end offers them while "Oscilloscope" or "XY
// (Lissajous)" shows them: the desktop's menu "Affichage" > "Calibres", the page's bar, and keys
// on the focused oscillogram (the trace's letter steps its calibre up, with Shift down; A sets
// them all back to automatic). Each row is one command: TForm1::ChangerCalibre(voie, pas), or
// with `tous` every calibre back to automatic.

#include <array>
#include <string_view>

#include "model/Calibres.h"
#include "texts/Textes.h"

struct CommandeCalibre {
  Voie voie;
  int pas;     // +1 a larger calibre (the trace smaller), −1 a smaller one
  bool tous;   // every calibre automatic
  std::string_view (*libelle)();  // the menu item's and the button's name, from the catalogue
  std::string_view (*court)();    // the page's button
  char touche;                    // the key on the focused oscillogram (upper case: with Shift)
};

inline constexpr std::array CommandesCalibres{
    CommandeCalibre{Voie::Tension, 1, false, catalogue::calibres::TensionPlus, catalogue::calibres::CourtTensionPlus, 'v'},
    CommandeCalibre{Voie::Tension, -1, false, catalogue::calibres::TensionMoins, catalogue::calibres::CourtTensionMoins, 'V'},
    CommandeCalibre{Voie::Courant, 1, false, catalogue::calibres::CourantPlus, catalogue::calibres::CourtCourantPlus, 'i'},
    CommandeCalibre{Voie::Courant, -1, false, catalogue::calibres::CourantMoins, catalogue::calibres::CourtCourantMoins, 'I'},
    CommandeCalibre{Voie::Puissance, 1, false, catalogue::calibres::PuissancePlus, catalogue::calibres::CourtPuissancePlus, 'p'},
    CommandeCalibre{Voie::Puissance, -1, false, catalogue::calibres::PuissanceMoins, catalogue::calibres::CourtPuissanceMoins, 'P'},
    CommandeCalibre{Voie::Temps, 1, false, catalogue::calibres::TempsPlus, catalogue::calibres::CourtTempsPlus, 't'},
    CommandeCalibre{Voie::Temps, -1, false, catalogue::calibres::TempsMoins, catalogue::calibres::CourtTempsMoins, 'T'},
    CommandeCalibre{Voie::Tension, 0, true, catalogue::calibres::Automatiques, catalogue::calibres::CourtAutomatiques, 'a'},
};

class TForm1;
// Carries out the command; returns false for a key no row has.
void ExecuterCommandeCalibre(TForm1& fenetre, const CommandeCalibre& c);
bool ToucheCalibre(TForm1& fenetre, char touche);
