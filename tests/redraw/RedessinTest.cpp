// The redraw's keys, layer by layer: a change of any input of a layer's struct draws that layer
// again (and what is drawn over it), the same inputs put every layer back, and either way the
// panels hold what drawing everything from scratch gives. The random runs check the same on whole
// windows, with a twin that draws from scratch on a sample of their sequences.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

#include "controls/Controls.h"
#include "model/MesureDephasage.h"
#include "model/Puissances.h"
#include "panels/CircuitChain.h"
#include "redraw/Redessin.h"
#include "window/Disposition.h"

// Failures name what a step's run did.
void PrintTo(SortEtape s, std::ostream* os) {
  constexpr const char* noms[] = {"left out", "drawn", "put back", "under one put back"};
  *os << noms[static_cast<int>(s)];
}

namespace {

struct Panneaux {
  Palette palette;
  TPaintBox oscillogramme{CadrePaintBox1.Width, CadrePaintBox1.Height, palette};
  TPaintBox phaseurs{CadrePaintBox2.Width, CadrePaintBox2.Height, palette};
  TPaintBox echelle{CadrePaintBox3.Width, CadrePaintBox3.Height, palette};
  EtatSignal etat;
  Redessin redessin;

  Panneaux() {
    etat.Amplitude = -120;
    etat.PhaseV = 40;
    etat.PhaseI = -100;
    etat.Pulsation = 314;
    etat.PositionT = 33;
  }
  void Dessiner(const EntreesRedessin& e, bool garder) {
    redessin.Dessiner({oscillogramme, phaseurs, echelle}, e, etat, EtapesRedessin::Toutes, garder);
  }
  bool MemesPixels(const Panneaux& autre) const {
    const auto memes = [](const TPaintBox& a, const TPaintBox& b) {
      const Raster &ra = a.Boite.raster(), &rb = b.Boite.raster();
      return std::equal(ra.data(), ra.data() + std::size_t(ra.Width()) * std::size_t(ra.Height()), rb.data());
    };
    return memes(oscillogramme, autre.oscillogramme) && memes(phaseurs, autre.phaseurs) && memes(echelle, autre.echelle);
  }
};

// Every input set, every option drawn, so that each field of each struct is one the drawing reads;
// with `ecran`, the calibrated screen of "Oscilloscope" (and with `xy` its figure XY) drawn too.
EntreesRedessin entreesDe(Panneaux& p, bool ecran = false, bool xy = false) {
  const EtatSignal& etat = p.etat;
  const DiagrammePhaseurs d = DiagrammeDuSignal(etat, true);
  const TCanvas &echelle = p.echelle.Canvas(), &phaseurs = p.phaseurs.Canvas(),
                &oscillogramme = p.oscillogramme.Canvas();
  EntreesRedessin e;
  e.echelle = {echelle.palette(), echelle.Brush.Color, echelle.Font.Color, std::nullopt, Voie::Tension, {}};
  e.fondPhaseurs = {{{phaseurs.palette(), phaseurs.Brush.Color, 2, 5, ",", false, std::nullopt}, d.cercles.v}, d.cercles.courant, d.cercles.i};
  e.courbes.dessous = {oscillogramme.palette(), oscillogramme.Brush.Color, 5, 2, ",", std::nullopt, false};
  e.courbes.tables = {etat.Amplitude, etat.PhaseV, etat.PhaseI, etat.Pulsation, static_cast<Etendu>(etat.Amplitude) / 3,
                     2.5, std::nullopt};
  e.courbes.courant = true;
  e.courbes.puissance = true;
  e.courbes.puissances = CalculerPuissances(etat);
  e.courbes.mesure = MesureAutomatique(etat, true);
  e.courbes.separateur = ",";
  e.phaseurs = {d};
  if (ecran) {
    const EcranOscilloscope o = CalculerEcran({}, -etat.Amplitude, -etat.Amplitude / 3000.0, etat.PhaseV, etat.PhaseI,
                                              etat.Pulsation);
    e.echelle.calibreV = o.calibres.v;
    e.echelle.separateur = ",";
    e.courbes.dessous.calibres = o.calibres;
    e.courbes.dessous.xy = e.courbes.xy = xy;
    e.courbes.tables.ecran = o;
  }
  // A chain like the circuit's, none of its phasors along another or along v.
  e.propre = ChaineCircuit{.vecteurs = {{{Composant::R, 40, 30}, {Composant::L, -20, 45}, {Composant::C, 10, -25}}},
                           .montage = Montage::Serie,
                           .courant = true,
                           .projections = true};
  return e;
}

// Each layer's own inputs, taken apart by structured bindings: a struct that gains or loses a
// field no longer compiles here, so no input can be left out of the changes below. `dessous` is
// the layer below's, whose own changes draw this layer again too.
auto propres(EntreesEchelle& c) {
  auto& [palette, brosse, police, calibreV, voie, separateur, facteur] = c;
  return std::tie(palette, brosse, police, calibreV, voie, separateur, facteur);
}
auto propres(EntreesLegendes& c) {
  auto& [palette, brosse, facteurV, facteurI, separateur, recouvert, fondTriphase] = c;
  return std::tie(palette, brosse, facteurV, facteurI, separateur, recouvert, fondTriphase);
}
auto propres(EntreesCercleV& c) {
  [[maybe_unused]] auto& [dessous, v] = c;
  return std::tie(v);
}
auto propres(EntreesFondPhaseurs& c) {
  [[maybe_unused]] auto& [dessous, courant, i] = c;
  return std::tie(courant, i);
}
auto propres(EntreesFondOscillogramme& c) {
  auto& [palette, brosse, facteurI, facteurP, separateur, calibres, xy] = c;
  return std::tie(palette, brosse, facteurI, facteurP, separateur, calibres, xy);
}
auto propres(EntreesCourbes& c) {
  [[maybe_unused]] auto& [dessous, tables, courant, puissance, nomsDegages, courbesDuMode, puissances, mesure,
                          separateur, xy] = c;
  auto& [amplitude, phaseV, phaseI, pulsation, hauteurCourant, rapportPuissance, ecran] = tables;
  return std::tie(amplitude, phaseV, phaseI, pulsation, hauteurCourant, rapportPuissance, ecran, courant, puissance,
                  nomsDegages, courbesDuMode, puissances, mesure, separateur, xy);
}
// The three-phase mode's curves in place of TraceEcran's.
auto propres(EntreesCourbesTriphase& c) {
  auto& [triphase, amplitude, phaseV, pulsation, choix] = c;
  return std::tie(triphase, amplitude, phaseV, pulsation, choix);
}

// The steps drawn at every redraw have no key; their inputs are changed alike, to show that none
// of them is an input of a kept layer. The diagram's circles and factors are read by the layers'
// own structs, which the window builds from them, not by the phasors.
auto propres(EntreesPhaseurs& c) {
  auto& [diagramme] = c;
  [[maybe_unused]] auto& [longueurV, longueurI, courant, projections, cercles, facteurV, facteurI, lettres,
                          recouvert] = diagramme;
  return std::tie(longueurV, longueurI, courant, projections, lettres, recouvert);
}
auto propres(ChaineCircuit& c) {
  auto& [vecteurs, montage, courant, projections] = c;
  return std::tie(vecteurs, montage, courant, projections);
}
auto propres(DiagrammeTriphase& c) {
  auto& [traits, n, facteurV, facteurI] = c;
  return std::tie(traits, n, facteurV, facteurI);
}

// A three-phase network drawn with every trace: unbalanced, in star without the neutral.
EtatTriphase triphaseDeTest() {
  EtatTriphase t;
  t.Branchement = Couplage::Etoile;
  t.Equilibre = false;
  t.Charges = {ChargePhase{true, true, false, 80, 0.2, 1e-6}, ChargePhase{true, false, false, 200, 1, 1e-6},
               ChargePhase{true, false, true, 50, 1, 20e-6}};
  t.Composees = true;
  return t;
}
EntreesCourbesTriphase courbesTriphaseDeTest(const EtatSignal& etat) {
  return {triphaseDeTest(), etat.Amplitude, etat.PhaseV, etat.Pulsation, {true, true, true}};
}
DiagrammeTriphase diagrammeTriphaseDeTest(const EtatSignal& etat) {
  const EtatTriphase t = triphaseDeTest();
  return PreparerDiagrammeTriphase(etat, CalculerTriphase(t, -etat.Amplitude, etat.PhaseV / 100, etat.Pulsation), true,
                                   true);
}

// One other value of each kind of input.
void varier(Palette& p) { p.ContrasteEleve = !p.ContrasteEleve; }
void varier(TColor& c) { c ^= 0x00FFFFFFu; }
void varier(std::int32_t& n) { n += 1; }
void varier(double& x) { x += 0.5; }
void varier(Etendu& x) { x += 1; }
void varier(bool& b) { b = !b; }
void varier(std::string& separateur) { separateur = separateur == "," ? "." : ","; }
void varier(std::array<std::int32_t, 4>& boite) {
  for (std::int32_t& n : boite) n += 7;
}
void varier(EtatTriphase& t) {
  t.Branchement = t.Branchement == Couplage::Etoile ? Couplage::Triangle : Couplage::Etoile;
}
void varier(ChoixCourbesTriphase& c) { c.composees = !c.composees; }
void varier(CourbesDuMode& c) {
  if (c.index() == 0) c = EntreesCourbesTriphase{triphaseDeTest(), -200, 30, 300, {true, true, true}};
  else c = std::monostate{};
}
void varier(std::array<TraitTriphase, 13>& traits) {
  for (TraitTriphase& t : traits) t.x1 += 3;
}
void varier(std::size_t& n) { n = n > 0 ? n - 1 : 1; }
void varier(Voie& v) { v = v == Voie::Tension ? Voie::Courant : Voie::Tension; }
void varier(Montage& m) { m = m == Montage::Serie ? Montage::Parallele : Montage::Serie; }
void varier(std::array<VecteurComposant, 4>& chaine) {
  for (VecteurComposant& v : chaine) v.x += 3;
}
template <class T>
void varier(std::optional<T>& o) {
  if (o) o.reset();
  else o.emplace();
}

template <class... T>
void varierLaNumero(std::tuple<T&...> champs, std::size_t n) {
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    ((I == n ? varier(std::get<I>(champs)) : void()), ...);
  }(std::index_sequence_for<T...>{});
}

// The layers, each with the one drawn over it (empty: none), its paint box and its key.
struct Couche {
  std::string_view nom, dessus;
  int boite;  // 1, 2, 3: the paint box
};
constexpr Couche Couches[] = {
    {"échelle", "", 3},
    {"légendes des phaseurs", "cercle de v", 2},
    {"cercle de v", "fond des phaseurs", 2},
    {"fond des phaseurs", "", 2},
    {"fond de l'oscillogramme", "courbes", 1},
    {"courbes", "", 1},
};

struct Changement {
  std::string_view couche;
  std::size_t entree;  // among the layer's own, in their struct's order
  std::function<void(EntreesRedessin&)> changer;
};

template <class Cle>
void ajouterChangements(std::vector<Changement>& v, std::string_view couche, Cle& (*cle)(EntreesRedessin&)) {
  const std::size_t n = std::tuple_size_v<decltype(propres(std::declval<Cle&>()))>;
  for (std::size_t k = 0; k < n; ++k)
    v.push_back({couche, k, [cle, k](EntreesRedessin& e) { varierLaNumero(propres(cle(e)), k); }});
}

std::vector<Changement> changements() {
  std::vector<Changement> v;
  ajouterChangements(v, "échelle", +[](EntreesRedessin& e) -> EntreesEchelle& { return e.echelle; });
  ajouterChangements(v, "légendes des phaseurs",
                     +[](EntreesRedessin& e) -> EntreesLegendes& { return e.fondPhaseurs.dessous.dessous; });
  ajouterChangements(v, "cercle de v", +[](EntreesRedessin& e) -> EntreesCercleV& { return e.fondPhaseurs.dessous; });
  ajouterChangements(v, "fond des phaseurs", +[](EntreesRedessin& e) -> EntreesFondPhaseurs& { return e.fondPhaseurs; });
  ajouterChangements(v, "fond de l'oscillogramme",
                     +[](EntreesRedessin& e) -> EntreesFondOscillogramme& { return e.courbes.dessous; });
  ajouterChangements(v, "courbes", +[](EntreesRedessin& e) -> EntreesCourbes& { return e.courbes; });
  ajouterChangements(v, "phaseurs", +[](EntreesRedessin& e) -> EntreesPhaseurs& { return e.phaseurs; });
  ajouterChangements(v, "dessin du mode",
                     +[](EntreesRedessin& e) -> ChaineCircuit& { return std::get<ChaineCircuit>(e.propre); });
  v.push_back({"dessin du mode", 4, [](EntreesRedessin& e) { e.propre = std::monostate{}; }});  // a mode without one
  // The three-phase mode's own drawings: its diagram over the phasors, its curves in the
  // oscillogram's layer, each input changed alone.
  v.push_back({"dessin du mode", 5, [](EntreesRedessin& e) {
                 EtatSignal s;
                 s.Amplitude = -230;
                 s.Pulsation = 314;
                 e.propre = diagrammeTriphaseDeTest(s);
               }});
  for (std::size_t k = 0; k < 4; ++k)
    v.push_back({"dessin du mode", 6 + k, [k](EntreesRedessin& e) {
                   EtatSignal s;
                   s.Amplitude = -230;
                   s.Pulsation = 314;
                   e.propre = diagrammeTriphaseDeTest(s);
                   varierLaNumero(propres(std::get<DiagrammeTriphase>(e.propre)), k);
                 }});
  for (std::size_t k = 0; k < 5; ++k)
    v.push_back({"courbes", 100 + k, [k](EntreesRedessin& e) {
                   EtatSignal s;
                   s.Amplitude = -230;
                   s.PhaseV = 40;
                   s.Pulsation = 314;
                   e.courbes.courbesDuMode = courbesTriphaseDeTest(s);
                   varierLaNumero(propres(std::get<EntreesCourbesTriphase>(e.courbes.courbesDuMode)), k);
                 }});
  return v;
}

constexpr int FoisPourGarder = 4;  // a layer is kept once drawn this many times in a row

bool reutilisee(SortEtape s) { return s == SortEtape::Posee || s == SortEtape::SousUneAutre; }

// Every layer of the list has its row above, and at least one change of its inputs below.
TEST(Redessin, TheTablesNameEveryLayerOfTheList) {
  std::vector<std::string_view> gardees;
  for (std::string_view nom : Redessin::Etapes())
    if (nom != "tables" && nom != "phaseurs" && nom != "dessin du mode") gardees.push_back(nom);
  ASSERT_EQ(gardees.size(), std::size(Couches));
  for (const Couche& c : Couches) {
    EXPECT_NE(std::find(gardees.begin(), gardees.end(), c.nom), gardees.end()) << c.nom;
    bool change = false;
    for (const Changement& ch : changements()) change = change || ch.couche == c.nom;
    EXPECT_TRUE(change) << c.nom << " has no change of its inputs in the table";
  }
}

TEST(Redessin, TheSameInputsPutEveryLayerBack) {
  Panneaux p;
  const EntreesRedessin e = entreesDe(p);
  for (int k = 0; k < FoisPourGarder + 1; ++k) p.Dessiner(e, true);
  for (const Couche& c : Couches) EXPECT_TRUE(reutilisee(*p.redessin.Sort(c.nom))) << c.nom;
  EXPECT_EQ(p.redessin.Sort("phaseurs"), SortEtape::Dessinee);
  EXPECT_EQ(p.redessin.Sort("dessin du mode"), SortEtape::Dessinee);
  EXPECT_EQ(p.redessin.Sort("tables"), SortEtape::Dessinee);
}

// Each input of a layer's struct, changed alone: that layer is drawn again, with every layer over
// it, and every other layer is put back (or has nothing to do under one put back); the pixels are
// the redraw from scratch's. An input of a step without a key leaves every layer put back.
TEST(Redessin, EachInputOfALayerDrawsItAgain) {
  for (const auto& [ecran, xy] : {std::pair{false, false}, std::pair{true, false}, std::pair{true, true}})
  for (const Changement& ch : changements()) {
    SCOPED_TRACE(std::string(ch.couche) + ", its input " + std::to_string(ch.entree) + (ecran ? ", on the screen" : "") +
                 (xy ? " XY" : ""));
    Panneaux p, deZero;
    EntreesRedessin e = entreesDe(p, ecran, xy);
    // The twin draws the same sequence from scratch: the phasors' tips a step leaves in the state
    // (where i keeps its last tip while it is hidden) are the same on both.
    for (int k = 0; k < FoisPourGarder; ++k) {
      p.Dessiner(e, true);
      deZero.Dessiner(e, false);
    }
    ch.changer(e);
    p.Dessiner(e, true);
    deZero.Dessiner(e, false);

    std::vector<std::string_view> aRedessiner{ch.couche};
    for (std::size_t k = 0; k < aRedessiner.size(); ++k)
      for (const Couche& c : Couches)
        if (c.nom == aRedessiner[k] && !c.dessus.empty()) aRedessiner.push_back(c.dessus);
    EXPECT_EQ(p.redessin.Sort(ch.couche), SortEtape::Dessinee);
    for (const Couche& c : Couches) {
      if (std::find(aRedessiner.begin(), aRedessiner.end(), c.nom) != aRedessiner.end())
        EXPECT_EQ(p.redessin.Sort(c.nom), SortEtape::Dessinee) << c.nom;
      else
        EXPECT_TRUE(reutilisee(*p.redessin.Sort(c.nom))) << c.nom;
    }
    EXPECT_TRUE(p.MemesPixels(deZero));
  }
}

}  // namespace
