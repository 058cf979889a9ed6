#include "window/EtatCsv.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>

#include "model/MesureDephasage.h"
#include "texts/Textes.h"

namespace {

constexpr std::size_t NombreLignes = DerniereColonneDonnees - PremiereColonneDonnees + 1;
constexpr double Aucune = std::numeric_limits<double>::quiet_NaN();

// The time and the angles of every row, which each source of columns reads.
struct Instants {
  std::vector<double> secondes;
  double pulsation;
  double phaseV, phaseI;  // radians
  double courantEfficace;  // mA, NaN without a finite current
};

// A sinusoid of RMS value `efficace` at the angle ω t + `phase`, on every row.
std::vector<double> sinusoide(const Instants& t, double efficace, double phase) {
  std::vector<double> valeurs(NombreLignes);
  for (std::size_t k = 0; k < NombreLignes; ++k)
    valeurs[k] = efficace * std::numbers::sqrt2 * std::sin(t.pulsation * t.secondes[k] + phase);
  return valeurs;
}

void colonnesSignal(const TForm1& f, const Instants& t, std::vector<ColonneDonnees>& colonnes) {
  using namespace catalogue::donnees;
  std::vector<double> ms(NombreLignes);
  for (std::size_t k = 0; k < NombreLignes; ++k) ms[k] = t.secondes[k] * 1000;
  const double u = -f.Etat.Amplitude;
  std::vector<double> v = sinusoide(t, u, t.phaseV), i = sinusoide(t, t.courantEfficace, t.phaseI), p(NombreLignes);
  for (std::size_t k = 0; k < NombreLignes; ++k) p[k] = v[k] * i[k] / 1000;
  colonnes.push_back({std::string(Temps()), std::move(ms)});
  colonnes.push_back({std::string(Tension()), std::move(v)});
  colonnes.push_back({std::string(Courant()), std::move(i)});
  colonnes.push_back({std::string(Puissance()), std::move(p)});
}

// The components' values, checked ones only, as the chain of the phasor diagram draws them.
void colonnesCircuit(const TForm1& f, const Instants& t, std::vector<ColonneDonnees>& colonnes) {
  const EtatCircuit& c = f.Circuit();
  if (!c.Actif) return;
  const GrandeursCircuit g = f.Grandeurs();
  const double quart = std::numbers::pi / 2;
  const bool avec[] = {c.AvecR, c.AvecL, c.AvecC};
  using namespace catalogue::donnees;
  if (c.Branchement == Montage::Parallele) {
    const std::array<ColonneDonnees, 3> branches{{{std::string(CourantR()), sinusoide(t, g.IR, t.phaseV)},
                                                  {std::string(CourantL()), sinusoide(t, g.IL, t.phaseV - quart)},
                                                  {std::string(CourantC()), sinusoide(t, g.IC, t.phaseV + quart)}}};
    for (std::size_t n = 0; n < 3; ++n)
      if (avec[n]) colonnes.push_back(branches[n]);
    return;
  }
  // A short circuit has no finite current, so no finite voltage across its L and C.
  const double phaseI = g.CourtCircuit ? Aucune : t.phaseI;
  const std::array<ColonneDonnees, 3> tensions{{{std::string(TensionR()), sinusoide(t, g.UR, phaseI)},
                                                {std::string(TensionL()), sinusoide(t, g.UL, phaseI + quart)},
                                                {std::string(TensionC()), sinusoide(t, g.UC, phaseI - quart)}}};
  for (std::size_t n = 0; n < 3; ++n)
    if (avec[n]) colonnes.push_back(tensions[n]);
}

// The figure of "XY (Lissajous)" while it is shown: v and i in divisions of their calibres, as
// the figure's X and Y read on its graticule.
void colonnesXY(const TForm1& f, const Instants& t, std::vector<ColonneDonnees>& colonnes) {
  if (!f.FigureXY()) return;
  const EcranOscilloscope e = f.Ecran();
  const double cv = ValeurCalibre(e.calibres.v), ci = ValeurCalibre(e.calibres.i);
  std::vector<double> x = sinusoide(t, -f.Etat.Amplitude, t.phaseV), y = sinusoide(t, t.courantEfficace, t.phaseI);
  for (double& v : x) v /= cv;
  for (double& i : y) i /= 1000 * ci;  // mA against A/div
  colonnes.push_back({std::string(catalogue::donnees::XDivisions()), std::move(x)});
  colonnes.push_back({std::string(catalogue::donnees::YDivisions()), std::move(y)});
}

// Each source adds the columns of what the window shows; an option that shows more data adds its
// own function here.
using Source = void (*)(const TForm1&, const Instants&, std::vector<ColonneDonnees>&);
constexpr std::array<Source, 3> Sources{&colonnesSignal, &colonnesCircuit, &colonnesXY};

Instants instants(const TForm1& f) {
  Instants t;
  t.secondes.resize(NombreLignes);
  for (std::size_t k = 0; k < NombreLignes; ++k)
    t.secondes[k] = TempsDeColonne(static_cast<double>(PremiereColonneDonnees + static_cast<int>(k)));
  t.pulsation = f.Etat.Pulsation;
  t.phaseV = f.Etat.PhaseV / 100;
  t.phaseI = f.Etat.PhaseI / 100;
  t.courantEfficace = -f.Etat.Amplitude / 3.0;
  if (f.Circuit().Actif) {
    const GrandeursCircuit g = f.Grandeurs();
    t.phaseI = t.phaseV - g.PhiDegres * (std::numbers::pi / 180);
    t.courantEfficace = g.CourtCircuit ? Aucune : g.I;
  }
  return t;
}

// Ten decimals, the trailing zeros dropped, no "-0": within 5e-11 of the double, which a
// spreadsheet reads back as a number.
std::string nombre(double x, std::string_view separateur) {
  if (!std::isfinite(x)) return {};
  char tampon[400];
  std::snprintf(tampon, sizeof tampon, "%.10f", x);
  std::string s(tampon);
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  if (s == "-0") s = "0";
  if (const auto point = s.find('.'); point != std::string::npos) s.replace(point, 1, separateur);
  return s;
}

// RFC 4180: a field holding the separator, a quote or a line end is quoted, its quotes doubled.
std::string champ(std::string_view texte, std::string_view separateur) {
  if (texte.find_first_of("\"\r\n") == std::string_view::npos && texte.find(separateur) == std::string_view::npos)
    return std::string(texte);
  std::string s = "\"";
  for (const char c : texte) s += c == '"' ? std::string("\"\"") : std::string(1, c);
  return s + "\"";
}

}  // namespace

std::vector<ColonneDonnees> ColonnesDonnees(const TForm1& f) {
  const Instants t = instants(f);
  std::vector<ColonneDonnees> colonnes;
  for (const Source source : Sources) source(f, t, colonnes);
  return colonnes;
}

std::string_view SeparateurChamps(std::string_view separateurDecimal) {
  return separateurDecimal == "," ? ";" : ",";
}

std::string EtatEnCsv(const TForm1& f) {
  const std::vector<ColonneDonnees> colonnes = ColonnesDonnees(f);
  const std::string_view decimal = f.SeparateurDecimal(), sep = SeparateurChamps(decimal);
  std::string csv;
  for (std::size_t n = 0; n < colonnes.size(); ++n) csv.append(n ? sep : "").append(champ(colonnes[n].entete, sep));
  csv += "\r\n";
  for (std::size_t k = 0; k < NombreLignes; ++k) {
    for (std::size_t n = 0; n < colonnes.size(); ++n)
      csv.append(n ? sep : "").append(champ(nombre(colonnes[n].valeurs[k], decimal), sep));
    csv += "\r\n";
  }
  return csv;
}
