#include "redraw/Redessin.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "canvas/Shapes.h"
#include "model/CircuitReadouts.h"
#include "model/SampleTables.h"
#include "model/TablesTriphase.h"
#include "panels/CourbesTriphase.h"
#include "panels/Graticule.h"
#include "panels/LissajousFigure.h"
#include "panels/MeasureMarkers.h"
#include "panels/Oscillogram.h"
#include "panels/PanelErase.h"
#include "panels/Phasors.h"
#include "panels/PowerLines.h"
#include "panels/Scale.h"
#include "redraw/Calque.h"

namespace {

enum class Boite { Aucune, Oscillogramme, Phaseurs, Echelle };

// Whether this run draws both the phasors' legends and the mode's own drawing: the three-phase
// diagram's background is then the legends' layer, and the mode draws its vectors alone.
struct AvecLeMode {
  bool fond = false;
};

// The three-phase curves from their inputs: the network and its tables, computed here.
void TracerCourbesTriphase(TCanvas& canvas, const EntreesCourbesTriphase& t, const std::string& separateur) {
  EtatSignal signal;
  signal.Amplitude = t.amplitude;
  signal.PhaseV = t.phaseV;
  signal.Pulsation = t.pulsation;
  const GrandeursTriphase g = CalculerTriphase(t.triphase, -t.amplitude, t.phaseV / 100, t.pulsation);
  TablesTriphase tables;
  CalculerTablesTriphase(tables, g, signal);
  TracerOscillogrammeTriphase(canvas, tables, t.choix, separateur);
}

// The middle of a circle's box, which its fill paints whatever lay there.
Zone milieuDe(const TCanvas& canvas, const std::array<std::int32_t, 4>& b) {
  return RecouvertParEllipse(canvas.raster(), std::min(b[0], b[2]), std::min(b[1], b[3]), std::max(b[0], b[2]),
                             std::max(b[1], b[3]));
}

// The steps. Each names its paint box, the window's drawing method it is part of, and the layer it is drawn over
// (`Dessous`, void for none). A layer's key `Cle` is the struct its drawing reads, taken from the
// whole by `CleDe`: its picture is a function of that struct alone (with, for the backgrounds,
// the canvas's palette, brush and font, which their structs copy; each erase covers the whole
// raster and each drawing sets the pen before its first line, so neither what the raster held
// before nor the pen and position are inputs). A layer drawn over another may give `Recouvre`:
// what its drawing paints over whatever lay there, every pixel, which the layer below then leaves
// as it is when it goes back by zones. A step without a key is drawn at every redraw.

struct Echelle {
  static constexpr std::string_view nom = "échelle";
  static constexpr Boite boite = Boite::Echelle;
  static constexpr EtapesRedessin methode = EtapesRedessin::InitPaintBox3;
  using Cle = EntreesEchelle;
  using Dessous = void;
  static const Cle& CleDe(const EntreesRedessin& e) { return e.echelle; }
  static void Dessiner(TCanvas& canvas, const Cle& c) {
    if (c.calibreV) InitPaintBox3Oscilloscope(canvas, c.voie, *c.calibreV, c.separateur);
    else InitPaintBox3(canvas, c.facteur, c.separateur);
  }
};

struct LegendesPhaseurs {
  static constexpr std::string_view nom = "légendes des phaseurs";
  static constexpr Boite boite = Boite::Phaseurs;
  static constexpr EtapesRedessin methode = EtapesRedessin::InitPaintBox2;
  using Cle = EntreesLegendes;
  using Dessous = void;
  static const Cle& CleDe(const EntreesRedessin& e) { return e.fondPhaseurs.dessous.dessous; }
  // The factors' texts are built here only, so that a redraw that puts the legends back builds none.
  // The three-phase background only when the mode's vectors are drawn over it in the same run
  // (else they draw it themselves, as InitPaintBox2 alone erases the panel).
  static void Dessiner(TCanvas& canvas, const Cle& c, AvecLeMode avec) {
    if (avec.fond) return TracerFondTriphase(canvas, *c.fondTriphase);
    if (c.recouvert) return EffacerPanneau(canvas);
    InitPaintBox2(canvas, TexteFacteur(c.facteurV, c.separateur), TexteFacteur(c.facteurI, c.separateur));
  }
};

struct FondOscillogramme {
  static constexpr std::string_view nom = "fond de l'oscillogramme";
  static constexpr Boite boite = Boite::Oscillogramme;
  static constexpr EtapesRedessin methode = EtapesRedessin::InitPaintBox1;
  using Cle = EntreesFondOscillogramme;
  using Dessous = void;
  static const Cle& CleDe(const EntreesRedessin& e) { return e.courbes.dessous; }
  static void Dessiner(TCanvas& canvas, const Cle& c) {
    if (c.calibres && c.xy) InitPaintBox1XY(canvas, *c.calibres, c.separateur);
    else if (c.calibres) InitPaintBox1Oscilloscope(canvas, *c.calibres, c.separateur);
    else InitPaintBox1(canvas, TexteFacteur(c.facteurI, c.separateur), TexteFacteur(c.facteurP, c.separateur));
  }
};

// CalculerTables reads the state's own copies of these inputs, which the window built them from;
// it skips the sine loops when they have not changed.
struct Tables {
  static constexpr std::string_view nom = "tables";
  static constexpr Boite boite = Boite::Aucune;
  static constexpr EtapesRedessin methode = EtapesRedessin::CalculerTables;
  using Dessous = void;
  static const EntreesTables& EntreesDe(const EntreesRedessin& e) { return e.courbes.tables; }
  static void Calculer(EtatSignal& etat, const EntreesTables& t) {
    if (t.ecran) CalculerTraces(etat, *t.ecran);
    else CalculerTables(etat, t.hauteurCourant, t.rapportPuissance);
  }
};

// The tables it reads are the ones the step above computed from `c.tables` in this redraw.
struct Courbes {
  static constexpr std::string_view nom = "courbes";
  static constexpr Boite boite = Boite::Oscillogramme;
  static constexpr EtapesRedessin methode = EtapesRedessin::TraceEcran;
  using Cle = EntreesCourbes;
  using Dessous = FondOscillogramme;
  static const Cle& CleDe(const EntreesRedessin& e) { return e.courbes; }
  static void Dessiner(TCanvas& canvas, const Cle& c, const EtatSignal& tables) {
    if (const auto* t = std::get_if<EntreesCourbesTriphase>(&c.courbesDuMode))
      TracerCourbesTriphase(canvas, *t, c.separateur);
    else if (c.tables.ecran)
      return DessinerEcran(canvas, c, *c.tables.ecran, tables);
    else
      TraceEcran(canvas, tables, c.courant, c.puissance, c.nomsDegages);
    if (c.puissances) TracePuissances(canvas, *c.puissances, c.puissance, c.separateur);
    // The names the mode places keep clear of the measure's texts; the original's stand where
    // they always have, and the measure's texts keep clear of them.
    if (c.mesure) {
      const auto noms = BoitesDesNoms(canvas, tables, c.courant, c.puissance);
      TraceMesure(canvas, *c.mesure, c.puissances.has_value(), c.separateur,
                  c.nomsDegages ? std::span<const BoiteTexte>{} : std::span<const BoiteTexte>(noms));
    }
  }
  // The calibrated screen: the figure XY, or the curves at their calibres with their names clear
  // of the screen's texts, the peak lines, and the options' drawings on the p calibre (the
  // window gives the mean line's row so); the power's figures without the voltage scale's worth
  // on p(t), which the calibres say.
  static void DessinerEcran(TCanvas& canvas, const Cle& c, const EcranOscilloscope& e, const EtatSignal& tables) {
    if (c.xy) {
      TraceFigureXY(canvas, e, c.separateur);
      if (c.puissances) TracePuissances(canvas, *c.puissances, false, c.separateur, false);
      return;
    }
    const TextesCretes textes = TextesDesCretes(e, c.courant, c.separateur);
    TraceEcran(canvas, tables, c.courant, c.puissance, true, BoitesOscilloscope(canvas, textes));
    TracerCretes(canvas, e, textes);
    if (c.puissances) TracePuissances(canvas, *c.puissances, c.puissance, c.separateur, false);
    if (c.mesure) TraceMesure(canvas, *c.mesure, c.puissances.has_value(), c.separateur);
  }
};

struct CercleV {
  static constexpr std::string_view nom = "cercle de v";
  static constexpr Boite boite = Boite::Phaseurs;
  static constexpr EtapesRedessin methode = EtapesRedessin::CercleEtVecteur;
  using Cle = EntreesCercleV;
  using Dessous = LegendesPhaseurs;
  static const Cle& CleDe(const EntreesRedessin& e) { return e.fondPhaseurs.dessous; }
  static void Dessiner(TCanvas& canvas, const Cle& c) {
    if (!c.dessous.recouvert) TracerCercleV(canvas, {.v = c.v});
  }
  static Zone Recouvre(const TCanvas& canvas, const Cle& c) {
    return c.dessous.recouvert ? Zone{} : milieuDe(canvas, c.v);
  }
};

struct FondPhaseurs {
  static constexpr std::string_view nom = "fond des phaseurs";
  static constexpr Boite boite = Boite::Phaseurs;
  static constexpr EtapesRedessin methode = EtapesRedessin::CercleEtVecteur;
  using Cle = EntreesFondPhaseurs;
  using Dessous = CercleV;
  static const Cle& CleDe(const EntreesRedessin& e) { return e.fondPhaseurs; }
  static void Dessiner(TCanvas& canvas, const Cle& c) {
    if (!c.dessous.dessous.recouvert) TracerCercleIEtAxes(canvas, {.v = c.dessous.v, .courant = c.courant, .i = c.i});
  }
  static Zone Recouvre(const TCanvas& canvas, const Cle& c) {
    return c.courant && !c.dessous.dessous.recouvert ? milieuDe(canvas, c.i) : Zone{};
  }
};

// At the cursor's instant, so at every redraw; writes the phasors' tips into the state.
struct Phaseurs {
  static constexpr std::string_view nom = "phaseurs";
  static constexpr Boite boite = Boite::Phaseurs;
  static constexpr EtapesRedessin methode = EtapesRedessin::CercleEtVecteur;
  using Dessous = void;
  static const EntreesPhaseurs& EntreesDe(const EntreesRedessin& e) { return e.phaseurs; }
  static void Dessiner(TCanvas& canvas, const EntreesPhaseurs& p, EtatSignal& etat) {
    TracerPhaseurs(canvas, etat, p.diagramme);
  }
};

// What the mode draws of its own over the phasors (DessinPropre.h), at the tips they left.
struct DessinDuMode {
  static constexpr std::string_view nom = "dessin du mode";
  static constexpr Boite boite = Boite::Phaseurs;
  static constexpr EtapesRedessin methode = EtapesRedessin::CercleEtVecteur;
  using Dessous = void;
  static const DessinPropre& EntreesDe(const EntreesRedessin& e) { return e.propre; }
  static void Dessiner(TCanvas& canvas, const DessinPropre& d, EtatSignal& etat, AvecLeMode avec) {
    TracerDessinPropre(canvas, d, etat, avec.fond);
  }
};

// The list, in the order of the redraw from scratch: the backgrounds of PaintBox3, PaintBox2 and
// PaintBox1, then the tables, the curves, the circles, the phasors and the mode's own drawing.
// Each paint box is told of its drawing when the steps go on to another box, and at the end.
using Liste = std::tuple<Echelle, LegendesPhaseurs, FondOscillogramme, Tables, Courbes, CercleV, FondPhaseurs, Phaseurs,
                         DessinDuMode>;
constexpr std::size_t TailleListe = std::tuple_size_v<Liste>;

template <class E>
concept Gardee = requires { typename E::Cle; };

template <std::size_t I>
using EtapeNumero = std::tuple_element_t<I, Liste>;

template <class E>
constexpr std::size_t numeroDe() {
  return []<std::size_t... I>(std::index_sequence<I...>) {
    std::size_t n = TailleListe;
    ((std::is_same_v<E, EtapeNumero<I>> ? (n = I) : 0), ...);
    return n;
  }(std::make_index_sequence<TailleListe>{});
}

// For each step, the one drawn over it (TailleListe: none).
constexpr std::array<std::size_t, TailleListe> Dessus = []<std::size_t... I>(std::index_sequence<I...>) {
  std::array<std::size_t, TailleListe> d{};
  d.fill(TailleListe);
  (
      [&] {
        if constexpr (!std::is_void_v<typename EtapeNumero<I>::Dessous>)
          d[numeroDe<typename EtapeNumero<I>::Dessous>()] = I;
      }(),
      ...);
  return d;
}(std::make_index_sequence<TailleListe>{});

constexpr std::array<Boite, TailleListe> Boites = []<std::size_t... I>(std::index_sequence<I...>) {
  return std::array<Boite, TailleListe>{EtapeNumero<I>::boite...};
}(std::make_index_sequence<TailleListe>{});

template <class E>
struct StockageDe {
  using type = std::monostate;
};
template <Gardee E>
struct StockageDe<E> {
  using type = std::optional<Calque<typename E::Cle>>;
};
template <class>
struct StockagesDe;
template <class... E>
struct StockagesDe<std::tuple<E...>> {
  using type = std::tuple<typename StockageDe<E>::type...>;
};

TCanvas& toileDe(const PanneauxRedessin& p, Boite b) {
  switch (b) {
    case Boite::Oscillogramme: return p.oscillogramme.Canvas();
    case Boite::Phaseurs: return p.phaseurs.Canvas();
    case Boite::Echelle:
    case Boite::Aucune: break;
  }
  return p.echelle.Canvas();
}

const TPaintBox& boiteDe(const PanneauxRedessin& p, Boite b) {
  return b == Boite::Oscillogramme ? p.oscillogramme : b == Boite::Phaseurs ? p.phaseurs : p.echelle;
}

}  // namespace

struct Redessin::Calques {
  explicit Calques(const PanneauxRedessin& p) {
    [&]<std::size_t... I>(std::index_sequence<I...>) {
      (
          [&] {
            if constexpr (Gardee<EtapeNumero<I>>) {
              const Raster& r = toileDe(p, EtapeNumero<I>::boite).raster();
              std::get<I>(calques).emplace(r.Width(), r.Height());
            }
          }(),
          ...);
    }(std::make_index_sequence<TailleListe>{});
  }
  StockagesDe<Liste>::type calques;

  template <std::size_t I>
  auto& De() {
    return *std::get<I>(calques);
  }
};

Redessin::Redessin() = default;
Redessin::~Redessin() = default;

std::vector<std::string_view> Redessin::Etapes() {
  return []<std::size_t... I>(std::index_sequence<I...>) {
    return std::vector<std::string_view>{EtapeNumero<I>::nom...};
  }(std::make_index_sequence<TailleListe>{});
}

std::optional<SortEtape> Redessin::Sort(std::string_view etape) const {
  const std::vector<std::string_view> noms = Etapes();
  const auto n = std::find(noms.begin(), noms.end(), etape);
  if (n == noms.end()) return std::nullopt;
  return sorts_[std::size_t(n - noms.begin())];
}

namespace {

// One run of the list: which steps it draws, which layers hold their key, and for each layer
// whether one drawn over it holds its own (then it has nothing to do: that one is put back).
struct Parcours {
  std::array<bool, TailleListe> dedans{}, tient{};

  bool couvert(std::size_t i) const {
    for (std::size_t j = Dessus[i]; j != TailleListe; j = Dessus[j])
      if (dedans[j] && tient[j]) return true;
    return false;
  }
  // Whether step i is the last of this run on its paint box before the run goes on to another.
  bool finSurSaBoite(std::size_t i) const {
    for (std::size_t j = i + 1; j < TailleListe; ++j)
      if (dedans[j]) return Boites[j] != Boites[i];
    return true;
  }
};

}  // namespace

void Redessin::Dessiner(const PanneauxRedessin& panneaux, const EntreesRedessin& entrees, EtatSignal& etat,
                        EtapesRedessin etapes, bool garder) {
  static_assert(TailleListe == NombreEtapes, "Redessin.h counts the steps of the list");
  garder = garder && etapes == EtapesRedessin::Toutes;
  if (garder && !calques_) calques_ = std::make_unique<Calques>(panneaux);
  Calques* calques = garder ? calques_.get() : nullptr;

  Parcours parcours;
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    ((parcours.dedans[I] = Contient(etapes, EtapeNumero<I>::methode)), ...);
    (
        [&] {
          if constexpr (Gardee<EtapeNumero<I>>)
            if (calques && parcours.dedans[I])
              parcours.tient[I] = calques->De<I>().Tient(EtapeNumero<I>::CleDe(entrees));
        }(),
        ...);
  }(std::make_index_sequence<TailleListe>{});

  const AvecLeMode avecLeMode{parcours.dedans[numeroDe<LegendesPhaseurs>()] && parcours.dedans[numeroDe<DessinDuMode>()] &&
                              LegendesPhaseurs::CleDe(entrees).fondTriphase.has_value()};
  const auto etape = [&]<std::size_t I>(std::integral_constant<std::size_t, I>) {
    using E = EtapeNumero<I>;
    sorts_[I] = parcours.dedans[I] ? SortEtape::Dessinee : SortEtape::HorsParcours;
    if (!parcours.dedans[I]) return;
    if constexpr (E::boite == Boite::Aucune) {
      E::Calculer(etat, E::EntreesDe(entrees));
    } else if constexpr (Gardee<E>) {
      TCanvas& canvas = toileDe(panneaux, E::boite);
      const typename E::Cle& cle = E::CleDe(entrees);
      if (calques && parcours.couvert(I)) {
        sorts_[I] = SortEtape::SousUneAutre;  // a layer drawn over this one is put back whole
      } else if (calques && parcours.tient[I]) {
        sorts_[I] = SortEtape::Posee;
        Zone recouvert{};
        if constexpr (Dessus[I] != TailleListe) {
          using D = EtapeNumero<Dessus[I]>;
          if constexpr (requires { D::Recouvre(canvas, D::CleDe(entrees)); })
            recouvert = D::Recouvre(canvas, D::CleDe(entrees));
        }
        calques->De<I>().Poser(canvas, recouvert);
      } else {
        sorts_[I] = SortEtape::Dessinee;
        if constexpr (requires { E::Dessiner(canvas, cle, avecLeMode); })
          E::Dessiner(canvas, cle, avecLeMode);
        else if constexpr (requires { E::Dessiner(canvas, cle, std::as_const(etat)); })
          E::Dessiner(canvas, cle, std::as_const(etat));
        else
          E::Dessiner(canvas, cle);
        if (calques) {
          if constexpr (std::is_void_v<typename E::Dessous>)
            calques->De<I>().Dessinee(canvas, cle);
          else
            calques->De<I>().Dessinee(canvas, cle, &calques->De<numeroDe<typename E::Dessous>()>());
        }
      }
    } else if constexpr (requires { E::Dessiner(toileDe(panneaux, E::boite), E::EntreesDe(entrees), etat, avecLeMode); }) {
      E::Dessiner(toileDe(panneaux, E::boite), E::EntreesDe(entrees), etat, avecLeMode);
    } else {
      E::Dessiner(toileDe(panneaux, E::boite), E::EntreesDe(entrees), etat);
    }
    if (E::boite != Boite::Aucune && parcours.finSurSaBoite(I)) boiteDe(panneaux, E::boite).SignalerDessin();
  };
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    (etape(std::integral_constant<std::size_t, I>{}), ...);
  }(std::make_index_sequence<TailleListe>{});
}
