#include "window/CalquesFenetre.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "canvas/Shapes.h"
#include "model/CircuitReadouts.h"
#include "model/SampleTables.h"
#include "panels/Oscillogram.h"
#include "panels/Phasors.h"
#include "panels/Scale.h"
#include "window/Calque.h"
#include "window/TForm1.h"

namespace {

// The keys: everything a layer's drawing reads, compared as a whole. The erase of each panel
// covers its whole raster and every drawing sets the pen before its first line, so neither the
// raster's earlier content nor the pen and position before the drawing are inputs. An option that
// draws on a panel (mean power, phase measure, high contrast palette, circuit) adds what it reads
// to the key of each layer it draws on, one line per input; drawing on top of the curves instead
// (as the phasors and the overlay do) needs no key.

struct CleEchelle {
  Palette palette;
  TColor brosse, police;  // the labels keep the font colour the paint box gives
  bool operator==(const CleEchelle&) const = default;
};

// InitPaintBox2 alone: with the circuit on, its legends end with the diagram's factors (its one
// scale for v, k times it for i; 1 writes none).
struct CleLegendesPhaseurs {
  Palette palette;
  TColor brosse;
  double facteurV, facteurI;
  bool operator==(const CleLegendesPhaseurs&) const = default;
};

// The circles in whole pixels, from the amplitude and "courant i(t)", or with the circuit on from
// its diagram (i's only while i is drawn: its box checked and its current finite). v's circle
// has a layer of its own, so that a new current draws i's circle alone over it.
struct CleCercleV {
  CleLegendesPhaseurs legendes;
  std::array<std::int32_t, 4> v;
  bool operator==(const CleCercleV&) const = default;
};

struct CleFondPhaseurs {
  CleCercleV cercleV;
  bool courant;
  std::array<std::int32_t, 4> i;
  bool operator==(const CleFondPhaseurs&) const = default;
};

struct CleFondOscillogramme {
  Palette palette;
  TColor brosse;
  double facteurI;  // the circuit's k, written " ÷ k" after the current's and the power's legends
  bool operator==(const CleFondOscillogramme&) const = default;
};

// With the circuit on, what its current changes on the curves: the height the tables give the
// current's curve, and the current, phase shift and factor the powers are computed from. The
// circuit's state itself (mode, wiring, components, values) is kept too, so that no change of it
// can keep a picture by a coincidence of the values it gives.
struct CleCircuitCourbes {
  EtatCircuit etat;
  Etendu hauteurCourant;
  double courant, facteur, phiDegres;
  bool courtCircuit;
  bool operator==(const CleCircuitCourbes&) const = default;
};

// The tables are a function of Amplitude, PhaseV, PhaseI and Pulsation alone (and, with the
// circuit on, of the current's height), and CalculerTables fills them in this same redraw, before
// the curves would be drawn. The options "Puissances" and "Mesure du déphasage" add lines and
// texts computed from the same state and, for the measure, from where its markers stand, written
// with the decimal separator. `courant` is whether i's curve is drawn: its box is checked and, with
// the circuit on, its current finite.
struct CleCourbes {
  CleFondOscillogramme fond;
  std::int32_t amplitude;
  double phaseV, phaseI, pulsation;
  bool courant, puissance;
  OptionsAffichage options;
  std::string separateur;  // empty while no option writes a number
  int colonneV;            // the phase measure's markers, while they are shown
  std::optional<int> colonneI;
  std::optional<CleCircuitCourbes> circuit;  // while it is on
  bool operator==(const CleCourbes&) const = default;
};

// `recouvert`: what the caller paints over next, every pixel, whichever way the layer came.
template <class Cle, class Dessin>
void poserOuDessiner(Calque<Cle>& calque, TCanvas& canvas, const Cle& cle, Dessin dessiner,
                     const Zone& recouvert = {}) {
  if (calque.Tient(cle)) {
    calque.Poser(canvas, recouvert);
    return;
  }
  dessiner();
  calque.Dessinee(canvas, cle);
}

// The middle of a circle's box, which its fill paints whatever lay there.
Zone milieuDe(const TCanvas& canvas, const std::array<std::int32_t, 4>& b) {
  return RecouvertParEllipse(canvas.raster(), std::min(b[0], b[2]), std::min(b[1], b[3]), std::max(b[0], b[2]),
                             std::max(b[1], b[3]));
}

}  // namespace

struct CalquesFenetre::Calques {
  explicit Calques(TForm1& f)
      : echelle(f.PaintBox3.Boite.Width(), f.PaintBox3.Boite.Height()),
        legendesPhaseurs(f.PaintBox2.Boite.Width(), f.PaintBox2.Boite.Height()),
        cercleV(f.PaintBox2.Boite.Width(), f.PaintBox2.Boite.Height()),
        fondPhaseurs(f.PaintBox2.Boite.Width(), f.PaintBox2.Boite.Height()),
        fondOscillogramme(f.PaintBox1.Boite.Width(), f.PaintBox1.Boite.Height()),
        courbes(f.PaintBox1.Boite.Width(), f.PaintBox1.Boite.Height()) {}
  Calque<CleEchelle> echelle;
  Calque<CleLegendesPhaseurs> legendesPhaseurs;
  Calque<CleCercleV> cercleV;
  Calque<CleFondPhaseurs> fondPhaseurs;
  Calque<CleFondOscillogramme> fondOscillogramme;
  Calque<CleCourbes> courbes;
};

CalquesFenetre::CalquesFenetre() = default;
CalquesFenetre::~CalquesFenetre() = default;

void CalquesFenetre::RedessinComplet(TForm1& f) {
  if (!calques_) calques_ = std::make_unique<Calques>(f);
  Calques& c = *calques_;
  EtatSignal& etat = f.Etat;
  const bool courant = f.CheckBoxCourant.Checked(), puissance = f.CheckBoxPuissance.Checked();

  // As the from-scratch redraw, which follows the circuit before each of its two halves.
  f.SuivreCircuit();
  const bool circuit = f.circuit_.Actif;
  std::optional<DiagrammeCircuit> diagramme;
  if (circuit) diagramme = f.DiagrammeAffiche();

  TCanvas& echelle = f.PaintBox3.Canvas();
  poserOuDessiner(c.echelle, echelle, {echelle.palette(), echelle.Brush.Color, echelle.Font.Color},
                  [&] { ::InitPaintBox3(echelle); });
  f.PaintBox3.SignalerDessin();

  // Only what changed is drawn over the layer below it (the circles over the legends, i's circle
  // over v's), which goes back by the zones painted over it since.
  TCanvas& phaseurs = f.PaintBox2.Canvas();
  const CleLegendesPhaseurs cleLegendes{phaseurs.palette(), phaseurs.Brush.Color, diagramme ? diagramme->facteurV : 1,
                                        diagramme ? diagramme->facteurI : 1};
  const CerclesPhaseurs cercles = diagramme ? CerclesDuDiagramme(*diagramme) : CerclesDe(etat, courant);
  const CleCercleV cleCercleV{cleLegendes, cercles.v};
  const CleFondPhaseurs cleFondPhaseurs{cleCercleV, cercles.courant, cercles.i};
  if (c.fondPhaseurs.Tient(cleFondPhaseurs)) {
    c.fondPhaseurs.Poser(phaseurs);
  } else {
    if (c.cercleV.Tient(cleCercleV)) {
      // i's circle, drawn next, paints the middle of its area whatever lay there.
      c.cercleV.Poser(phaseurs, cercles.courant ? milieuDe(phaseurs, cercles.i) : Zone{});
    } else {
      // Likewise v's circle over the legends.
      poserOuDessiner(
          c.legendesPhaseurs, phaseurs, cleLegendes,
          [&] {
            if (diagramme)
              ::InitPaintBox2Circuit(phaseurs, *diagramme, f.SeparateurDecimal());
            else
              ::InitPaintBox2(phaseurs);
          },
          milieuDe(phaseurs, cercles.v));
      ::TracerCercleV(phaseurs, cercles);
      c.cercleV.Dessinee(phaseurs, cleCercleV, &c.legendesPhaseurs);
    }
    ::TracerCercleIEtAxes(phaseurs, cercles);
    c.fondPhaseurs.Dessinee(phaseurs, cleFondPhaseurs, &c.cercleV);
  }
  f.PaintBox2.SignalerDessin();

  TCanvas& oscillogramme = f.PaintBox1.Canvas();
  const CleFondOscillogramme cleFond{oscillogramme.palette(), oscillogramme.Brush.Color, f.FacteurCourant()};
  const OptionsAffichage& options = f.Options();
  if (options.Mesure) f.NoterMesureTracee();  // before reading where the markers stand
  const MesureDephasage mesure = options.Mesure ? f.Mesure() : MesureDephasage{};
  const bool texteChiffre = options.Puissances || options.Mesure;
  CleCourbes cleCourbes{.fond = cleFond,
                        .amplitude = etat.Amplitude,
                        .phaseV = etat.PhaseV,
                        .phaseI = etat.PhaseI,
                        .pulsation = etat.Pulsation,
                        .courant = f.CourantTrace(),
                        .puissance = puissance,
                        .options = options,
                        .separateur = texteChiffre ? f.SeparateurDecimal() : std::string(),
                        .colonneV = mesure.colonneV,
                        .colonneI = mesure.colonneI,
                        .circuit = std::nullopt};
  if (circuit) {
    const GrandeursCircuit& g = f.grandeurs_;
    cleCourbes.circuit =
        CleCircuitCourbes{f.circuit_, f.HauteurCourantCircuit(), g.I, g.K, g.PhiDegres, g.CourtCircuit};
  }
  const bool courbesGardees = c.courbes.Tient(cleCourbes);
  if (courbesGardees)
    c.courbes.Poser(oscillogramme);
  else
    poserOuDessiner(c.fondOscillogramme, oscillogramme, cleFond,
                    [&] { ::InitPaintBox1(oscillogramme, TexteFacteur(cleFond.facteurI, f.SeparateurDecimal())); });
  f.PaintBox1.SignalerDessin();

  f.SuivreCircuit();
  f.CalculerTablesAffichees();
  if (!courbesGardees) {
    f.DessinerTraceEcran();
    c.courbes.Dessinee(oscillogramme, cleCourbes, &c.fondOscillogramme);
  }
  f.PaintBox1.SignalerDessin();

  if (diagramme)
    ::TracerPhaseursCircuit(phaseurs, etat, *diagramme);
  else
    ::TracerPhaseurs(phaseurs, etat, courant);
  f.PaintBox2.SignalerDessin();
}
