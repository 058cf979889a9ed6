// The full redraw, the window's paint handling and the 200 ms timer.
// The paint boxes keep no picture of their own: whatever wipes them (the system's repaint, the
// "Nettoyage" button) leaves them blank until the next full redraw draws them again.

#include "model/CircuitReadouts.h"
#include "model/SampleTables.h"
#include "panels/Oscillogram.h"
#include "panels/Phasors.h"
#include "panels/PowerLines.h"
#include "panels/Scale.h"
#include "window/GardeGestionnaire.h"
#include "window/TForm1.h"

// The full redraw is the bodies of the two drawing buttons' handlers; run from here they are
// steps of the caller, not handlers of their own.
void TForm1::RedessinComplet() {
  ++redessins_;
  if (ReutiliserCalques) {
    // What the two halves below note of what the panels show, then their drawing, with what they
    // would draw again put back.
    curseurTrace_ = false;
    courbesTracees_ = true;
    marqueursTraces_ = false;
    calques_.RedessinComplet(*this);
  } else {
    EffacerEtTracerFonds();
    TracerCourbes();
  }
  image_ = ImagePanneaux::Complete;
  SignalerMesure();
  if (circuit_.Actif && VueCircuit) VueCircuit();
}

void TForm1::EffacerEtTracerFonds() {
  courbesTracees_ = false;
  curseurTrace_ = false;
  SuivreCircuit();
  InitPaintBox3();
  InitPaintBox2();
  InitPaintBox1();
}

void TForm1::TracerCourbes() {
  courbesTracees_ = true;
  SuivreCircuit();
  CalculPoints();
  CercleEtVecteur();
}

void TForm1::BtnTracer_AxesClick() {
  GardeGestionnaire garde(*this, "BtnTracer_AxesClick");
  RemettreMarqueurs();
  EffacerEtTracerFonds();
  image_ = ImagePanneaux::Fonds;
  SignalerMesure();
}

// Draws over what the panels show: nothing is erased, so an overlay already there stays.
void TForm1::BtnTracer_CourbesClick() {
  GardeGestionnaire garde(*this, "BtnTracer_CourbesClick");
  RemettreMarqueurs();
  TracerCourbes();
  // Backgrounds then curves are the full redraw's two halves; curves over the full picture are
  // the same pixels again.
  if (image_ == ImagePanneaux::Fonds) image_ = ImagePanneaux::Complete;
  if (image_ == ImagePanneaux::AvecCurseur) image_ = ImagePanneaux::AvecCurseurEtCourbes;
  SignalerMesure();
}

void TForm1::InitPaintBox1() {
  marqueursTraces_ = false;
  ::InitPaintBox1(PaintBox1.Canvas(), TexteFacteur(FacteurCourant(), separateur_));
  PaintBox1.SignalerDessin();
}

void TForm1::InitPaintBox2() {
  if (circuit_.Actif) {
    InitPaintBox2Circuit(PaintBox2.Canvas(), DiagrammeAffiche(), separateur_);
  } else {
    ::InitPaintBox2(PaintBox2.Canvas());
  }
  PaintBox2.SignalerDessin();
}

void TForm1::InitPaintBox3() {
  ::InitPaintBox3(PaintBox3.Canvas());
  PaintBox3.SignalerDessin();
}

void TForm1::CalculPoints() {
  CalculerTablesAffichees();
  TraceEcran();
}

// With the circuit on, the current's height is I / k pixels (none in a short circuit).
Etendu TForm1::HauteurCourantCircuit() const {
  return grandeurs_.CourtCircuit ? 0 : static_cast<Etendu>(-grandeurs_.I / grandeurs_.K);
}

void TForm1::CalculerTablesAffichees() {
  if (circuit_.Actif)
    CalculerTables(Etat, HauteurCourantCircuit());
  else
    CalculerTables(Etat);
}

double TForm1::FacteurCourant() const { return circuit_.Actif ? grandeurs_.K : 1; }

DiagrammeCircuit TForm1::DiagrammeAffiche() const {
  return PreparerDiagramme(Etat, circuit_, grandeurs_, CheckBoxCourant.Checked());
}

void TForm1::TraceEcran() {
  DessinerTraceEcran();
  PaintBox1.SignalerDessin();
}

// What TraceEcran draws, for the redraw with layers too: the curves and what the options add.
void TForm1::DessinerTraceEcran() {
  ::TraceEcran(PaintBox1.Canvas(), Etat, CourantTrace(), CheckBoxPuissance.Checked());
  if (options_.Puissances)
    TracePuissances(PaintBox1.Canvas(), PuissancesAffichees(), CheckBoxPuissance.Checked(), separateur_);
  if (options_.Mesure) TracerMesure();
}

void TForm1::CercleEtVecteur() {
  if (circuit_.Actif)
    CercleEtVecteurCircuit(PaintBox2.Canvas(), Etat, DiagrammeAffiche());
  else
    ::CercleEtVecteur(PaintBox2.Canvas(), Etat, CheckBoxCourant.Checked());
  PaintBox2.SignalerDessin();
}

void TForm1::TraceCurseurTemps() {
  curseurTrace_ = true;
  const bool projections = !circuit_.Actif || DiagrammeAffiche().echelle == 1;
  ::TraceCurseurTemps(PaintBox1.Canvas(), Etat, ScrollBar4.Position(), CourantTrace(), projections);
  PaintBox1.SignalerDessin();
  image_ = ImagePanneaux::AvecCurseur;
}

// Shown or painted: the panels are drawn at once, and once more at the next tick, which comes
// only after the system's own painting of the window is over.
void TForm1::OnPaint() {
  GardeGestionnaire garde(*this, "OnPaint");
  CopierGlissieresDansEtat();
  Etat.RedessinEnAttente = 1;
  RedessinComplet();
}

void TForm1::RepeintSysteme() {
  PaintBox1.Boite.RepeintParLeSysteme();
  PaintBox2.Boite.RepeintParLeSysteme();
  PaintBox3.Boite.RepeintParLeSysteme();
  OnPaint();
}

// A tick that performs the deferred redraw does nothing else: the cursor waits for the next one.
void TForm1::OnTimer() {
  GardeGestionnaire garde(*this, "OnTimer");
  if (Etat.RedessinEnAttente == 1) {
    RedessinComplet();
    Etat.RedessinEnAttente = 0;
    return;
  }
  if (Etat.AnimationActive == 1) AvancerCurseur();
}

// The slider clamps 477 + 3 and 479 + 3 to 480; from 480 the step changes nothing. Either way the
// cursor then wraps to 0 within the same tick.
void TForm1::AvancerCurseur() {
  ScrollBar4.SetPosition(ScrollBar4.Position() + 3);
  if (ScrollBar4.Position() >= ScrollBar4.Max) ScrollBar4.SetPosition(0);
}
