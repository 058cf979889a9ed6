#include "panels/Phasors.h"

#include <cmath>
#include <string_view>

#include "model/Extended.h"
#include "model/Rounding.h"
#include "panels/PanelErase.h"

namespace {

constexpr int Centre = 250;

void tracerAxes(TCanvas& canvas) {
  canvas.MoveTo(0, Centre);
  canvas.LineTo(LargeurPanneau(canvas), Centre);
  canvas.MoveTo(Centre, 0);
  canvas.LineTo(Centre, HauteurPanneau(canvas));
}

void tracerMarqueLegende(TCanvas& canvas, int ligne, TColor couleur) {
  canvas.Pen.Color = couleur;
  canvas.MoveTo(0, ligne);
  canvas.LineTo(3, ligne);
}

// The i circle's square is rounded corner by corner from the real third of the amplitude.
void tracerCercleI(TCanvas& canvas, Etendu amplitude) {
  const Etendu tiers = amplitude / 3;
  canvas.Ellipse(ArrondiEntier(Centre - tiers), ArrondiEntier(Centre + tiers), ArrondiEntier(Centre + tiers),
                 ArrondiEntier(Centre - tiers));
}

// θ = ((PositionT × 628) × Pulsation) / 15072000 + phase / 100: 628 / 15072000 is 1 / 24000 s
// per pixel of the time axis, and the phase here has no 0.01 rad delay, unlike the curves.
Etendu anglePhaseur(const EtatSignal& etat, double phase) {
  return ((static_cast<Etendu>(etat.PositionT) * 628) * etat.Pulsation) / 15072000 + static_cast<Etendu>(phase) / 100;
}

struct Pointe {
  std::int32_t x, y;
};

// `longueur` carries the sign of Amplitude: 250 − cos θ × A is 250 + r cos θ.
Pointe pointePhaseur(Etendu theta, Etendu longueur) {
  return {ArrondiEntier(Centre - std::cos(theta) * longueur), ArrondiEntier(std::sin(theta) * longueur + Centre)};
}

// A 10-pixel arrow pointing right, 5 rows above the tip, in the current pen colour.
void tracerFleche(TCanvas& canvas, Pointe p) {
  canvas.Pen.Width = 1;
  canvas.MoveTo(p.x, p.y - 5);
  canvas.LineTo(p.x + 10, p.y - 5);
  canvas.LineTo(p.x + 7, p.y - 3);
  canvas.MoveTo(p.x + 10, p.y - 5);
  canvas.LineTo(p.x + 7, p.y - 7);
}

// s is the phasor's angle in hundredths of a radian as it would be at 314 rad/s. At 0 and ±314
// the phasor lies on the horizontal axis at 314 rad/s, and no line is drawn; the comparison is
// exact on purpose, whatever the pulsation.
bool projectionVisible(const EtatSignal& etat, double phase) {
  const Etendu s = static_cast<Etendu>(etat.PositionT) * 628 / 480 + phase;
  return s != 0 && s != 314 && s != -314;
}

// From the centre: the vector, its arrow, its letter and then, from the end of the letter, the
// projection line to the right edge.
Pointe tracerPhaseur(TCanvas& canvas, const EtatSignal& etat, double phase, Etendu longueur, TColor couleur,
                     std::string_view lettre) {
  canvas.MoveTo(Centre, Centre);
  const Pointe p = pointePhaseur(anglePhaseur(etat, phase), longueur);

  canvas.Pen.Color = couleur;
  canvas.Pen.Width = 3;
  canvas.LineTo(p.x, p.y);
  tracerFleche(canvas, p);

  canvas.Font.Color = couleur;
  canvas.TextOut(p.x, p.y, lettre);

  if (projectionVisible(etat, phase)) {
    canvas.Pen.Color = clSilver;
    canvas.Pen.Width = 1;
    canvas.LineTo(LargeurPanneau(canvas), p.y);
  }
  return p;
}

}  // namespace

void InitPaintBox2(TCanvas& canvas) {
  EffacerPanneau(canvas);
  canvas.Pen.Color = clBlack;
  tracerAxes(canvas);

  canvas.Pen.Width = 3;
  tracerMarqueLegende(canvas, 5, clBlue);
  tracerMarqueLegende(canvas, 20, clRed);

  canvas.Font.Color = clBlue;
  canvas.TextOut(10, 0, "Vecteur associé à v(t), en (V)");
  canvas.Font.Color = clRed;
  canvas.TextOut(10, 15, "Vecteur associé à i(t), en (mA)");
  canvas.Font.Color = clBlack;
  canvas.TextOut(0, 485, "Représentation(s) vectorielle(s) à un instant \"t\" :");
}

// The circles' fill covers whatever lay inside them, the axes of InitPaintBox2 included, so the
// axes are drawn again over it.
void CercleEtVecteur(TCanvas& canvas, EtatSignal& etat, bool courant) {
  TracerCerclesEtAxes(canvas, etat, courant);
  TracerPhaseurs(canvas, etat, courant);
}

void TracerCerclesEtAxes(TCanvas& canvas, const EtatSignal& etat, bool courant) {
  const std::int32_t a = etat.Amplitude;
  canvas.Pen.Width = 1;
  canvas.Pen.Color = clSilver;
  canvas.Ellipse(Centre - a, Centre + a, Centre + a, Centre - a);
  if (courant) tracerCercleI(canvas, a);

  canvas.Pen.Width = 1;
  canvas.Pen.Color = clBlack;
  tracerAxes(canvas);
}

void TracerPhaseurs(TCanvas& canvas, EtatSignal& etat, bool courant) {
  const std::int32_t a = etat.Amplitude;
  const Pointe v = tracerPhaseur(canvas, etat, etat.PhaseV, a, clBlue, "V");
  etat.XPointeV = v.x;
  etat.YPointeV = v.y;

  // The i tip keeps its last value while the current is hidden.
  if (courant) {
    const Pointe i = tracerPhaseur(canvas, etat, etat.PhaseI, static_cast<Etendu>(a) / 3, clRed, "I");
    etat.XPointeI = i.x;
    etat.YPointeI = i.y;
  }
}
