/*
 * Builds the main window in two stages. The constructor sizes the three paint boxes, places the
 * controls, then attaches the handlers; FormCreate, called afterwards by the front-end, copies the
 * slider positions into Etat and writes the five text boxes. The handlers are lambdas that capture
 * this, so they hold good only as long as the window stays at its address. The expressions of v
 * and i and the phase shift are built from Etat and separateur_, so a separator meant for the
 * first texts has to be set before FormCreate.
 */
#include "window/TForm1.h"

#include <utility>

#include "model/Readouts.h"
#include "window/Disposition.h"
#include "window/GardeGestionnaire.h"

TForm1::TForm1(TPlateforme& plateforme, Palette& palette)
    : PaintBox1(CadrePaintBox1.Width, CadrePaintBox1.Height, palette),
      PaintBox2(CadrePaintBox2.Width, CadrePaintBox2.Height, palette),
      PaintBox3(CadrePaintBox3.Width, CadrePaintBox3.Height, palette),
      plateforme_(plateforme),
      palette_(palette) {
  // Start values go in while the events are still empty; attached first, the handlers could run on
  // a state not yet filled.
  PlacerControles();
  AttacherGestionnaires();
}

void TForm1::AttacherGestionnaires() {
  BtnTracer_Axes.OnClick = [this] { BtnTracer_AxesClick(); };
  Btn_Init.OnClick = [this] { Btn_InitClick(); };
  BtnTracer_Courbes.OnClick = [this] { BtnTracer_CourbesClick(); };
  ScrollBar1.OnChange = [this] { ScrollBar1Change(); };
  ScrollBar2.OnChange = [this] { ScrollBar2Change(); };
  ScrollBar3.OnChange = [this] { ScrollBar3Change(); };
  ScrollBar4.OnChange = [this] { ScrollBar4Change(); };
  ScrollBar8.OnChange = [this] { ScrollBar8Change(); };
  CheckBoxCourant.OnClick = [this] { CheckBoxCourantClick(); };
  CheckBoxPuissance.OnClick = [this] { CheckBoxPuissanceClick(); };
  CheckBoxAuto.OnClick = [this] { CheckBoxAutoClick(); };
  ButtonEnPhase.OnClick = [this] { ButtonEnPhaseClick(); };
  ButtonQuadratureAV.OnClick = [this] { ButtonQuadratureAVClick(); };
  ButtonQuadratureAR.OnClick = [this] { ButtonQuadratureARClick(); };
  ButtonEnOppo.OnClick = [this] { ButtonEnOppoClick(); };
  Label12.OnClick = [this] { Label12Click(); };
  Label12.OnMouseEnter = [this] { Label12MouseEnter(); };
  Label12.OnMouseLeave = [this] { Label12MouseLeave(); };
  Timer1.OnTimer = [this] { OnTimer(); };
}

// Fills the state and the five boxes; draws nothing (the show, the first paint and the first
// tick do).
void TForm1::FormCreate() {
  GardeGestionnaire garde(pile_, TraceGestionnaires, "FormCreate");
  // Must come before the texts below, which read Etat.
  CopierGlissieresDansEtat();
  Etat.AnimationActive = 0;
  Etat.RedessinEnAttente = 1;
  Edit1_U.SetText(ExpressionV(Etat, separateur_));
  Edit3_I.SetText(ExpressionI(Etat, separateur_));
  Edit2_Dephasage.SetText(TexteDephasage(Etat, separateur_));
  // Frequency and period start from fixed texts, not from Etat.Pulsation: another start position
  // for ScrollBar8 needs these two texts changed with it.
  Edit4_freq.SetText(std::string(TexteFrequenceDepart));
  Edit5_T.SetText(std::string(TextePeriodeDepart));
}

void TForm1::CopierGlissieresDansEtat() {
  Etat.Amplitude = ScrollBar1.Position();
  Etat.PhaseV = ScrollBar2.Position();
  Etat.PhaseI = ScrollBar3.Position();
  Etat.PositionT = ScrollBar4.Position();
  Etat.Pulsation = ScrollBar8.Position();
}

// Regional settings that give no separator mean ".".
void TForm1::SetSeparateurDecimal(std::string separateur) {
  separateur_ = separateur.empty() ? std::string(SeparateurParDefaut) : std::move(separateur);
}
