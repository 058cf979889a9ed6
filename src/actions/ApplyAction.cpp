#include "actions/ApplyAction.h"

#include <type_traits>
#include <variant>

namespace {

TScrollBar& glissiere(TForm1& f, Glissiere c) {
  switch (c) {
    case Glissiere::ScrollBar1: return f.ScrollBar1;
    case Glissiere::ScrollBar2: return f.ScrollBar2;
    case Glissiere::ScrollBar3: return f.ScrollBar3;
    case Glissiere::ScrollBar4: return f.ScrollBar4;
    case Glissiere::ScrollBar8: return f.ScrollBar8;
  }
  return f.ScrollBar1;
}

TCheckBox& boite(TForm1& f, Case c) {
  switch (c) {
    case Case::Courant: return f.CheckBoxCourant;
    case Case::Puissance: return f.CheckBoxPuissance;
    case Case::Auto: return f.CheckBoxAuto;
  }
  return f.CheckBoxCourant;
}

TButton& bouton(TForm1& f, Bouton b) {
  switch (b) {
    case Bouton::Nettoyage: return f.BtnTracer_Axes;
    case Bouton::Initialisation: return f.Btn_Init;
    case Bouton::Tracer: return f.BtnTracer_Courbes;
    case Bouton::EnPhase: return f.ButtonEnPhase;
    case Bouton::QuadratureAV: return f.ButtonQuadratureAV;
    case Bouton::QuadratureAR: return f.ButtonQuadratureAR;
    case Bouton::Opposition: return f.ButtonEnOppo;
  }
  return f.BtnTracer_Axes;
}

}  // namespace

void AppliquerAction(TForm1& f, const Action& action) {
  std::visit(
      [&f](const auto& a) {
        using A = std::decay_t<decltype(a)>;
        if constexpr (std::is_same_v<A, PositionnerGlissiere>)
          glissiere(f, a.glissiere).SetPosition(a.position);
        else if constexpr (std::is_same_v<A, Cocher>)
          boite(f, a.boite).SetChecked(a.coche);
        else if constexpr (std::is_same_v<A, Cliquer>)
          bouton(f, a.bouton).Click();
        else if constexpr (std::is_same_v<A, ChoisirOption>)
          f.ChangerOption(a.option, a.active);
        else
          for (int k = 0; k < a.nombre; ++k) f.Timer1.Tick();
      },
      action);
}
