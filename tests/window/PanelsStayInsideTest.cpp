// Over random settings of every mode and option (the calibrated screen and its calibres too, the
// three-phase mode in each coupling): every
// curve, line, marker and text each panel draws stays inside it, and no text of ours overlaps
// another text; likewise the resonance curve's drawing area in the circuit's panel.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cmath>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "WindowFixture.h"
#include "actions/ApplyAction.h"
#include "actions/LigneCourbeResonance.h"
#include "controls/SurfaceDessin.h"
#include "canvas/TraceDessin.h"
#include "model/EtatCircuit.h"

namespace {

// What the original draws as it always has, and which is not ours to move: its own texts against
// one another in the original's mode (a name over "90°" at small amplitudes); its backgrounds,
// whose scale marks and legend marks run past the edges on purpose (only their texts are
// checked, against the others); and its 3-pixel pen centred on the edge rows at full amplitude
// (v reaches rows −1 and 501 at 250 V).
bool texteDeLOriginal(const TraceDessin& t) { return !t.sansFond; }
// In the original's mode, what the options add to the oscillogram: thin lines (their markers, the
// mean line; the cursor and the projections, which stay inside anyway) and texts without a box.
bool deLOption(const TraceDessin& t, std::size_t panneau) {
  if (panneau != 0) return false;
  return t.sorte == TraceDessin::Sorte::Texte ? t.sansFond : t.sorte == TraceDessin::Sorte::Trait && t.plume == 1;
}

struct Reglage {
  std::vector<Action> actions;
  std::string texte;
};

// The mode "Triphasé" one time in three, from a generator of its own (the other draws stay those
// made before the mode existed): any coupling, balanced or not, the line voltages or not, and
// each phase's components and values over their ranges.
void tirerTriphase(std::mt19937& alea, Reglage& r, std::ostringstream& o) {
  auto entre = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(alea); };
  auto pile = [&] { return entre(0, 1) == 1; };
  if (entre(0, 2) != 0) {
    r.actions.push_back(ChoisirTriphase{std::nullopt});
    return;
  }
  const Couplage couplage = static_cast<Couplage>(entre(0, 2));
  const bool equilibre = pile(), composees = pile();
  o << ", three-phase " << NomCouplage(couplage) << (equilibre ? " balanced" : " unbalanced")
    << (composees ? " u" : " v");
  const PlageComposant plages[3] = {PlageResistance, PlageInductance, PlageCapacite};
  for (int phase = 0; phase < 3; ++phase) {
    bool avec[3] = {pile(), pile(), pile()};
    if (!avec[0] && !avec[1] && !avec[2]) avec[entre(0, 2)] = true;
    r.actions.push_back(ChoisirComposantsPhase{phase, avec[0], avec[1], avec[2]});
    for (int k = 0; k < 3; ++k) {
      const double t = std::uniform_real_distribution<double>(0, 1)(alea);
      const double v = plages[k].Min * std::pow(plages[k].Max / plages[k].Min, t);
      r.actions.push_back(ReglerComposantPhase{phase, static_cast<Composant>(k), v});
      o << " " << "RLC"[k] << phase + 1 << (avec[k] ? "=" : "(off)=") << v;
    }
  }
  r.actions.push_back(ChoisirEquilibre{equilibre});
  r.actions.push_back(ChoisirComposees{composees});
  r.actions.push_back(ChoisirTriphase{couplage});
}

Reglage tirer(std::mt19937& alea, std::mt19937& aleaTriphase) {
  auto entre = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(alea); };
  auto pile = [&] { return entre(0, 1) == 1; };
  Reglage r;
  std::ostringstream o;
  const ModeCircuit mode = static_cast<ModeCircuit>(entre(0, 2));
  r.actions.push_back(ChoisirCircuit{mode});
  o << NomMode(mode);
  if (mode != ModeCircuit::Eteint) {
    bool avec[3] = {pile(), pile(), pile()};
    if (!avec[0] && !avec[1] && !avec[2]) avec[entre(0, 2)] = true;
    r.actions.push_back(ChoisirComposants{avec[0], avec[1], avec[2]});
    const PlageComposant plages[3] = {PlageResistance, PlageInductance, PlageCapacite};
    for (int k = 0; k < 3; ++k) {
      const double t = std::uniform_real_distribution<double>(0, 1)(alea);
      const double v = plages[k].Min * std::pow(plages[k].Max / plages[k].Min, t);
      r.actions.push_back(ReglerComposant{static_cast<Composant>(k), v});
      o << " " << "RLC"[k] << (avec[k] ? "=" : "(off)=") << v;
    }
    // The coil's resistance: 0 (ideal) one time in three, else over its range.
    const double rBobine = entre(0, 2) == 0 ? 0 : std::uniform_real_distribution<double>(0, 1000)(alea);
    r.actions.push_back(ReglerComposant{Composant::RBobine, rBobine});
    o << " r=" << rBobine;
  }
  tirerTriphase(aleaTriphase, r, o);
  const int amplitude = entre(0, 250), phaseV = entre(-629, 629), phaseI = entre(-629, 629), temps = entre(0, 480),
            pulsation = entre(214, 414);
  r.actions.push_back(PositionnerGlissiere{Glissiere::ScrollBar1, -amplitude});
  r.actions.push_back(PositionnerGlissiere{Glissiere::ScrollBar2, phaseV});
  r.actions.push_back(PositionnerGlissiere{Glissiere::ScrollBar3, phaseI});
  r.actions.push_back(PositionnerGlissiere{Glissiere::ScrollBar8, pulsation});
  const bool courant = pile(), puissance = pile(), puissances = pile(), mesure = pile();
  // The calibrated screen a third of the time, its figure XY a third; the calibres chosen or not.
  const int ecran = entre(0, 2);
  r.actions.push_back(ChoisirOption{OptionAffichage::Oscilloscope, ecran == 1});
  r.actions.push_back(ChoisirOption{OptionAffichage::XY, ecran == 2});
  std::string calibres;
  for (const Voie voie : {Voie::Tension, Voie::Courant, Voie::Puissance, Voie::Temps}) {
    const PlageCalibres p = PlageDe(voie);
    const int n = entre(p.min, p.max + 1);
    r.actions.push_back(ChoisirCalibre{voie, n > p.max ? std::nullopt : std::optional<int>(n)});
    calibres += " " + (n > p.max ? std::string("auto") : TexteCalibre(voie, n, "."));
  }
  r.actions.push_back(Cocher{Case::Courant, courant});
  r.actions.push_back(Cocher{Case::Puissance, puissance});
  r.actions.push_back(ChoisirOption{OptionAffichage::Puissances, puissances});
  r.actions.push_back(ChoisirOption{OptionAffichage::Mesure, mesure});
  r.actions.push_back(PositionnerGlissiere{Glissiere::ScrollBar4, temps});
  const bool courbe = pile();
  r.actions.push_back(ChoisirOption{OptionAffichage::CourbeResonance, courbe});
  o << ", amplitude " << amplitude << ", phases " << phaseV << " " << phaseI << ", ω " << pulsation << ", t " << temps
    << ", courant " << courant << ", p " << puissance << ", Puissances " << puissances << ", Mesure " << mesure
    << (ecran == 1 ? ", Oscilloscope" : ecran == 2 ? ", XY" : "") << ", calibres" << calibres
    << (courbe ? ", Courbe de résonance" : "");
  r.texte = o.str();
  return r;
}

struct Panneau {
  const char* nom;
  TPaintBox TForm1::*boite;
};
constexpr Panneau Panneaux[] = {{"PaintBox1", &TForm1::PaintBox1}, {"PaintBox2", &TForm1::PaintBox2},
                                {"PaintBox3", &TForm1::PaintBox3}};

std::string decrire(const TraceDessin& t) {
  std::ostringstream o;
  static const char* sortes[] = {"line", "rectangle", "ellipse", "text"};
  o << sortes[static_cast<int>(t.sorte)] << (t.texte.empty() ? "" : " \"" + t.texte + "\"") << " [" << t.x0 << ", "
    << t.x1 << ") × [" << t.y0 << ", " << t.y1 << "), colour " << std::hex << t.couleur << std::dec << ", pen "
    << t.plume;
  return o.str();
}

// A text that a rectangle painted later covers whole is not seen (the three-phase mode's legends
// erase the original's before they are written).
void oterCouverts(std::vector<const TraceDessin*>& textes, const TraceDessin& r) {
  std::erase_if(textes, [&r](const TraceDessin* t) {
    return t->x0 >= r.x0 && t->x1 <= r.x1 && t->y0 >= r.y0 && t->y1 <= r.y1;
  });
}

bool chevauchent(const TraceDessin& a, const TraceDessin& b) {
  return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

// A wide pen centred on an edge row or column (the three-phase voltages' 2 pixels, the original's
// 3) reaches one pixel past it.
bool dansLePanneau(const TraceDessin& t, int largeur, int hauteur) {
  const int marge = t.sorte == TraceDessin::Sorte::Trait && t.plume >= 2 ? 1 : 0;
  return t.x0 >= -marge && t.y0 >= -marge && t.x1 <= largeur + marge && t.y1 <= hauteur + marge;
}

// The resonance curve's area, drawn alone: what leaves it and the texts over one another.
int verifierCourbe(const TForm1& f, const std::string& reglage) {
  const Palette palette{};  // the canvas keeps a reference to it: it must outlive the surface
  SurfaceDessin surface(LargeurCourbeResonance, HauteurCourbeResonance, palette);
  JournalDessin journal;
  surface.Canvas.Journal = &journal;
  TracerCourbeResonance(surface.Canvas, EntreesDeLaCourbe(f));
  int echecs = 0;
  std::vector<const TraceDessin*> textes;
  for (const TraceDessin& t : journal.traces) {
    if (!dansLePanneau(t, surface.Width(), surface.Height())) {
      ADD_FAILURE() << "CourbeResonance: " << decrire(t) << " leaves the area, " << reglage;
      ++echecs;
    }
    if (t.sorte == TraceDessin::Sorte::Texte) textes.push_back(&t);
  }
  for (std::size_t a = 0; a < textes.size(); ++a)
    for (std::size_t b = a + 1; b < textes.size(); ++b)
      if (chevauchent(*textes[a], *textes[b])) {
        ADD_FAILURE() << "CourbeResonance: " << decrire(*textes[a]) << " overlaps " << decrire(*textes[b]) << ", "
                      << reglage;
        ++echecs;
      }
  return echecs;
}

class PanneauxTest : public FenetreTest {};

}  // namespace

TEST_F(PanneauxTest, EveryDrawingStaysInsideItsPanelAndNoTextOfOursOverlapsAnother) {
  Demarrer();
  f.ReutiliserCalques = false;
  // A fixed seed, or DEPHASAGE_RANDOM_SEED's, as the other random runs.
  const char* graine = std::getenv("DEPHASAGE_RANDOM_SEED");
  const unsigned germe = graine ? static_cast<unsigned>(std::strtoul(graine, nullptr, 10)) : 20261230u;
  std::mt19937 alea(germe), aleaTriphase(germe + 1);
  int echecs = 0;
  for (int n = 0; n < 600 && echecs < 5; ++n) {
    const Reglage r = tirer(alea, aleaTriphase);
    for (const Action& a : r.actions) AppliquerAction(f, a);
    const bool circuit = f.Vue().circuit;
    const bool ecran = f.CalibresMontres();  // the oscillogram's drawings are all ours then
    // The backgrounds, then what is drawn over them, as the full redraw does.
    std::vector<JournalDessin> fonds(3), journaux(3);
    for (std::size_t k = 0; k < 3; ++k) (f.*Panneaux[k].boite).Canvas().Journal = &fonds[k];
    f.BtnTracer_AxesClick();
    for (std::size_t k = 0; k < 3; ++k) (f.*Panneaux[k].boite).Canvas().Journal = &journaux[k];
    f.BtnTracer_CourbesClick();
    f.TraceCurseurTemps();
    for (std::size_t k = 0; k < 3; ++k) (f.*Panneaux[k].boite).Canvas().Journal = nullptr;

    if (CourbeResonanceMontree(f)) echecs += verifierCourbe(f, r.texte);
    for (std::size_t k = 0; k < 3; ++k) {
      const TPaintBox& boite = f.*Panneaux[k].boite;
      const int largeur = boite.Boite.Canvas.raster().Width(), hauteur = boite.Boite.Canvas.raster().Height();
      std::vector<const TraceDessin*> textes;
      for (const TraceDessin& t : fonds[k].traces) {
        if (t.sorte == TraceDessin::Sorte::Rectangle) oterCouverts(textes, t);
        if (t.sorte == TraceDessin::Sorte::Texte) textes.push_back(&t);
      }
      for (const TraceDessin& t : journaux[k].traces) {
        if (!dansLePanneau(t, largeur, hauteur) && (circuit || (ecran && k == 0) || deLOption(t, k))) {
          ADD_FAILURE() << Panneaux[k].nom << ": " << decrire(t) << " leaves the panel, " << r.texte;
          ++echecs;
        }
        if (t.sorte == TraceDessin::Sorte::Rectangle) oterCouverts(textes, t);
        if (t.sorte == TraceDessin::Sorte::Texte) textes.push_back(&t);
      }
      for (std::size_t a = 0; a < textes.size(); ++a)
        for (std::size_t b = a + 1; b < textes.size(); ++b) {
          if (!circuit && !(ecran && k == 0) && texteDeLOriginal(*textes[a]) && texteDeLOriginal(*textes[b])) continue;
          if (textes[a]->texte == textes[b]->texte && textes[a]->x0 == textes[b]->x0 && textes[a]->y0 == textes[b]->y0)
            continue;  // the same text written again where it stands
          if (chevauchent(*textes[a], *textes[b])) {
            ADD_FAILURE() << Panneaux[k].nom << ": " << decrire(*textes[a]) << " overlaps " << decrire(*textes[b])
                          << ", " << r.texte;
            ++echecs;
          }
        }
    }
  }
}
