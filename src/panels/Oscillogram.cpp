#include "panels/Oscillogram.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "panels/LabelPlacement.h"
#include "panels/Graticule.h"
#include "panels/PanelErase.h"
#include "model/Calibres.h"

namespace {

// The legend, followed by its scale factor where there is one; without, nothing is built, so a
// redraw allocates nothing.
void ecrireLegende(TCanvas& canvas, int x, int y, std::string_view legende, std::string_view facteur) {
  if (facteur.empty())
    canvas.TextOut(x, y, legende);
  else
    canvas.TextOut(x, y, std::string(legende).append(facteur));
}

constexpr int LigneAxe = 250;
constexpr std::string_view Titre = "Oscillogramme(s) de(s) grandeur(s) temporelle(s) :";

// One tick of the graduation: its degree label, and on every third tick its time label, each
// shifted left by about half its width so that it stands centred on the tick.
struct Graduation {
  std::string_view degres;
  int decalageDegres;
  std::string_view temps;  // empty where the tick carries no time label
  int decalageTemps;
};

constexpr std::array<Graduation, 12> Graduations{{
    {"30°", 7, {}, 0},
    {"60°", 7, {}, 0},
    {"90°", 7, "5", 3},
    {"120°", 10, {}, 0},
    {"150°", 10, {}, 0},
    {"180°", 10, "10", 5},
    {"210°", 10, {}, 0},
    {"240°", 10, {}, 0},
    {"270°", 10, "15", 5},
    {"300°", 10, {}, 0},
    {"330°", 10, {}, 0},
    {"360°", 10, "20", 5},
}};

// The legends of v, i and p (the original's, or with the calibrated screen the units its calibres
// are written in), each followed by its scale factor where there is one. The power's ends where
// the original's ends.
struct Legendes {
  std::string_view tension, courant, puissance;
};

void tracerAxeEtLegendes(TCanvas& canvas, const Legendes& legendes, std::string_view facteurI,
                         std::string_view facteurP) {
  const int largeur = LargeurPanneau(canvas);
  canvas.Pen.Color = clBlack;
  canvas.MoveTo(0, LigneAxe);
  canvas.LineTo(largeur, LigneAxe);

  canvas.Font.Color = clBlue;
  canvas.TextOut(10, 0, legendes.tension);
  canvas.Font.Color = clRed;
  ecrireLegende(canvas, 10, 15, legendes.courant, facteurI);
  canvas.Font.Color = clGreen;
  // Scaled, the power's legend grows to the left: its end stays inside the panel, where the
  // option's lines are right-aligned.
  const int xPuissance =
      facteurP.empty() && legendes.puissance == LegendePuissance()
          ? XLegendePuissance
          : XLegendePuissance + canvas.TextWidth(LegendePuissance()) -
                canvas.TextWidth(std::string(legendes.puissance).append(facteurP));
  ecrireLegende(canvas, xPuissance, 0, legendes.puissance, facteurP);

  canvas.Font.Color = clBlack;
  canvas.TextOut(largeur - 30, 252, catalogue::panneaux::Temps());
  canvas.TextOut(largeur - 30, 235, catalogue::panneaux::Angle());
}

Legendes legendesOriginales() {
  return {catalogue::panneaux::Tension(), catalogue::panneaux::Courant(), LegendePuissance()};
}

// The twelve ticks of the time axis with their times and angles, then the title once.
void tracerGraduation(TCanvas& canvas, bool titre = true) {
  for (int i = 1; i <= 12; ++i) {
    const int x = 40 * i;
    const Graduation& g = Graduations[static_cast<std::size_t>(i - 1)];

    canvas.Pen.Width = 1;
    canvas.Pen.Color = clBlack;
    canvas.MoveTo(x, LigneAxe);
    canvas.LineTo(x, LigneAxe + 5);

    canvas.Font.Color = clBlack;
    if (i % 3 == 0) canvas.TextOut(x - g.decalageTemps, 260, g.temps);
    canvas.TextOut(x - g.decalageDegres, 230, g.degres);
  }

  // The title at the bottom left. Written at the end of every pass of the graduation, as it once
  // was, it would land 12 times on the same opaque box, which nothing in between touches: once
  // leaves the same pixels and the same pen position, for a tenth of a redraw less.
  if (!titre) return;
  canvas.Font.Color = clBlack;
  canvas.TextOut(5, 485, Titre);
}

// Sample 1 goes to column 0, not 1: the first segment runs from x = 0 straight to x = 2.
void tracerCourbe(TCanvas& canvas, const TableEchantillons& table, TColor couleur) {
  canvas.Pen.Width = 3;
  canvas.Pen.Color = couleur;
  canvas.MoveTo(0, table[TableEchantillons::Premier]);
  for (int k = TableEchantillons::Premier + 1; k <= TableEchantillons::Dernier; ++k) {
    canvas.LineTo(k, table[k]);
  }
}

// The name stands 10 pixels left of and 15 above its own curve's sample at x = xNom + 10.
void ecrireNom(TCanvas& canvas, const TableEchantillons& table, int xNom, TColor couleur, std::string_view nom) {
  canvas.Font.Color = couleur;
  canvas.TextOut(xNom, table[xNom + 10] - 15, nom);
}

// With the mode's own scales, the names are kept clear of the texts of the background (the
// legends, whose factors must stay readable, the graduation's labels, the title) and of one
// another: where the original puts them if that is free, else below the sample, else further
// along the curve. Each keeps its opaque box, as the original writes it.
class NomsDegages {
public:
  NomsDegages(const TCanvas& canvas, std::span<const BoiteTexte> autres)
      : largeur_(LargeurPanneau(canvas)), hauteur_(HauteurPanneau(canvas)) {
    for (const BoiteTexte& b : autres) o_.AjouterBoite(b);
    o_.AjouterBoite({0, 0, 125, 29});                                  // the legends of v and i
    o_.AjouterBoite({XLegendePuissance - 80, 0, largeur_, 13});          // the power's, scaled
    for (int i = 1; i <= 12; ++i) {
      const Graduation& g = Graduations[static_cast<std::size_t>(i - 1)];
      const int x = 40 * i;
      o_.AjouterBoite({x - g.decalageDegres, 230, x - g.decalageDegres + canvas.TextWidth(g.degres), 243});
      if (i % 3 == 0) o_.AjouterBoite({x - g.decalageTemps, 260, x - g.decalageTemps + canvas.TextWidth(g.temps), 273});
    }
    o_.AjouterBoite({largeur_ - 30, 235, largeur_, 265});  // "angle°" and "t (ms)"
    o_.AjouterBoite({5, 485, 5 + canvas.TextWidth(Titre), 498});
    o_.AjouterBoite({0, 449, largeur_, 483});  // the measure's Δt and φ, wherever they stand
  }
  void Ecrire(TCanvas& canvas, const TableEchantillons& table, int xNom, TColor couleur, std::string_view nom) {
    const int l = canvas.TextWidth(nom);
    std::array<BoiteTexte, 20> c{};
    std::size_t n = 0;
    // Near the axis, the nearer places fall on the graduation's labels: the further ones clear them.
    for (const int hauteur : {-15, 3, -36, 26})
      for (const int decalage : {0, 25, -25, 50, -50}) {
        // Right of the column where "P moy" stands.
        const int x = std::clamp(xNom + decalage, 33, largeur_ - l);
        const int echantillon = table[std::clamp(x + 10, TableEchantillons::Premier, TableEchantillons::Dernier)];
        c[n++] = {x, echantillon + hauteur, x + l, echantillon + hauteur + TCanvas::TextHeight};
      }
    const BoiteTexte b = MeilleurePlace(o_, c.data(), n, largeur_, hauteur_);
    canvas.Font.Color = couleur;
    canvas.TextOut(b.x0, b.y0, nom);
    o_.AjouterBoite(b);
  }

private:
  Obstacles o_;
  int largeur_, hauteur_;
};

void tracerProjection(TCanvas& canvas, int ligne, int curseur) {
  canvas.MoveTo(0, ligne);
  canvas.Pen.Color = clSilver;
  canvas.Pen.Width = 1;
  canvas.LineTo(curseur, ligne);
}

}  // namespace

void InitPaintBox1(TCanvas& canvas, std::string_view facteurI, std::string_view facteurP) {
  EffacerPanneau(canvas);
  tracerAxeEtLegendes(canvas, legendesOriginales(), facteurI, facteurP);
  tracerGraduation(canvas);
}

void InitPaintBox1Oscilloscope(TCanvas& canvas, const CalibresEcran& calibres, std::string_view separateur) {
  EffacerPanneau(canvas);
  TracerGraticule(canvas, calibres);
  // "v(t) en (mV)", "i(t) en (A)", "p(t) en (kW)": the units the calibres are written in.
  const auto unite = [&](Voie voie, int n) { return NombreEtUnite(voie, n, separateur).second; };
  const std::string tension = catalogue::panneaux::TensionEn({.unite = unite(Voie::Tension, calibres.v)}),
                    courant = catalogue::panneaux::CourantEn({.unite = unite(Voie::Courant, calibres.i)}),
                    puissance = catalogue::panneaux::PuissanceEn({.unite = unite(Voie::Puissance, calibres.p)});
  tracerAxeEtLegendes(canvas, {tension, courant, puissance}, {}, {});
  tracerGraduation(canvas, false);
  EcrireCalibres(canvas, calibres, separateur);
}

void TraceEcran(TCanvas& canvas, const EtatSignal& etat, bool courant, bool puissance, bool nomsDegages,
                std::span<const BoiteTexte> autres) {
  if (nomsDegages) {
    // Every curve before the names, which are placed against one another.
    NomsDegages noms(canvas, autres);
    tracerCourbe(canvas, etat.TableV, clBlue);
    if (courant) tracerCourbe(canvas, etat.TableI, clRed);
    if (puissance) tracerCourbe(canvas, etat.TableP, clGreen);
    noms.Ecrire(canvas, etat.TableV, 60, clBlue, "v(t)");
    if (courant) noms.Ecrire(canvas, etat.TableI, 160, clRed, "i(t)");
    if (puissance) noms.Ecrire(canvas, etat.TableP, 110, clGreen, "p(t)");
    return;
  }
  tracerCourbe(canvas, etat.TableV, clBlue);
  ecrireNom(canvas, etat.TableV, 60, clBlue, "v(t)");
  if (courant) {
    tracerCourbe(canvas, etat.TableI, clRed);
    ecrireNom(canvas, etat.TableI, 160, clRed, "i(t)");
  }
  // The power does not depend on the current's box: p may be shown without i.
  if (puissance) {
    tracerCourbe(canvas, etat.TableP, clGreen);
    ecrireNom(canvas, etat.TableP, 110, clGreen, "p(t)");
  }
}

std::array<BoiteTexte, 3> BoitesDesNoms(const TCanvas& canvas, const EtatSignal& etat, bool courant, bool puissance) {
  const auto boite = [&](const TableEchantillons& t, int x, std::string_view nom) {
    return BoiteTexte{x, t[x + 10] - 15, x + canvas.TextWidth(nom), t[x + 10] - 2};
  };
  return {boite(etat.TableV, 60, "v(t)"), courant ? boite(etat.TableI, 160, "i(t)") : BoiteTexte{},
          puissance ? boite(etat.TableP, 110, "p(t)") : BoiteTexte{}};
}

// The projections end one pixel short of the cursor (LineTo leaves its end pixel), so the cursor
// column stays black; the cursor's 501 rows are the panel's height as a fixed number.
void TraceCurseurTemps(TCanvas& canvas, const EtatSignal& etat, int curseur, bool courant, bool projections) {
  canvas.MoveTo(curseur, 0);
  canvas.Pen.Color = clBlack;
  canvas.Pen.Width = 1;
  canvas.LineTo(curseur, 501);

  if (!projections) return;
  tracerProjection(canvas, etat.YPointeV, curseur);
  if (courant) tracerProjection(canvas, etat.YPointeI, curseur);
}
