// The circuit's schematic: its layout as data for every wiring and set of components, its
// topology (every wire end meets another or a terminal; dots exactly where three meet), its
// pixels (each arrow in its phasor's colour, high contrast too), and every symbol, arrow and text
// inside its box and clear of the others over random settings.

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "export/Png.h"
#include "PanelTestSupport.h"
#include "panels/CircuitChain.h"
#include "panels/SchemaCircuit.h"
#include "panels/SchemaDessin.h"

namespace {

// The values of the example, a coil with no resistance of its own unless `r` is given.
EntreesSchema entrees(Montage m, std::string_view composants, std::string separateur = ",", double r = 0) {
  EntreesSchema e;
  e.circuit.Actif = true;
  e.circuit.Branchement = m;
  e.circuit.R = 1000;
  e.circuit.L = 4.7;
  e.circuit.C = 2.2e-6;
  e.circuit.RBobine = r;
  e.circuit.AvecR = composants.find('r') != std::string_view::npos;
  e.circuit.AvecL = composants.find('l') != std::string_view::npos;
  e.circuit.AvecC = composants.find('c') != std::string_view::npos;
  e.tension = 230;
  e.pulsation = 314;
  e.grandeurs = CalculerCircuit(e.circuit, e.pulsation, e.tension);
  e.separateur = std::move(separateur);
  return e;
}

std::string pieces(const Schema& s) {
  std::string t;
  for (const Piece& p : s.pieces)
    t += p.genre == GenrePiece::Source ? 'S' : p.genre == GenrePiece::Resistance ? 'R' : p.genre == GenrePiece::Bobine ? 'L' : 'C';
  return t;
}

std::string fleches(const Schema& s) {
  std::string t;
  for (const Fleche& f : s.fleches) t += (t.empty() ? "" : " ") + f.nom + (f.genre == GenreFleche::Tension ? "^" : ">");
  return t;
}

Raster dessiner(const Schema& s, const Palette& palette) {
  Raster r(s.largeur, s.hauteur);
  TCanvas canvas(r, palette);
  DessinerSchema(canvas, s);
  // SCHEMA_PNG=folder writes each picture drawn, for looking at it.
  if (const char* dossier = std::getenv("SCHEMA_PNG")) {
    static int n = 0;
    EcrirePng(std::string(dossier) + "/schema-" + std::to_string(n++) + ".png", r);
  }
  return r;
}

int canal(Pixel p, int k) { return static_cast<int>((p >> (8 * k)) & 0xFF); }
// Each channel between the face's and the ink's, as text's antialiasing blends them.
bool melange(Pixel p, Pixel fond, Pixel encre) {
  for (int k = 0; k < 3; ++k)
    if (canal(p, k) < std::min(canal(fond, k), canal(encre, k)) || canal(p, k) > std::max(canal(fond, k), canal(encre, k)))
      return false;
  return true;
}

struct Cas {
  Montage montage;
  const char* composants;
  const char* pieces;
  std::size_t noeuds;
  const char* fleches;
  double r = 0;  // the coil's resistance
};

// ^ a voltage's arrow, > a current's.
const std::vector<Cas> Tableau{
    {Montage::Serie, "rlc", "SRLC", 0, "u(t)^ i> U_R^ U_L^ U_C^"},
    {Montage::Serie, "rl", "SRL", 0, "u(t)^ i> U_R^ U_L^"},
    {Montage::Serie, "rc", "SRC", 0, "u(t)^ i> U_R^ U_C^"},
    {Montage::Serie, "lc", "SLC", 0, "u(t)^ i> U_L^ U_C^"},
    {Montage::Serie, "r", "SR", 0, "u(t)^ i> U_R^"},
    {Montage::Serie, "l", "SL", 0, "u(t)^ i> U_L^"},
    {Montage::Serie, "c", "SC", 0, "u(t)^ i> U_C^"},
    {Montage::Parallele, "rlc", "SRLC", 4, "u(t)^ i> I_R> I_L> I_C>"},
    {Montage::Parallele, "rl", "SRL", 2, "u(t)^ i> I_R> I_L>"},
    {Montage::Parallele, "rc", "SRC", 2, "u(t)^ i> I_R> I_C>"},
    {Montage::Parallele, "lc", "SLC", 2, "u(t)^ i> I_L> I_C>"},
    {Montage::Parallele, "r", "SR", 0, "u(t)^ i> I_R>"},
    {Montage::Parallele, "l", "SL", 0, "u(t)^ i> I_L>"},
    {Montage::Parallele, "c", "SC", 0, "u(t)^ i> I_C>"},
    // A real coil: its r beside L, with its voltage in series, within the coil's branch in parallel.
    {Montage::Serie, "rlc", "SRRLC", 0, "u(t)^ i> U_R^ U_r^ U_L^ U_C^", 4.7},
    {Montage::Serie, "l", "SRL", 0, "u(t)^ i> U_r^ U_L^", 4.7},
    {Montage::Serie, "rc", "SRC", 0, "u(t)^ i> U_R^ U_C^", 4.7},
    {Montage::Parallele, "rlc", "SRRLC", 4, "u(t)^ i> I_R> I_L> I_C>", 4.7},
    {Montage::Parallele, "l", "SRL", 0, "u(t)^ i> I_L>", 4.7},
    // The compensation: the inductive load in one branch carrying I_1, the capacitor across it.
    {Montage::Compensation, "rlc", "SRLC", 2, "u(t)^ i> I_1> I_C>"},
    {Montage::Compensation, "rlc", "SRRLC", 2, "u(t)^ i> I_1> I_C>", 4.7},
    {Montage::Compensation, "rl", "SRL", 0, "u(t)^ i> I_1>"},
};

TEST(Schema, PartsNodesAndArrowsForEachWiringAndSet) {
  for (const Cas& c : Tableau) {
    const Schema s = DisposerSchema(entrees(c.montage, c.composants, ",", c.r));
    const std::string nom = std::to_string(static_cast<int>(c.montage)) + " " + c.composants;
    EXPECT_EQ(pieces(s), c.pieces) << nom;
    EXPECT_EQ(s.noeuds.size(), c.noeuds) << nom;
    EXPECT_EQ(fleches(s), c.fleches) << nom;
  }
}

// Where wire ends and terminals meet: two at a corner or a terminal, three at a dot; every wire
// end meets something, and the drawing is one piece.
TEST(Schema, WiresCloseTheCircuitWithDotsWhereThreeMeet) {
  for (const Cas& c : Tableau) {
    const Schema s = DisposerSchema(entrees(c.montage, c.composants, ",", c.r));
    std::map<std::pair<int, int>, int> degre;
    for (const Fil& f : s.fils) {
      EXPECT_TRUE(f.a.x == f.b.x || f.a.y == f.b.y) << c.composants;
      ++degre[{f.a.x, f.a.y}];
      ++degre[{f.b.x, f.b.y}];
    }
    for (const Piece& p : s.pieces) {
      const int x = p.genre == GenrePiece::Bobine ? p.boite.x0 : (p.boite.x0 + p.boite.x1 - 1) / 2;
      ++degre[{x, p.boite.y0}];
      ++degre[{x, p.boite.y1 - 1}];
    }
    std::size_t troisOuPlus = 0;
    for (const auto& [point, n] : degre) {
      EXPECT_TRUE(n == 2 || n == 3) << c.composants << " at " << point.first << "," << point.second << ": " << n;
      if (n == 3) {
        ++troisOuPlus;
        EXPECT_NE(std::find(s.noeuds.begin(), s.noeuds.end(), Point{point.first, point.second}), s.noeuds.end())
            << c.composants << " no dot at " << point.first << "," << point.second;
      }
    }
    EXPECT_EQ(troisOuPlus, s.noeuds.size()) << c.composants;
  }
}

// An unchecked component is a wire in series: the loop keeps its size and its other parts stay.
TEST(Schema, UncheckedComponentIsAWireInSeriesAndAbsentInParallel) {
  const Schema tous = DisposerSchema(entrees(Montage::Serie, "rlc"));
  const Schema sansL = DisposerSchema(entrees(Montage::Serie, "rc"));
  EXPECT_EQ(tous.pieces[1].boite.y0, sansL.pieces[1].boite.y0);  // R stays where it was
  EXPECT_EQ(tous.pieces[3].boite.y0, sansL.pieces[2].boite.y0);  // so does C
  // In parallel the branches left share the room.
  const Schema p3 = DisposerSchema(entrees(Montage::Parallele, "rlc"));
  const Schema p2 = DisposerSchema(entrees(Montage::Parallele, "rc"));
  EXPECT_LT(p3.pieces[2].boite.x0, p2.pieces[2].boite.x0);
}

TEST(Schema, ValuesWithTheWindowsSeparator) {
  const Schema s = DisposerSchema(entrees(Montage::Serie, "rlc", ","));
  std::vector<std::string> t;
  for (const TexteSchema& x : s.textes) t.push_back(x.texte);
  const GrandeursCircuit g = entrees(Montage::Serie, "rlc").grandeurs;
  for (const std::string& attendu : {std::string("U = 230 V, f = 50 Hz"), std::string("R = 1 kΩ"),
                                    std::string("L = 4,7 H"), std::string("C = 2,2 µF")})
    EXPECT_NE(std::find(t.begin(), t.end(), attendu), t.end()) << attendu;
  // I = U / |Z|: 230 V over |Z| = sqrt(1000² + (4.7·314 − 1 / (2.2e-6·314))²) ≈ 1000.4 Ω.
  const double z = std::hypot(1000.0, 4.7 * 314 - 1 / (2.2e-6 * 314));
  EXPECT_NEAR(g.I, 230 / z * 1000, 1e-6);
  const std::string courant = "I = " + std::to_string(int(std::round(230 / z * 1e5)) / 100) + ",";
  EXPECT_NE(std::find_if(t.begin(), t.end(), [&](const std::string& x) { return x.rfind(courant, 0) == 0; }), t.end())
      << courant;
  EXPECT_NE(std::find(t.begin(), t.end(), "R = 1 k\xCE\xA9"), t.end());
  const Schema point = DisposerSchema(entrees(Montage::Parallele, "lc", "."));
  bool vu = false;
  for (const TexteSchema& x : point.textes) vu |= x.texte == "L = 4.7 H";
  EXPECT_TRUE(vu);
}

TEST(Schema, ShortCircuitWritesNoValueForItsArrows) {
  EntreesSchema e = entrees(Montage::Serie, "lc");
  e.pulsation = 1 / std::sqrt(4.7 * 2.2e-6);
  e.grandeurs = CalculerCircuit(e.circuit, e.pulsation, e.tension);
  ASSERT_TRUE(e.grandeurs.CourtCircuit);
  const Schema s = DisposerSchema(e);
  for (const TexteSchema& t : s.textes) EXPECT_EQ(t.texte.find("U_"), std::string::npos) << t.texte;
  EXPECT_EQ(fleches(s), "u(t)^ i> U_L^ U_C^");
}

TEST(Schema, DescriptionSaysTheCircuitAndItsArrows) {
  EXPECT_EQ(DescriptionSchema(entrees(Montage::Serie, "rlc")),
            "Circuit série : source 230 V, 50 Hz, R = 1 kΩ, L = 4,7 H, C = 2,2 µF ; courant i, tensions U_R, U_L, U_C");
  EXPECT_EQ(DescriptionSchema(entrees(Montage::Serie, "c")),
            "Circuit série : source 230 V, 50 Hz, C = 2,2 µF ; courant i, tension U_C");
  EXPECT_EQ(DescriptionSchema(entrees(Montage::Parallele, "rl", ".")),
            "Circuit parallèle : source 230 V, 50 Hz, R = 1 kΩ, L = 4.7 H ; courant i, courants I_R, I_L");
  EXPECT_EQ(DescriptionSchema(entrees(Montage::Parallele, "l")),
            "Circuit parallèle : source 230 V, 50 Hz, L = 4,7 H ; courant i, courant I_L");
  EXPECT_EQ(DescriptionSchema(entrees(Montage::Serie, "rl", ",", 4.7)),
            "Circuit série : source 230 V, 50 Hz, R = 1 kΩ, r = 4,7 Ω, L = 4,7 H ; courant i, tensions U_R, U_r, U_L");
  EXPECT_EQ(DescriptionSchema(entrees(Montage::Compensation, "rlc")),
            "Circuit compensé : source 230 V, 50 Hz, R = 1 kΩ, L = 4,7 H, C = 2,2 µF ; courant i, courants I_1, I_C");
  EXPECT_EQ(DescriptionSchema(entrees(Montage::Parallele, "l", ",", 10)),
            "Circuit parallèle : source 230 V, 50 Hz, r = 10 Ω, L = 4,7 H ; courant i, courant I_L");
}

// Every arrow's shaft or head, and its name, in its phasor's colour through the same palette.
TEST(Schema, EachArrowInItsPhasorsColour) {
  for (const bool contraste : {false, true}) {
    Palette palette;
    palette.ContrasteEleve = contraste;
    for (const Cas& c : Tableau) {
      const Schema s = DisposerSchema(entrees(c.montage, c.composants, ",", c.r));
      const Raster r = dessiner(s, palette);
      for (const Fleche& f : s.fleches) {
        const TColor phaseur = !f.composant ? (f.genre == GenreFleche::Courant ? clRed : clBlue) : CouleurComposant(*f.composant);
        const Pixel attendu = PixelDe(palette.Resoudre(phaseur));
        EXPECT_EQ(r.at(f.tete.x, f.tete.y), attendu) << c.composants << " " << f.nom;
        // The arrowhead's back row, 6 pixels behind its point, is 7 pixels wide in that colour.
        const int dx = (f.tete.x > f.queue.x) - (f.tete.x < f.queue.x), dy = (f.tete.y > f.queue.y) - (f.tete.y < f.queue.y);
        for (int h = -3; h <= 3; ++h)
          EXPECT_EQ(r.at(f.tete.x - 6 * dx + h * dy, f.tete.y - 6 * dy + h * dx), attendu) << c.composants << " " << f.nom;
        // Its name's ink: every pixel a blend of the face and that colour.
        const Pixel fond = PixelDe(palette.Resoudre(clBtnFace));
        int encre = 0;
        for (int y = f.boiteNom.y0; y < f.boiteNom.y1; ++y)
          for (int x = f.boiteNom.x0; x < f.boiteNom.x1; ++x) {
            if (r.at(x, y) == fond) continue;
            ++encre;
            EXPECT_TRUE(melange(r.at(x, y), fond, attendu)) << c.composants << " " << f.nom << " at " << x << "," << y;
          }
        EXPECT_GT(encre, 4) << c.composants << " " << f.nom;
      }
    }
  }
}

// The ink of one element drawn alone on the box.
struct Elements {
  std::vector<BoiteTexte> boites;
  std::vector<std::string> noms;
};

Elements elements(const Schema& s) {
  Elements e;
  for (const Piece& p : s.pieces) e.boites.push_back(p.boite), e.noms.push_back("piece");
  for (const Fleche& f : s.fleches) {
    const BoiteTexte fl{std::min(f.queue.x, f.tete.x) - 3, std::min(f.queue.y, f.tete.y) - 3,
                        std::max(f.queue.x, f.tete.x) + 4, std::max(f.queue.y, f.tete.y) + 4};
    e.boites.push_back(fl), e.noms.push_back(f.nom + " arrow");
    e.boites.push_back(f.boiteNom), e.noms.push_back(f.nom);
  }
  for (const TexteSchema& t : s.textes) e.boites.push_back(t.boite), e.noms.push_back(t.texte);
  return e;
}

// A current's arrowhead sits on its wire, and a component's on nothing: no box may cross a wire
// but the arrowhead of its own current.
bool croiseFil(const Fil& f, const BoiteTexte& b) {
  const int x0 = std::min(f.a.x, f.b.x), x1 = std::max(f.a.x, f.b.x) + 1;
  const int y0 = std::min(f.a.y, f.b.y), y1 = std::max(f.a.y, f.b.y) + 1;
  return BoiteTexte{x0, y0, x1, y1}.Touche(b);
}

TEST(Schema, EverythingInsideItsBoxAndClearOfTheRestOverRandomSettings) {
  std::mt19937 alea(30);
  const std::vector<double> amplitudes{0, 1, 230, 330};
  for (int essai = 0; essai < 400; ++essai) {
    EtatCircuit c;
    c.Actif = true;
    c.Branchement = std::array{Montage::Serie, Montage::Parallele, Montage::Compensation}[alea() % 3];
    do {
      c.AvecR = alea() % 2, c.AvecL = alea() % 2, c.AvecC = alea() % 2;
    } while (c.NombrePresents() == 0);
    auto tirer = [&](const PlageComposant& p) {
      return p.Min * std::pow(p.Max / p.Min, std::uniform_real_distribution<double>(0, 1)(alea));
    };
    c.R = tirer(PlageResistance), c.L = tirer(PlageInductance), c.C = tirer(PlageCapacite);
    c.RBobine = alea() % 2 ? 0 : tirer({0.1, PlageResistanceBobine.Max, 0, 0});
    EntreesSchema e;
    e.circuit = c;
    e.tension = amplitudes[alea() % amplitudes.size()];
    e.pulsation = 1 + alea() % 1000;
    e.grandeurs = CalculerCircuit(c, e.pulsation, e.tension);
    e.separateur = alea() % 2 ? "," : ".";
    const Schema s = DisposerSchema(e);
    const Elements el = elements(s);
    const BoiteTexte cadre{0, 0, s.largeur, s.hauteur};
    for (std::size_t i = 0; i < el.boites.size(); ++i) {
      const BoiteTexte& b = el.boites[i];
      ASSERT_TRUE(b.x0 >= cadre.x0 && b.y0 >= cadre.y0 && b.x1 <= cadre.x1 && b.y1 <= cadre.y1)
          << el.noms[i] << " leaves the box: " << b.x0 << "," << b.y0 << " " << b.x1 << "," << b.y1;
      for (std::size_t j = i + 1; j < el.boites.size(); ++j)
        ASSERT_FALSE(b.Touche(el.boites[j])) << el.noms[i] << " over " << el.noms[j];
    }
    // Names and texts cross no wire.
    for (const Fleche& f : s.fleches)
      for (const Fil& w : s.fils) ASSERT_FALSE(croiseFil(w, f.boiteNom)) << f.nom << " over a wire";
    for (const TexteSchema& t : s.textes)
      for (const Fil& w : s.fils) ASSERT_FALSE(croiseFil(w, t.boite)) << t.texte << " over a wire";
    // The drawing inks only what the data says: its elements' boxes, its wires and its dots.
    if (essai % 20 == 0) {
      const Raster r = dessiner(s, paletteDeTest());
      std::vector<BoiteTexte> permis = el.boites;
      for (const Fil& w : s.fils)
        permis.push_back({std::min(w.a.x, w.b.x), std::min(w.a.y, w.b.y), std::max(w.a.x, w.b.x) + 1,
                          std::max(w.a.y, w.b.y) + 1});
      for (const Point& n : s.noeuds) permis.push_back({n.x - 2, n.y - 2, n.x + 3, n.y + 3});
      for (int y = 0; y < r.Height(); ++y)
        for (int x = 0; x < r.Width(); ++x) {
          if (r.at(x, y) == pixelDe(clBtnFace)) continue;
          const BoiteTexte px{x, y, x + 1, y + 1};
          ASSERT_TRUE(std::any_of(permis.begin(), permis.end(), [&](const BoiteTexte& b) { return b.Touche(px); }))
              << "ink at " << x << "," << y;
        }
    }
  }
}

}  // namespace
