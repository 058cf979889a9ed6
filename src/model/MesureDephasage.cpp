#include "model/MesureDephasage.h"

#include <cmath>
#include <cstdio>

#include "model/Extended.h"
#include "model/Rounding.h"
#include "texts/Textes.h"

namespace {

constexpr Etendu Pi = DeuxPi / 2;

// The curve's angle at column 0 and its growth per column, as the sample tables compute them.
struct Angle {
  Etendu origine, parColonne, pulsation;
};

Angle angleDe(const EtatSignal& etat, Courbe courbe) {
  const double phase = courbe == Courbe::V ? etat.PhaseV : etat.PhaseI;
  const Etendu pulsation = etat.Pulsation;
  return {(static_cast<Etendu>(phase) - 1) / 100, (pulsation / 314) * DeuxPi / 480, pulsation};
}

// The k-th multiple of π on the curve: θ = kπ at its column.
Croisement croisement(const Angle& a, long long k) {
  const Etendu theta = k * Pi;
  return {static_cast<double>((theta - a.origine) / a.parColonne),
          static_cast<double>((theta - a.origine) / a.pulsation), k % 2 == 0};
}

bool enVue(double colonne) { return colonne >= PremiereColonneMesure && colonne <= DerniereColonneMesure; }

// The crossing of i in the same direction as v's `cv`, nearest to it in time: the phase shift
// brought within half a turn, (PhaseV − PhaseI) / 100 less the whole turns nearest to it.
Croisement partenaire(const EtatSignal& etat, const Croisement& cv) {
  const Angle a = angleDe(etat, Courbe::I);
  const Etendu ecart = (static_cast<Etendu>(etat.PhaseV) - etat.PhaseI) / 100;
  const Etendu reste = ecart - DeuxPi * std::nearbyint(ecart / DeuxPi);
  const Etendu colonne = cv.colonne + reste / a.parColonne;
  return {static_cast<double>(colonne), static_cast<double>(cv.temps + reste / a.pulsation), cv.montant};
}

// The first multiple of π of this parity (0 rising, 1 falling) at or after column 0.
long long premierK(const Angle& a, int parite) {
  auto k = static_cast<long long>(std::ceil(a.origine / Pi));
  if (croisement(a, k).colonne < 0) ++k;  // the division's rounding, at a crossing on column 0
  if (((k % 2) + 2) % 2 != parite) ++k;
  return k;
}

int colonneProche(double colonne) { return static_cast<int>(std::lround(colonne)); }

// t to hundredths or tenths, always with that many decimals: "5,00", "-130,9", never "-0,00".
std::string decimalesFixes(double x, int decimales, std::string_view sep) {
  double arrondi = ArrondiDecimal(x, -decimales);
  if (arrondi == 0) arrondi = 0;
  char tampon[48];
  std::snprintf(tampon, sizeof tampon, "%.*f", decimales, arrondi);
  std::string texte = tampon;
  const std::size_t point = texte.find('.');
  if (point != std::string::npos) texte.replace(point, 1, sep);
  return texte;
}

}  // namespace

double TempsDeColonne(double colonne) {
  return static_cast<double>(DeuxPi * static_cast<Etendu>(colonne) / (314 * 480));
}

Croisement CroisementLePlusProche(const EtatSignal& etat, Courbe courbe, double colonne) {
  const Angle a = angleDe(etat, courbe);
  const Etendu theta = a.origine + a.parColonne * static_cast<Etendu>(colonne);
  return croisement(a, static_cast<long long>(std::nearbyint(theta / Pi)));
}

PlacementMarqueurs PlacerMarqueurs(const EtatSignal& etat, bool courant) {
  const Angle a = angleDe(etat, Courbe::V);
  std::optional<PlacementMarqueurs> premier;
  for (const int parite : {0, 1}) {
    for (long long k = premierK(a, parite);; k += 2) {
      const Croisement cv = croisement(a, k);
      if (cv.colonne > DerniereColonneMesure) break;
      if (!courant) return {cv, std::nullopt};
      const Croisement ci = partenaire(etat, cv);
      if (enVue(ci.colonne)) return {cv, ci};
      if (!premier) premier = PlacementMarqueurs{cv, ci};
    }
  }
  // Half a period is at most 352 columns: some crossing of v is always in view.
  return premier ? *premier : PlacementMarqueurs{croisement(a, premierK(a, 1)), std::nullopt};
}

MesureDephasage Mesurer(const EtatSignal& etat, int colonneV, std::optional<int> colonneI) {
  const auto temps = [&etat](Courbe courbe, int colonne) {
    const Croisement c = CroisementLePlusProche(etat, courbe, colonne);
    return colonneProche(c.colonne) == colonne ? c.temps : TempsDeColonne(colonne);
  };
  MesureDephasage m;
  m.colonneV = colonneV;
  m.colonneI = colonneI;
  m.tV = temps(Courbe::V, colonneV);
  m.periodeMs = static_cast<double>((628 / static_cast<Etendu>(etat.Pulsation)) * 10);
  if (colonneI) {
    m.tI = temps(Courbe::I, *colonneI);
    m.dtMs = (*m.tI - m.tV) * 1000;
    m.phiDegres = 360 * *m.dtMs / m.periodeMs;
  }
  return m;
}

MesureDephasage MesureAutomatique(const EtatSignal& etat, bool courant) {
  const PlacementMarqueurs p = PlacerMarqueurs(etat, courant);
  std::optional<int> colonneI;
  if (p.i) colonneI = colonneProche(p.i->colonne);
  return Mesurer(etat, colonneProche(p.v.colonne), colonneI);
}

int ColonneAimantee(const EtatSignal& etat, Courbe courbe, int colonne) {
  const Croisement c = CroisementLePlusProche(etat, courbe, colonne);
  const int proche = colonneProche(c.colonne);
  if (std::fabs(c.colonne - colonne) <= DistanceAimantation && enVue(proche)) return proche;
  return colonne < PremiereColonneMesure ? PremiereColonneMesure
                                         : (colonne > DerniereColonneMesure ? DerniereColonneMesure : colonne);
}

std::array<std::string, 2> TextesMesure(const MesureDephasage& m, std::string_view sep) {
  if (!m.dtMs) return {};
  return {catalogue::mesure::Ecart({.valeur = decimalesFixes(*m.dtMs, 2, sep)}),
          catalogue::mesure::Phi({.valeur = decimalesFixes(*m.phiDegres, 1, sep)})};
}

std::string PhraseMesure(const MesureDephasage& m, std::string_view sep) {
  const std::string tV = decimalesFixes(m.tV * 1000, 2, sep);
  if (!m.tI) return catalogue::mesure::PhraseV({.tv = tV});
  const auto textes = TextesMesure(m, sep);
  return catalogue::mesure::PhraseVI(
      {.tv = tV, .ti = decimalesFixes(*m.tI * 1000, 2, sep), .ecart = textes[0], .phi = textes[1]});
}
