// The handlers of the sliders, check boxes and buttons. Each copies what changed into the state,
// performs a full redraw and rewrites the boxes that depend on the change. Setting another
// control from here runs that control's handler at once, nested, and only if its value changes.

#include "model/EtatSignal.h"
#include "model/Readouts.h"
#include "window/GardeGestionnaire.h"
#include "window/TForm1.h"

void TForm1::ScrollBar1Change() {
  GardeGestionnaire garde(pile_, TraceGestionnaires, "ScrollBar1Change");
  Etat.Amplitude = ScrollBar1.Position();
  RedessinComplet();
  Edit1_U.SetText(ExpressionV(Etat, separateur_));
  Edit3_I.SetText(TexteI());
}

void TForm1::ScrollBar2Change() {
  GardeGestionnaire garde(pile_, TraceGestionnaires, "ScrollBar2Change");
  Etat.PhaseV = ScrollBar2.Position();
  RedessinComplet();
  Edit1_U.SetText(ExpressionV(Etat, separateur_));
  if (ModeActuel().ISuitPhaseV()) Edit3_I.SetText(TexteI());
  Edit2_Dephasage.SetText(TexteEcart());
}

// A phase of i is only worth moving with the current shown: show it first.
void TForm1::ScrollBar3Change() {
  GardeGestionnaire garde(pile_, TraceGestionnaires, "ScrollBar3Change");
  Etat.PhaseI = ScrollBar3.Position();
  CheckBoxCourant.SetChecked(true);
  RedessinComplet();
  Edit3_I.SetText(TexteI());
  Edit2_Dephasage.SetText(TexteEcart());
}

// The overlay comes after the redraw, which would erase it; no readout depends on the cursor.
void TForm1::ScrollBar4Change() {
  GardeGestionnaire garde(pile_, TraceGestionnaires, "ScrollBar4Change");
  Etat.PositionT = ScrollBar4.Position();
  RedessinComplet();
  TraceCurseurTemps();
}

void TForm1::ScrollBar8Change() {
  GardeGestionnaire garde(pile_, TraceGestionnaires, "ScrollBar8Change");
  Etat.Pulsation = ScrollBar8.Position();
  RedessinComplet();
  Edit1_U.SetText(ExpressionV(Etat, separateur_));
  Edit3_I.SetText(TexteI());
  if (ModeActuel().EcartSuitPulsation()) Edit2_Dephasage.SetText(TexteEcart());
  Edit4_freq.SetText(TexteFrequence(Etat, separateur_));
  Edit5_T.SetText(TextePeriode(Etat, separateur_));
}

// The drawing reads the box's state itself.
void TForm1::CheckBoxCourantClick() {
  GardeGestionnaire garde(pile_, TraceGestionnaires, "CheckBoxCourantClick");
  RedessinComplet();
}

// The power is the product v·i, so the current comes with it; checked or unchecked alike.
void TForm1::CheckBoxPuissanceClick() {
  GardeGestionnaire garde(pile_, TraceGestionnaires, "CheckBoxPuissanceClick");
  CheckBoxCourant.SetChecked(true);
  RedessinComplet();
}

// A toggle, not a copy of the box: every change of the box runs it, and both start off.
void TForm1::CheckBoxAutoClick() {
  GardeGestionnaire garde(pile_, TraceGestionnaires, "CheckBoxAutoClick");
  Etat.AnimationActive = Etat.AnimationActive == 0 ? 1 : 0;
}

void TForm1::Btn_InitClick() {
  GardeGestionnaire garde(pile_, TraceGestionnaires, "Btn_InitClick");
  RemettreMarqueurs();
  ScrollBar1.SetPosition(PlageAmplitude.Depart);
  ScrollBar2.SetPosition(PlagePhase.Depart);
  ScrollBar3.SetPosition(PlagePhase.Depart);
  ScrollBar4.SetPosition(PlagePositionT.Depart);
  ScrollBar8.SetPosition(PlagePulsation.Depart);
  CheckBoxPuissance.SetChecked(false);
  CheckBoxCourant.SetChecked(false);
  CheckBoxAuto.SetChecked(false);
  Etat.AnimationActive = 0;
  RedessinComplet();
}

void TForm1::ButtonEnPhaseClick() {
  GardeGestionnaire garde(pile_, TraceGestionnaires, "ButtonEnPhaseClick");
  AppliquerCas(CasParticulier::EnPhase);
}

void TForm1::ButtonQuadratureAVClick() {
  GardeGestionnaire garde(pile_, TraceGestionnaires, "ButtonQuadratureAVClick");
  AppliquerCas(CasParticulier::QuadratureAV);
}

void TForm1::ButtonQuadratureARClick() {
  GardeGestionnaire garde(pile_, TraceGestionnaires, "ButtonQuadratureARClick");
  AppliquerCas(CasParticulier::QuadratureAR);
}

void TForm1::ButtonEnOppoClick() {
  GardeGestionnaire garde(pile_, TraceGestionnaires, "ButtonEnOppoClick");
  AppliquerCas(CasParticulier::EnOpposition);
}
