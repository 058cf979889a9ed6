/*
 * Turns a circuit, a voltage and a pulsation into a current-against-frequency plot and the
 * sentences that go with it. DisposerCourbe comes first: it fixes the plot's rectangle, the
 * frequency span and the current scale, and the drawing functions turn values into pixels only
 * through that layout's colonne and ligne. TracerFondCourbe then erases and paints the background,
 * and TracerPointCourbe adds the slider's point and its line of text on top. TextesCourbe sets the
 * order of the sentences for both the drawing and the spoken description, so a change there moves
 * rows here too.
 */
#include "panels/ResonanceCurve.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "model/CircuitReadouts.h"
#include "model/EtatSignal.h"
#include "model/GrandeursCircuit.h"
#include "model/NumberText.h"
#include "model/SiPrefixes.h"
#include "panels/PanelErase.h"
#include "texts/Textes.h"

namespace {

// Radians per turn: pulsations are in rad/s, and dividing by this gives the hertz that the axis
// and the texts use.
constexpr double Tour = 2 * std::numbers::pi;
constexpr int H = TCanvas::TextHeight;
// The current's labels left of the plot; f₀'s name, then f₁'s and f₂'s above it; the
// frequencies' labels under the axis, then the four lines of texts.
constexpr int Gauche = 32, MargeDroite = 4, LignesTexte = 4;
// Two rows of names fit above the plot: f_0 is written from row 1, f_1 and f_2 from row H + 1, and
// these end just before row 2H + 2, the plot's top.
constexpr int HautTrace = 2 * H + 2;
constexpr int RayonPoint = 3;

int arrondi(double x) { return static_cast<int>(std::lround(x)); }

// The level of the band's edges, as a fraction of I₀.
double niveauBande(const EtatCircuit& c) { return c.Branchement == Montage::Serie ? std::sqrt(0.5) : std::sqrt(2.0); }

// The end point itself stays unpainted, so callers that want it inked pass one pixel more, as the
// axes do with d.bas + 1 and d.droite + 1.
void segment(TCanvas& canvas, TColor couleur, int x0, int y0, int x1, int y1) {
  canvas.Pen.Color = couleur;
  canvas.MoveTo(x0, y0);
  canvas.LineTo(x1, y1);
}

// 3 pixels on, 3 off, along a row or a column.
void tirets(TCanvas& canvas, TColor couleur, int x0, int y0, int x1, int y1) {
  // Expects the start left of or above the end; an empty or reversed run gives n ≤ 0 and draws
  // nothing.
  const bool ligne = y0 == y1;
  const int n = ligne ? x1 - x0 : y1 - y0;
  for (int k = 0; k < n; k += 6) {
    // The last dash is cut at the end: for n = 8 the dashes are 0–3 and 6–8.
    const int fin = std::min(k + 3, n);
    if (ligne)
      segment(canvas, couleur, x0 + k, y0, x0 + fin, y0);
    else
      segment(canvas, couleur, x0, y0 + k, x0, y0 + fin);
  }
}

void texte(TCanvas& canvas, TColor couleur, int x, int y, std::string_view t) {
  canvas.Font.Color = couleur;
  canvas.TextOut(x, y, t);
}

// The unit the current's scale is written in and its factor from mA.
struct UniteCourant {
  std::string_view unite;
  double facteur;
};
// Chosen once from the scale's top so that all labels share one unit: a top of 0.8 mA gives µA and
// a label of 800, a top of 2000 mA gives A and a label of 2.
UniteCourant uniteDe(double sommetMA) {
  if (sommetMA >= 1000) return {"A", 1e-3};
  if (sommetMA < 1) return {"µA", 1e3};
  return {"mA", 1};
}

std::string nombre(double x, std::string_view sep) { return NombreCircuit(x, sep); }

std::string texteFrequence(double f, std::string_view sep) { return ValeurSIEnTexte(f, sep); }

}  // namespace

// Logarithmic position between the span's ends: for 10 to 1000 Hz in a 240-pixel area, 10 falls on
// column 32, 100 on 134 and 1000 on 235. Nothing is clamped, so a frequency outside the span gives
// a column outside the plot, and callers test or limit it first.
int DispositionCourbe::colonne(double f) const {
  const double t = std::log(f / etendue.fMin) / std::log(etendue.fMax / etendue.fMin);
  return gauche + arrondi(t * (droite - gauche));
}

// Zero stands on row bas and sommet on row haut. Rows grow downwards, hence the subtraction; a
// current above sommet lands above the plot unless the caller clamps it.
int DispositionCourbe::ligne(double i) const { return bas - arrondi(i / sommet * (bas - haut)); }

DispositionCourbe DisposerCourbe(const EntreesCourbeResonance& e, int largeur, int hauteur) {
  DispositionCourbe d;
  d.gauche = Gauche;
  d.droite = largeur - MargeDroite - 1;
  d.haut = HautTrace;
  // Reserves, from the bottom up, the four lines of text, one row of frequency labels and 4 pixels
  // of gaps.
  d.bas = hauteur - LignesTexte * H - H - 4;
  d.courbe = ACourbeDeResonance(e.circuit);
  // Without a curve the span and resonance keep their defaults, so colonne and ligne must not be
  // used on this layout; the drawing functions check courbe first.
  if (!d.courbe) return d;
  d.resonance = CalculerResonance(e.circuit, e.tension);
  d.etendue = EtendueDeLaCourbe(e.circuit, d.resonance);
  // The scale holds the largest current drawn: the series' I₀, or the curve's own columns.
  double plus = d.resonance.I0 && e.circuit.Branchement == Montage::Serie ? *d.resonance.I0 : 0;
  for (int x = d.gauche; x <= d.droite; ++x) {
    // The inverse of colonne, and the same sampling as tracerCourbe: the columns measured here are
    // the ones drawn. A narrow series peak can fall between two columns, which is why I₀ is the
    // starting value there.
    const double f = d.etendue.fMin *
                     std::pow(d.etendue.fMax / d.etendue.fMin, double(x - d.gauche) / double(d.droite - d.gauche));
    plus = std::max(plus, CourantAFrequence(e.circuit, f, e.tension));
  }
  d.pasI = FacteurUnDeuxCinq(plus, 4);
  // Rounds the top up to a whole number of steps: a largest current of 7 with a step of 2 gives
  // 3.5, then 4 steps, so 8. The factor just under 1 keeps a ratio that is a hair above an integer
  // from adding an empty step. With no current the top is one step, so ligne doesn't divide by
  // zero.
  d.sommet = plus > 0 ? std::ceil(plus / d.pasI * (1 - 1e-12)) * d.pasI : d.pasI;
  return d;
}

std::vector<std::string> TextesCourbe(const EntreesCourbeResonance& e) {
  std::vector<std::string> l;
  // The single sentence is then the whole list and no point follows; callers that treat the last
  // entry as the point's must check ACourbeDeResonance too.
  if (!ACourbeDeResonance(e.circuit)) {
    l.emplace_back(catalogue::resonance::SansCourbe());
    return l;
  }
  const std::string_view sep = e.separateur;
  const Resonance r = CalculerResonance(e.circuit, e.tension);
  // I0 is read without a test of its own, so a Resonance that has F0 must have I0 as well; the
  // same goes for Q once F1 and F2 are there.
  if (r.F0)
    l.push_back(catalogue::resonance::F0({.f0 = nombre(*r.F0, sep), .i0 = nombre(*r.I0, sep)}));
  else
    l.emplace_back(catalogue::resonance::SansAccord());
  if (r.F1 && r.F2) {
    l.push_back(catalogue::resonance::Bande({.f1 = nombre(*r.F1, sep), .f2 = nombre(*r.F2, sep)}));
    const std::optional<double> formule = CalculerCircuit(e.circuit, e.pulsation, e.tension).Q;
    // The Q read off the band beside the one from the formula, or a dash where the circuit gives
    // none.
    l.push_back(catalogue::resonance::Q({.q = nombre(*r.Q, sep), .formule = formule ? nombre(*formule, sep) : "–"}));
  } else {
    // One sentence replaces the band's and Q's two, so the list has three entries instead of four
    // and the point's moves up a row.
    l.emplace_back(catalogue::resonance::SansBande());
  }
  l.push_back(TextePointCourbe(e));
  return l;
}

std::string TextePointCourbe(const EntreesCourbeResonance& e) {
  const double i = CalculerCircuit(e.circuit, e.pulsation, e.tension).I;
  return catalogue::resonance::Point({.f = nombre(e.pulsation / Tour, e.separateur), .i = nombre(i, e.separateur)});
}

std::string DescriptionFondCourbe(const EntreesCourbeResonance& e) {
  // Built from the drawn sentences so that speech and picture agree. The point's is taken off
  // because DescriptionCourbe appends it afresh, which lets a caller keep this part while only the
  // pulsation changes.
  std::vector<std::string> textes = TextesCourbe(e);
  if (ACourbeDeResonance(e.circuit)) textes.pop_back();  // the point's
  std::string lignes;
  for (const std::string& t : textes) {
    if (!lignes.empty()) lignes.append(catalogue::annonces::Separateur());
    lignes.append(t);
  }
  if (!ACourbeDeResonance(e.circuit)) return lignes;
  const EtendueResonance et = EtendueDeLaCourbe(e.circuit, CalculerResonance(e.circuit, e.tension));
  const std::string_view sep = e.separateur;
  return catalogue::resonance::Description({.fmin = nombre(et.fMin, sep),
                                            .fmax = nombre(et.fMax, sep),
                                            .fa = nombre(PlagePulsation.Min / Tour, sep),
                                            .fb = nombre(PlagePulsation.Max / Tour, sep),
                                            .lignes = lignes});
}

// "f_0" said as "f 0", as the readouts' "U_R" is.
std::string DescriptionCourbe(const std::string& fond, const EntreesCourbeResonance& e) {
  std::string d = fond;
  if (ACourbeDeResonance(e.circuit)) d.append(catalogue::annonces::Separateur()).append(TextePointCourbe(e));
  std::replace(d.begin(), d.end(), '_', ' ');
  return d;
}

std::string DescriptionCourbe(const EntreesCourbeResonance& e) { return DescriptionCourbe(DescriptionFondCourbe(e), e); }

namespace {

// The slider's range shaded across the plot, its edges in silver where they fall inside it.
void tracerPlageCurseur(TCanvas& canvas, const DispositionCourbe& d) {
  const double fa = PlagePulsation.Min / Tour, fb = PlagePulsation.Max / Tour;
  // The slider's range is cut to the span before the conversion, then the columns to the plot.
  const int xa = std::max(d.colonne(std::max(fa, d.etendue.fMin)), d.gauche),
            xb = std::min(d.colonne(std::min(fb, d.etendue.fMax)), d.droite);
  // No overlap between the slider's range and the span, or one narrower than a column: nothing is
  // shaded.
  if (fa > d.etendue.fMax || fb < d.etendue.fMin || xb <= xa) return;
  canvas.Pen.Color = clWindow;
  canvas.Brush.Color = clWindow;
  canvas.Rectangle(xa, d.haut, xb + 1, d.bas);
  // Back to the panel's face before any text is written, since a text's box is filled with the
  // brush.
  canvas.Brush.Color = clBtnFace;
  if (fa >= d.etendue.fMin) tirets(canvas, clSilver, xa, d.haut, xa, d.bas);
  if (fb <= d.etendue.fMax) tirets(canvas, clSilver, xb, d.haut, xb, d.bas);
}

// The current's axis, its ticks at the 1–2–5 step and their labels right-aligned before it.
void tracerAxeI(TCanvas& canvas, const DispositionCourbe& d, std::string_view sep) {
  const UniteCourant u = uniteDe(d.sommet);
  segment(canvas, clBlack, d.gauche, d.haut, d.gauche, d.bas + 1);
  // The top is a whole number of steps, but the division may come out slightly below it; rounding
  // rather than truncating keeps the last tick.
  const int n = static_cast<int>(std::lround(d.sommet / d.pasI));
  for (int k = 0; k <= n; ++k) {
    const int y = d.ligne(k * d.pasI);
    segment(canvas, clBlack, d.gauche - 3, y, d.gauche, y);
    const std::string t = ReelEnTexte(k * d.pasI * u.facteur, sep);
    // Ends 4 pixels before the axis, clear of the 3-pixel tick, and is centred on the tick's row.
    texte(canvas, clBlack, d.gauche - 4 - canvas.TextWidth(t), y - H / 2, t);
  }
  texte(canvas, clBlack, 0, 0, catalogue::resonance::AxeI({.unite = u.unite}));
}

// Where the axis's name in the top row ends.
int finNomAxeI(const TCanvas& canvas, const DispositionCourbe& d) {
  return canvas.TextWidth(catalogue::resonance::AxeI({.unite = uniteDe(d.sommet).unite}));
}

// The frequencies' axis, ticks at 1, 2 and 5 of each decade, a label wherever it fits beside the
// last one and before the axis's name at the right.
void tracerAxeF(TCanvas& canvas, const DispositionCourbe& d, std::string_view sep, int largeur) {
  segment(canvas, clBlack, d.gauche, d.bas, d.droite + 1, d.bas);
  const std::string_view nomAxe = catalogue::resonance::AxeF();
  const int xNom = largeur - 1 - canvas.TextWidth(nomAxe), yTexte = d.bas + 3;
  texte(canvas, clBlack, xNom, yTexte, nomAxe);
  int finDernier = 0;
  // Starts at the decade at or below fMin and goes on to the one at or above fMax; the test inside
  // drops what lies beyond. From 30 Hz, 10 and 20 are skipped and 50 is the first tick.
  for (int decade = static_cast<int>(std::floor(std::log10(d.etendue.fMin)));
       decade <= static_cast<int>(std::ceil(std::log10(d.etendue.fMax))); ++decade)
    for (const double m : {1.0, 2.0, 5.0}) {
      // Positive powers of ten are exact in a double over a wide range, so dividing by one gives a
      // closer value for a negative decade than raising 10 to a negative exponent might.
      const double f = m * (decade >= 0 ? std::pow(10.0, decade) : 1 / std::pow(10.0, -decade));
      if (f < d.etendue.fMin || f > d.etendue.fMax) continue;
      const int x = d.colonne(f);
      // Drawn before the label is tested: a tick stays even where its label doesn't fit.
      segment(canvas, clBlack, x, d.bas, x, d.bas + 3);
      const std::string t = texteFrequence(f, sep);
      const int l = canvas.TextWidth(t), x0 = std::max(x - l / 2, 0);
      // At least 4 pixels separate neighbouring labels: after one that ends at 110, the next must
      // start at 114 or later. A label may begin up to 3 pixels left of the axis, and must end 4
      // before the axis's name.
      if (x0 < std::max(finDernier + 4, d.gauche - 3) || x0 + l > xNom - 4) continue;
      texte(canvas, clBlack, x0, yTexte, t);
      finDernier = x0 + l;
    }
}

// f₀'s line, the band's edges and level, and their names above the plot.
void tracerBande(TCanvas& canvas, const DispositionCourbe& d, const EtatCircuit& c, std::string_view sep, int largeur) {
  const Resonance& r = d.resonance;
  // False for an absent value as well as for one outside the span, so it guards both the
  // dereference and colonne.
  const auto dedans = [&](const std::optional<double>& f) { return f && *f >= d.etendue.fMin && *f <= d.etendue.fMax; };
  TCanvas::SansFond sansFond(canvas);
  if (dedans(r.F0)) {
    const int x = d.colonne(*r.F0);
    segment(canvas, clBlue, x, d.haut, x, d.bas);
    const int l = canvas.TextWidth("f_0");
    // Centred on its line, but pushed clear of the current axis's name, which shares the top rows,
    // and kept inside the right edge. std::clamp needs its bounds in order, so the area must be
    // wide enough for both names.
    texte(canvas, clBlue, std::clamp(x - l / 2, finNomAxeI(canvas, d) + 4, largeur - 1 - l), 1, "f_0");
  }
  if (!(r.F1 && r.F2 && r.I0)) return;
  // For an I₀ of 100 mA the level is about 70.7 mA in series, below the peak, and 141.4 mA in
  // parallel, above the dip.
  const int yBande = d.ligne(*r.I0 * niveauBande(c));
  tirets(canvas, clGreen, d.gauche + 1, yBande, d.droite + 1, yBande);
  const std::string niveau = catalogue::resonance::Niveau({.facteur = ReelAvecDecimales(niveauBande(c), 3, sep)});
  const int lNiveau = canvas.TextWidth(niveau);
  // Above the dashed line where a row of text fits under the plot's top, otherwise just beneath
  // it.
  const int yNiveau = yBande - H - 1 >= d.haut ? yBande - H - 1 : yBande + 2;
  texte(canvas, clGreen, std::max(d.droite - lNiveau, d.gauche + 1), yNiveau, niveau);
  const int l1 = canvas.TextWidth("f_1"), l2 = canvas.TextWidth("f_2");
  int fin1 = d.gauche;
  if (dedans(r.F1)) {
    const int x = d.colonne(*r.F1);
    tirets(canvas, clGreen, x, d.haut, x, d.bas);
    // Placed left of its line, leaving room on the right for f_2 and a gap of 2. With a width of
    // 240 and names of 15 pixels, f_1 starts at 207 at most and ends at 222; f_2 then has 224 as
    // both its bounds, so its clamp stays valid.
    const int x0 = std::clamp(x - l1 - 1, d.gauche, largeur - 1 - l1 - l2 - 2);
    texte(canvas, clGreen, x0, H + 1, "f_1");
    fin1 = x0 + l1;
  }
  if (dedans(r.F2)) {
    const int x = d.colonne(*r.F2);
    tirets(canvas, clGreen, x, d.haut, x, d.bas);
    texte(canvas, clGreen, std::clamp(x + 2, fin1 + 2, largeur - 1 - l2), H + 1, "f_2");
  }
}

// The curve, one point per column.
void tracerCourbe(TCanvas& canvas, const DispositionCourbe& d, const EntreesCourbeResonance& e) {
  canvas.Pen.Color = clRed;
  const double rapport = d.etendue.fMax / d.etendue.fMin;
  for (int x = d.gauche; x <= d.droite; ++x) {
    const double f = d.etendue.fMin * std::pow(rapport, double(x - d.gauche) / double(d.droite - d.gauche));
    // Rounding or a scale edge can't carry the curve out of the plot.
    const int y = std::clamp(d.ligne(CourantAFrequence(e.circuit, f, e.tension)), d.haut, d.bas);
    if (x == d.gauche) {
      canvas.MoveTo(x, y);
    } else {
      canvas.LineTo(x, y);
    }
  }
  canvas.LineTo(canvas.PenPos().x + 1, canvas.PenPos().y);  // the last column's point too
}

// The texts beneath, in the colours of what they name.
void ecrireTextes(TCanvas& canvas, const EntreesCourbeResonance& e, int hauteur) {
  const std::vector<std::string> l = TextesCourbe(e);
  // TracerPointCourbe repeats this first row for its own line; the two must change together.
  const int y0 = hauteur - LignesTexte * H - 1;
  const bool courbe = ACourbeDeResonance(e.circuit);
  for (std::size_t k = 0; k < l.size(); ++k) {
    const bool point = courbe && k + 1 == l.size();
    if (point) continue;  // the point's, with the point
    // The sentence that stands in for a missing curve is black; otherwise f₀'s line is blue, and
    // the band's and Q's are green like the dashes.
    const TColor couleur = !courbe ? clBlack : k == 0 ? clBlue : clGreen;
    texte(canvas, couleur, 2, y0 + static_cast<int>(k) * H, l[k]);
  }
}

}  // namespace

void TracerFondCourbe(TCanvas& canvas, const EntreesCourbeResonance& e, const DispositionCourbe& d) {
  const int largeur = LargeurPanneau(canvas), hauteur = HauteurPanneau(canvas);
  // The face under every text's box, whatever the canvas held.
  canvas.Brush.Color = clBtnFace;
  canvas.Brush.Style = bsSolid;
  EffacerPanneau(canvas);
  canvas.Pen.Width = 1;
  if (d.courbe) {
    // First of the layers, because its filled rectangle would cover the axes, the band's lines and
    // the curve.
    tracerPlageCurseur(canvas, d);
    tracerAxeI(canvas, d, e.separateur);
    tracerAxeF(canvas, d, e.separateur, largeur);
    tracerBande(canvas, d, e.circuit, e.separateur, largeur);
    tracerCourbe(canvas, d, e);
  }
  ecrireTextes(canvas, e, hauteur);
}

// Only adds ink: the canvas must hold a background without an earlier point, drawn with the same
// layout. The circuit and voltage must also be those the layout was made from, or the point leaves
// the curve.
void TracerPointCourbe(TCanvas& canvas, const EntreesCourbeResonance& e, const DispositionCourbe& d) {
  if (!d.courbe) return;
  const int hauteur = HauteurPanneau(canvas);
  const double f = e.pulsation / Tour;
  const double i = CalculerCircuit(e.circuit, e.pulsation, e.tension).I;
  // The point's line is the last: the fourth, or the third where there is no band.
  const int rang = d.resonance.F1 ? 3 : 2;
  // Written before the brush turns black, which would otherwise fill the text's box.
  texte(canvas, clBlack, 2, hauteur - LignesTexte * H - 1 + rang * H, TextePointCourbe(e));
  canvas.Pen.Color = clBlack;
  canvas.Brush.Color = clBlack;
  // The scale was fitted to the plot's columns, so a point beyond the span may carry a larger
  // current; it then stays on the top row.
  const int y = std::clamp(d.ligne(i), d.haut, d.bas);
  if (f < d.etendue.fMin || f > d.etendue.fMax) {
    // Outside the span: an arrow at the edge, pointing to where the point is.
    const int x = f < d.etendue.fMin ? d.gauche + 1 : d.droite - 1, s = f < d.etendue.fMin ? 1 : -1;
    // Four columns of 1, 3, 5 and 7 pixels, the single one nearest the edge as the tip; s widens
    // the arrow towards the plot's inside.
    for (int k = 0; k < 4; ++k) segment(canvas, clBlack, x + s * k, y - k, x + s * k, y + k + 1);
  } else {
    const int x = d.colonne(f);
    canvas.Ellipse(x - RayonPoint, y - RayonPoint, x + RayonPoint + 1, y + RayonPoint + 1);
  }
  // Leaves the face colour for whatever text is drawn next on this canvas.
  canvas.Brush.Color = clBtnFace;
}

void TracerCourbeResonance(TCanvas& canvas, const EntreesCourbeResonance& e) {
  // One layout serves both steps, so the point lands on the curve just drawn.
  const DispositionCourbe d = DisposerCourbe(e, LargeurPanneau(canvas), HauteurPanneau(canvas));
  TracerFondCourbe(canvas, e, d);
  TracerPointCourbe(canvas, e, d);
}
