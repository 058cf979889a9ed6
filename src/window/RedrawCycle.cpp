// The full redraw, the window's paint handling and the 200 ms timer.
// The paint boxes keep no picture of their own: whatever wipes them (the system's repaint, the
// "Nettoyage" button) leaves them blank until the next full redraw draws them again.

#include "panels/LissajousFigure.h"
#include "redraw/CurseurTemps.h"
#include "window/GardeGestionnaire.h"
#include "window/TForm1.h"

// The full redraw is the bodies of the two drawing buttons' handlers; run from here they are
// steps of the caller, not handlers of their own. With the layers, the same steps put back what
// they would draw again identically.
void TForm1::RedessinComplet() {
  ++redessins_;
  if (ReutiliserCalques) {
    SuivreMode();
    if (options_.Mesure) NoterMesureTracee();  // before reading where the markers stand
    Dessiner(EtapesRedessin::Toutes, true);
  } else {
    EffacerEtTracerFonds();
    TracerCourbes();
  }
  image_ = ImagePanneaux::Complete;
  SignalerMesure();
  if (ModeActuel().VueApresRedessin() && VueCircuit) VueCircuit();
}

void TForm1::EffacerEtTracerFonds() {
  SuivreMode();
  InitPaintBox3();
  InitPaintBox2();
  InitPaintBox1();
}

void TForm1::TracerCourbes() {
  SuivreMode();
  CalculPoints();
  CercleEtVecteur();
}

void TForm1::BtnTracer_AxesClick() {
  GardeGestionnaire garde(pile_, TraceGestionnaires, "BtnTracer_AxesClick");
  RemettreMarqueurs();
  EffacerEtTracerFonds();
  image_ = ImagePanneaux::Fonds;
  SignalerMesure();
}

// Draws over what the panels show: nothing is erased, so an overlay already there stays.
void TForm1::BtnTracer_CourbesClick() {
  GardeGestionnaire garde(pile_, TraceGestionnaires, "BtnTracer_CourbesClick");
  RemettreMarqueurs();
  TracerCourbes();
  // Backgrounds then curves are the full redraw's two halves; curves over the full picture are
  // the same pixels again.
  if (!image_ || image_ == ImagePanneaux::Fonds) image_ = ImagePanneaux::Complete;
  if (image_ == ImagePanneaux::AvecCurseur) image_ = ImagePanneaux::AvecCurseurEtCourbes;
  SignalerMesure();
}

void TForm1::InitPaintBox1() { Dessiner(EtapesRedessin::InitPaintBox1); }

void TForm1::InitPaintBox2() { Dessiner(EtapesRedessin::InitPaintBox2); }

void TForm1::InitPaintBox3() { Dessiner(EtapesRedessin::InitPaintBox3); }

void TForm1::CalculPoints() {
  if (options_.Mesure) NoterMesureTracee();
  Dessiner(EtapesRedessin::CalculerTables | EtapesRedessin::TraceEcran);
}

void TForm1::TraceEcran() {
  if (options_.Mesure) NoterMesureTracee();
  Dessiner(EtapesRedessin::TraceEcran);
}

void TForm1::CercleEtVecteur() { Dessiner(EtapesRedessin::CercleEtVecteur); }

void TForm1::Dessiner(EtapesRedessin etapes, bool garder) {
  redessin_.Dessiner({PaintBox1, PaintBox2, PaintBox3}, Entrees(), Etat, etapes, garder);
}

// Hand positions placed against other crossings are dropped before this, at the redraw that
// follows the change (NoterMesureTracee), so that they do not come back if the setting does.
EntreesRedessin TForm1::Entrees() const {
  const DessinMode dessin = DessinActuel();
  const DiagrammePhaseurs& diagramme = dessin.diagramme;
  const TCanvas &echelle = PaintBox3.Boite.Canvas, &phaseurs = PaintBox2.Boite.Canvas,
                &oscillogramme = PaintBox1.Boite.Canvas;
  EntreesRedessin e;
  e.echelle = {echelle.palette(), echelle.Brush.Color, echelle.Font.Color, std::nullopt, Voie::Tension,
               dessin.facteurEchelle != 1 ? separateur_ : std::string(), dessin.facteurEchelle};
  e.fondPhaseurs = {{{phaseurs.palette(), phaseurs.Brush.Color, diagramme.facteurV, diagramme.facteurI,
                       separateur_, diagramme.recouvert, std::nullopt},
                     diagramme.cercles.v},
                    diagramme.cercles.courant,
                    diagramme.cercles.i};
  // Beneath a mode's own drawing the layers keep one key: drawn once, never again, but for the
  // three-phase diagram's background, which changes with its factors only.
  if (diagramme.recouvert) {
    e.fondPhaseurs = {{{phaseurs.palette(), phaseurs.Brush.Color, 1, 1, {}, true, std::nullopt}, {}}, false, {}};
    if (const auto* t = std::get_if<DiagrammeTriphase>(&dessin.propre)) e.fondPhaseurs.dessous.dessous.fondTriphase = FondDe(*t);
  }
  e.courbes.dessous = {oscillogramme.palette(), oscillogramme.Brush.Color, dessin.facteurCourant,
                        dessin.facteurPuissance, separateur_, std::nullopt, false};
  e.courbes.tables = {Etat.Amplitude,  Etat.PhaseV,           Etat.PhaseI,
                      Etat.Pulsation, dessin.hauteurCourant, dessin.rapportPuissance, std::nullopt};
  e.courbes.courant = diagramme.courant;
  e.courbes.puissance = PuissanceMontree();
  e.courbes.nomsDegages = dessin.nomsDegages;
  e.courbes.courbesDuMode = dessin.courbes;
  if (auto* t = std::get_if<EntreesCourbesTriphase>(&e.courbes.courbesDuMode)) t->choix.puissance = e.courbes.puissance;
  if (options_.Puissances) e.courbes.puissances = PuissancesAffichees();
  if (options_.Mesure && !FigureXY()) e.courbes.mesure = Mesure();
  if (options_.Puissances || options_.Mesure || CalibresMontres() || dessin.courbes.index() != 0)
    e.courbes.separateur = separateur_;
  if (CalibresMontres()) AjouterEcran(e);
  e.phaseurs = {diagramme};
  e.propre = dessin.propre;
  return e;
}

// The calibrated screen's inputs: its traces instead of the tables (the original's factors gone
// from the legends, the mean line on the p calibre), its background, and the scale strip in volts
// while "Oscilloscope" is on.
void TForm1::AjouterEcran(EntreesRedessin& e) const {
  const EcranOscilloscope ecran = Ecran();
  e.courbes.tables.ecran = ecran;
  e.courbes.xy = options_.XY;
  e.courbes.dessous.facteurI = e.courbes.dessous.facteurP = 1;
  e.courbes.dessous.calibres = ecran.calibres;
  e.courbes.dessous.xy = options_.XY;
  e.courbes.dessous.separateur = separateur_;
  if (e.courbes.puissances)
    e.courbes.puissances->LigneMoyenne = LigneSurCalibre(ecran, Voie::Puissance, e.courbes.puissances->P);
  if (options_.XY) {
    e.echelle.calibreV = ecran.calibres.i;
    e.echelle.voie = Voie::Courant;
    e.echelle.separateur = separateur_;
  } else if (options_.Oscilloscope) {
    e.echelle.calibreV = ecran.calibres.v;
    e.echelle.separateur = separateur_;
  }
}

// On the calibrated screen the phasors' tips are not at the curves' heights: the cursor's line
// alone, or in XY the figure's point at the cursor's instant.
void TForm1::TraceCurseurTemps() {
  DiagrammePhaseurs diagramme = DessinActuel().diagramme;
  diagramme.projections = diagramme.projections && !CalibresMontres();
  if (FigureXY()) {
    TracePointXY(PaintBox1.Canvas(), Ecran(), ScrollBar4.Position());
    PaintBox1.SignalerDessin();
  } else {
    TracerCurseurTemps(PaintBox1, Etat, ScrollBar4.Position(), diagramme);
  }
  image_ = ImagePanneaux::AvecCurseur;
}

// Shown or painted: the panels are drawn at once, and once more at the next tick, which comes
// only after the system's own painting of the window is over.
void TForm1::OnPaint() {
  GardeGestionnaire garde(pile_, TraceGestionnaires, "OnPaint");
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
  GardeGestionnaire garde(pile_, TraceGestionnaires, "OnTimer");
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
