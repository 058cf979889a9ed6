#include "panels/SchemaCircuit.h"

#include <algorithm>
#include <cctype>

#include "canvas/Font.h"
#include "model/CircuitReadouts.h"
#include "model/NumberText.h"
#include "model/Readouts.h"
#include "model/SiPrefixes.h"
#include "panels/CircuitChain.h"
#include "texts/Textes.h"

namespace {

using C = Composant;

constexpr std::nullopt_t rien = std::nullopt;

// The wirings. Series: one branch, R, the coil (its r, then L) and C in it; parallel: a branch
// each, the coil's with its r; compensation: the inductive load R, r, L in one branch, C across it.
const std::array<MontageSchema, 3> Montages{{
    {Montage::Serie, {{{C::R, C::RBobine, C::L, C::C}, {}, {}}}, {}},
    {Montage::Parallele, {{{C::R, rien, rien, rien}, {C::RBobine, C::L, rien, rien}, {C::C, rien, rien, rien}}},
     {C::R, C::L, C::C}},
    {Montage::Compensation, {{{C::R, C::RBobine, C::L, rien}, {C::C, rien, rien, rien}, {}}}, {C::L, C::C, rien}},
}};

// Whether a component is in the circuit: r while the coil is and has one.
bool present(const EtatCircuit& c, Composant k) {
  return k == C::RBobine ? c.RBobineEnCircuit() > 0 : c.Present(k);
}
// Whether it takes a place in its branch: every component with a check box does.
bool aSaPlace(const EtatCircuit& c, Composant k) { return k != C::RBobine || present(c, k); }

// The drawing's rows and columns. The rows under it hold the values: the source's and the
// current's, then one per component.
constexpr int RangeeValeurs = 14, NombreRangees = 5;
constexpr int HautFil = 22;        // the top wire, with room above it for the name of i
constexpr int XSource = 50;        // the source's axis
constexpr int RayonSource = 14;
constexpr int XTension = 26;       // u(t)'s arrow, left of the source
constexpr int XSerie = 150;        // the series components' axis
constexpr int GaucheBranches = 100, MargeDroite = 16;
constexpr int DemiLongueurPiece = 14;  // a component is 29 pixels along its wire where it has room
constexpr int EcartFlecheTension = 20;  // a voltage's arrow from its component's axis
constexpr int PointeCourant = 7;       // a current's arrowhead along its wire

BoiteTexte boiteTexte(int x, int yCentre, std::string_view texte) {
  const int y = yCentre - TCanvas::TextHeight / 2;
  return {x, y, x + police::LargeurTexte(texte), y + TCanvas::TextHeight};
}
// A text whose box ends at x.
BoiteTexte boiteTexteAvant(int x, int yCentre, std::string_view texte) {
  BoiteTexte b = boiteTexte(x, yCentre, texte);
  const int l = b.x1 - b.x0;
  b.x0 -= l;
  b.x1 -= l;
  return b;
}

GenrePiece genreDe(Composant c) {
  switch (c) {
    case C::R: return GenrePiece::Resistance;
    case C::L: return GenrePiece::Bobine;
    case C::C: return GenrePiece::Condensateur;
    case C::RBobine: return GenrePiece::Resistance;
  }
  return GenrePiece::Resistance;
}

std::string_view lettre(Composant c) { return c == C::R ? "R" : c == C::L ? "L" : c == C::C ? "C" : "r"; }

// Half a component's length in a slot `place` rows high: 4 rows of wire at least at either end.
int demiLongueur(int place) { return std::min(DemiLongueurPiece, place / 2 - 4); }

// A component upright on the axis x, centred on row y; the box is where its ink goes.
Piece pieceEn(Composant c, int x, int y, int demi) {
  const int h0 = y - demi, h1 = y + demi + 1;
  switch (c) {
    case C::R:
    case C::RBobine: return {GenrePiece::Resistance, {x - 6, h0, x + 7, h1}};
    case C::L: return {GenrePiece::Bobine, {x, h0, x + 6, h1}};  // its arcs bulge rightwards
    case C::C: return {GenrePiece::Condensateur, {x - 12, h0, x + 13, h1}};
  }
  return {genreDe(c), {x, h0, x + 1, h1}};
}

struct Disposition {
  Schema s;
  Point curseur;  // where the wire being laid stands
  void fil(Point b) {
    if (b != curseur) s.fils.push_back({curseur, b});
    curseur = b;
  }
};

// The source, u(t) beside it and the wires from its terminals up to the top wire and down to the
// bottom one; i on the top wire.
void poserSource(Disposition& d, int haut, int bas) {
  const int y = (haut + bas) / 2;
  d.s.pieces.push_back({GenrePiece::Source, {XSource - RayonSource, y - RayonSource, XSource + RayonSource + 1,
                                             y + RayonSource + 1}});
  const std::string u = "u(t)";
  d.s.fleches.push_back({GenreFleche::Tension, std::nullopt, {XTension, y + 20}, {XTension, y - 20}, clBlue, u,
                         boiteTexteAvant(XTension - 5, y, u)});
  const int tete = XSource + 36;
  const std::string i = "i";
  BoiteTexte nom = boiteTexte(tete - 3 - police::LargeurTexte(i) / 2, haut - 11, i);
  d.s.fleches.push_back(
      {GenreFleche::Courant, std::nullopt, {tete - PointeCourant, haut}, {tete, haut}, clRed, i, nom});
}

std::optional<double> valeur(const EntreesSchema& e, GenreFleche genre, Composant c) {
  const GrandeursCircuit& g = e.grandeurs;
  if (g.CourtCircuit) return std::nullopt;  // no finite voltage across L or C
  if (genre == GenreFleche::Tension) return c == C::R ? g.UR : c == C::L ? g.UL : c == C::C ? g.UC : g.Ur;
  if (e.circuit.Branchement == Montage::Compensation)  // the load's current, and the capacitor's
    return c == C::L ? std::optional(g.I1) : c == C::C ? std::optional(g.IC) : std::nullopt;
  if (c == C::RBobine) return std::nullopt;  // the coil's branch current is I_L
  return c == C::R ? g.IR : c == C::L ? g.IL : g.IC;
}

std::string texteValeur(Montage m, GenreFleche genre, Composant c, double v, std::string_view sep) {
  using namespace catalogue::circuit;
  const std::string n = NombreCircuit(v, sep);
  if (m == Montage::Compensation && c == C::L) return catalogue::schema::I1({.valeur = n});
  if (genre == GenreFleche::Tension)
    return c == C::R ? UR({.valeur = n}) : c == C::L ? UL({.valeur = n}) : c == C::C ? UC({.valeur = n}) : Ur({.valeur = n});
  return c == C::R ? IR({.valeur = n}) : c == C::L ? IL({.valeur = n}) : IC({.valeur = n});
}

// A component's voltage, against the current going down through it, along its slot.
Fleche flecheTension(Montage m, Composant c, int x, int y, int place) {
  const int xf = x + EcartFlecheTension, demi = std::min(16, place / 2 - 5);
  const std::string nom(NomPhaseur(m, c));
  return {GenreFleche::Tension, c, {xf, y + demi}, {xf, y - demi}, CouleurComposant(c), nom, boiteTexte(xf + 6, y, nom)};
}

// A branch's current, going down its wire just under the top one.
Fleche flecheCourant(Montage m, Composant c, int x, int haut) {
  const int y = haut + 20;
  const std::string nom(NomPhaseur(m, c));
  return {GenreFleche::Courant, c, {x, y - PointeCourant}, {x, y}, CouleurComposant(c), nom, boiteTexte(x + 6, y - 3, nom)};
}

// The components of one branch down the axis x from row `de` to row `a`, each in its slot; a
// component not checked leaves its slot a plain wire. `tensions`: each with its voltage arrow.
void poserBranche(Disposition& d, const EntreesSchema& e, const BrancheSchema& branche, int x, int de, int a,
                  bool tensions) {
  const auto place = [&](const std::optional<Composant>& c) { return c && aSaPlace(e.circuit, *c); };
  const int places = static_cast<int>(std::count_if(branche.begin(), branche.end(), place));
  const int hauteur = (a - de) / std::max(1, places);
  d.curseur = {x, de};
  int k = 0;
  for (const auto& c : branche) {
    if (!place(c)) continue;
    const int y = de + k++ * hauteur + hauteur / 2;
    if (!present(e.circuit, *c)) continue;
    const int demi = demiLongueur(hauteur);
    d.fil({x, y - demi});
    Piece p = pieceEn(*c, x, y, demi);
    d.s.pieces.push_back(p);
    d.s.textes.push_back({std::string(lettre(*c)), boiteTexteAvant(p.boite.x0 - 4, y, lettre(*c)), clWindowText});
    if (tensions) d.s.fleches.push_back(flecheTension(e.circuit.Branchement, *c, x, y, hauteur));
    d.curseur = {x, y + demi};
  }
  d.fil({x, a});
}

bool brancheVide(const EtatCircuit& c, const BrancheSchema& b) {
  return std::none_of(b.begin(), b.end(), [&](auto k) { return k && present(c, *k); });
}

// What a branch's current is named after: its first component with a check box (the coil's
// branch, r and L, carries I_L).
Composant principal(const EtatCircuit& c, const BrancheSchema& b) {
  for (const auto& k : b)
    if (k && *k != C::RBobine && c.Present(*k)) return *k;
  return C::R;
}

// The series loop: the source on the left, the branch down the right side.
void poserBoucle(Disposition& d, const EntreesSchema& e, const MontageSchema& m, int haut, int bas) {
  const Point sourceHaut{XSource, (haut + bas) / 2 - RayonSource}, sourceBas{XSource, (haut + bas) / 2 + RayonSource};
  d.curseur = sourceHaut;
  d.fil({XSource, haut});
  d.fil({XSerie, haut});
  poserBranche(d, e, m.branches[0], XSerie, haut, bas, true);
  d.fil({XSource, bas});
  d.fil(sourceBas);
}

// The branches side by side between the top and bottom wires, each with its current; a dot where
// a branch leaves a wire that goes on.
void poserBranches(Disposition& d, const EntreesSchema& e, const MontageSchema& m, int haut, int bas) {
  std::vector<const BrancheSchema*> branches;
  std::vector<Composant> courants;
  for (std::size_t k = 0; k < m.branches.size(); ++k)
    if (!brancheVide(e.circuit, m.branches[k])) {
      branches.push_back(&m.branches[k]);
      courants.push_back(m.courants[k].value_or(principal(e.circuit, m.branches[k])));
    }
  const int n = static_cast<int>(branches.size());
  const int place = d.s.largeur - GaucheBranches - MargeDroite;
  auto xDe = [&](int b) { return GaucheBranches + (2 * b + 1) * place / (2 * n); };
  const int y = (haut + bas) / 2;
  for (const int rail : {haut, bas}) {
    d.curseur = {XSource, rail == haut ? y - RayonSource : y + RayonSource};
    d.fil({XSource, rail});
    for (int b = 0; b < n; ++b) {
      d.fil({xDe(b), rail});
      if (b + 1 < n) d.s.noeuds.push_back({xDe(b), rail});
    }
  }
  for (int b = 0; b < n; ++b) {
    const auto& branche = *branches[static_cast<std::size_t>(b)];
    d.s.fleches.push_back(flecheCourant(e.circuit.Branchement, courants[static_cast<std::size_t>(b)], xDe(b), haut));
    poserBranche(d, e, branche, xDe(b), haut + 26, bas, false);
    d.s.fils.push_back({{xDe(b), haut}, {xDe(b), haut + 26}});
  }
}

// The values under the drawing: the source's and the current's, then each component's value and
// its arrow's.
void poserValeurs(Disposition& d, const EntreesSchema& e, const MontageSchema& m, int y) {
  const std::string& sep = e.separateur;
  const int droite = d.s.largeur / 2;
  auto ligne = [&](int x, std::string texte, TColor couleur) {
    const BoiteTexte b{x, y, x + police::LargeurTexte(texte), y + TCanvas::TextHeight};
    d.s.textes.push_back({std::move(texte), b, couleur});
  };
  ligne(2, catalogue::schema::Source({.tension = ReelEnTexte(e.tension, sep),
                                      .frequence = ReelEnTexte(FrequenceAffichee(e.pulsation), sep)}),
        clBlue);
  const GrandeursCircuit& g = e.grandeurs;
  if (g.CourtCircuit) {
    y += RangeeValeurs;
    ligne(2, std::string(catalogue::circuit::CourtCircuit()), clRed);
  } else {
    ligne(droite, catalogue::schema::Courant({.valeur = NombreCircuit(g.I, sep)}), clRed);
  }
  const GenreFleche genre = m.montage == Montage::Serie ? GenreFleche::Tension : GenreFleche::Courant;
  for (const C c : {C::R, C::RBobine, C::L, C::C}) {
    if (!present(e.circuit, c)) continue;
    y += RangeeValeurs;
    ligne(2, catalogue::schema::Composant({.composant = lettre(c), .valeur = ValeurAvecUnite(c, e.circuit.Valeur(c), sep)}),
          clWindowText);
    if (const auto v = valeur(e, genre, c))
      ligne(droite, texteValeur(m.montage, genre, c, *v, sep), CouleurComposant(c));
  }
}

}  // namespace

const MontageSchema& MontageDuSchema(Montage montage) {
  for (const MontageSchema& m : Montages)
    if (m.montage == montage) return m;
  return Montages[0];
}

Schema DisposerSchema(const EntreesSchema& e, int largeur, int hauteur) {
  Disposition d;
  d.s.largeur = largeur;
  d.s.hauteur = hauteur;
  const int valeurs = hauteur - NombreRangees * RangeeValeurs - 4;
  const int haut = HautFil, bas = valeurs - 8;
  const MontageSchema& m = MontageDuSchema(e.circuit.Branchement);
  poserSource(d, haut, bas);
  const bool uneBranche = std::count_if(m.branches.begin(), m.branches.end(), [](const auto& b) {
                            return std::any_of(b.begin(), b.end(), [](auto c) { return c.has_value(); });
                          }) == 1;
  if (uneBranche)
    poserBoucle(d, e, m, haut, bas);
  else
    poserBranches(d, e, m, haut, bas);
  poserValeurs(d, e, m, valeurs);
  return std::move(d.s);
}

std::string ValeurAvecUnite(Composant c, double valeur, std::string_view sep) {
  const std::string v = ValeurSIEnTexte(valeur, sep);
  std::size_t fin = v.size();
  while (fin > 0 && !std::isdigit(static_cast<unsigned char>(v[fin - 1]))) --fin;
  return v.substr(0, fin) + " " + v.substr(fin) + std::string(UniteDe(c));
}

std::string DescriptionSchema(const EntreesSchema& e) {
  std::string composants, fleches;
  int n = 0;
  auto ajouter = [](std::string& liste, std::string element) {
    liste = liste.empty() ? element : catalogue::schema::Suite({.liste = liste, .element = element});
  };
  const Montage m = e.circuit.Branchement;
  for (const C c : {C::R, C::RBobine, C::L, C::C}) {
    if (!present(e.circuit, c)) continue;
    ajouter(composants, catalogue::schema::Composant(
                            {.composant = lettre(c), .valeur = ValeurAvecUnite(c, e.circuit.Valeur(c), e.separateur)}));
  }
  // The arrows the drawing has: each component's voltage in series, each branch's current else.
  for (const Fleche& f : DisposerSchema(e).fleches)
    if (f.composant) {
      ajouter(fleches, f.nom);
      ++n;
    }
  const std::string tension = ReelEnTexte(e.tension, e.separateur);
  const std::string frequence = ReelEnTexte(FrequenceAffichee(e.pulsation), e.separateur);
  using namespace catalogue::schema;
  const auto phrase = m == Montage::Serie       ? (n == 1 ? DescriptionSerieUne : DescriptionSerie)
                      : m == Montage::Parallele ? (n == 1 ? DescriptionParalleleUne : DescriptionParallele)
                                                : (n == 1 ? DescriptionCompensationUne : DescriptionCompensation);
  return phrase({.tension = tension, .frequence = frequence, .composants = composants, .fleches = fleches});
}
