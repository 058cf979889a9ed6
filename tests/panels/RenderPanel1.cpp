// Writes the Panel1 picture of one state to a PNG, drawn as a full redraw draws it (and, with
// "curseur", followed by the time-cursor overlay as the time slider's handler draws it).
//
//   panel1_png OUT.png [Amplitude=N] [PhaseV=N] [PhaseI=N] [PositionT=N] [Pulsation=N]
//              [courant] [puissance] [curseur]
//
// Unset values keep their start values. A test-side helper, not part of the program.

#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

#include "controls/SurfaceDessin.h"
#include "export/PanelPicture.h"
#include "export/Png.h"
#include "model/SampleTables.h"
#include "panels/Oscillogram.h"
#include "panels/Phasors.h"
#include "panels/Scale.h"

namespace {

struct Demande {
  EtatSignal etat;
  bool courant = false, puissance = false, curseur = false;
};

// The whole text must be a number within the range, bounds included: "12x" fails on the end
// pointer, an empty or overflowing text on the error code. An out-of-range number is still stored
// in valeur, so use it only when the result is true.
bool lireEntier(std::string_view texte, PlageGlissiere plage, int& valeur) {
  const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
  return erreur == std::errc{} && fin == texte.data() + texte.size() && valeur >= plage.Min && valeur <= plage.Max;
}

// Returns an empty string, or what is wrong with the argument.
std::string lireArgument(std::string_view arg, Demande& d) {
  // The comma sets the flag and then returns the empty string that means success. The match is
  // exact, so "courant=1" ends as an unknown argument.
  if (arg == "courant") return d.courant = true, "";
  if (arg == "puissance") return d.puissance = true, "";
  if (arg == "curseur") return d.curseur = true, "";

  const auto egal = arg.find('=');
  // Without "=", egal is npos and nom is the whole argument, so a bare "PhaseV" still finds its
  // field and gets the message with the range.
  const std::string_view nom = arg.substr(0, egal);
  const std::string_view texte = egal == std::string_view::npos ? "" : arg.substr(egal + 1);
  struct Champ {
    std::string_view nom;
    PlageGlissiere plage;
  };
  const Champ champs[] = {{"Amplitude", PlageAmplitude},
                          {"PhaseV", PlagePhase},
                          {"PhaseI", PlagePhase},
                          {"PositionT", PlagePositionT},
                          {"Pulsation", PlagePulsation}};
  for (const Champ& c : champs) {
    if (nom != c.nom) continue;
    int v = 0;
    if (egal == std::string_view::npos || !lireEntier(texte, c.plage, v))
      return std::string(nom) + " takes a whole number from " + std::to_string(c.plage.Min) + " to " +
             std::to_string(c.plage.Max);
    // The state changes only once the value is accepted; if a name is repeated, the last value
    // wins.
    if (nom == "Amplitude") d.etat.Amplitude = v;
    if (nom == "PhaseV") d.etat.PhaseV = v;
    if (nom == "PhaseI") d.etat.PhaseI = v;
    if (nom == "PositionT") d.etat.PositionT = v;
    if (nom == "Pulsation") d.etat.Pulsation = v;
    return "";
  }
  return "unknown argument \"" + std::string(arg) + "\"";
}

// CercleEtVecteur stores the phasor tips in the state and the cursor overlay reads them for its
// projections, so the overlay comes last and d cannot be const. CalculerTables likewise has to run
// before TraceEcran.
void dessiner(Demande& d, SurfaceDessin& pb1, SurfaceDessin& pb2, SurfaceDessin& pb3) {
  InitPaintBox3(pb3.Canvas);
  InitPaintBox2(pb2.Canvas);
  InitPaintBox1(pb1.Canvas);
  CalculerTables(d.etat);
  TraceEcran(pb1.Canvas, d.etat, d.courant, d.puissance);
  CercleEtVecteur(pb2.Canvas, d.etat, d.courant);
  if (d.curseur) TraceCurseurTemps(pb1.Canvas, d.etat, static_cast<int>(d.etat.PositionT), d.courant);
}

}  // namespace

int main(int argc, char** argv) {
  // Exit code 2 means a bad command line, 1 a picture that could not be written, 0 success.
  if (argc < 2) {
    std::fprintf(stderr,
                 "usage: panel1_png OUT.png [Amplitude=N] [PhaseV=N] [PhaseI=N] [PositionT=N] "
                 "[Pulsation=N] [courant] [puissance] [curseur]\n");
    return 2;
  }
  Demande d;
  // Set before the arguments are read, so that these can override them.
  d.etat.Amplitude = PlageAmplitude.Depart;
  d.etat.Pulsation = PlagePulsation.Depart;
  for (int i = 2; i < argc; ++i) {
    if (const std::string erreur = lireArgument(argv[i], d); !erreur.empty()) {
      std::fprintf(stderr, "panel1_png: %s\n", erreur.c_str());
      return 2;
    }
  }

  const Palette palette;
  SurfaceDessin pb1(530, 501, palette), pb2(500, 501, palette), pb3(33, 506, palette);
  dessiner(d, pb1, pb2, pb3);
  Raster panel(Panel1Largeur, Panel1Hauteur);
  // The rasters go in as phasors, scale, oscillogram, not in the order of their numbers; all share
  // one type, so the compiler would not notice a swap.
  ComposerPanel1(panel, pb2.raster(), pb3.raster(), pb1.raster(), palette);

  if (const std::string erreur = EcrirePng(argv[1], panel); !erreur.empty()) {
    std::fprintf(stderr, "panel1_png: %s\n", erreur.c_str());
    return 1;
  }
  return 0;
}
