#include "controls/Controls.h"

#include <algorithm>
#include <utility>

// Each setter stores only a new value; the view hears of it before the handler runs, so a
// handler that looks at the screen already sees the control in its new place.

void TScrollBar::SetPosition(int valeur) {
  const int bornee = std::clamp(valeur, Min, Max);
  if (bornee == position_) return;
  position_ = bornee;
  signalerVue();
  if (OnChange) OnChange();
}

void TCheckBox::SetChecked(bool etat) {
  if (etat == checked_) return;
  checked_ = etat;
  signalerVue();
  if (OnClick) OnClick();
}

void TEdit::SetText(std::string texte) {
  if (texte == text_) return;
  text_ = std::move(texte);
  if (masque_) montre_ = masque_(text_);
  signalerVue();
}

void TEdit::Masquer(std::function<std::string(const std::string&)> masque) {
  const std::string avant = Text();
  masque_ = std::move(masque);
  if (masque_) montre_ = masque_(text_);
  if (Text() != avant) signalerVue();
}

void TLabel::SetFontColor(TColor c) {
  if (c == Font.Color) return;
  Font.Color = c;
  signalerVue();
}

void TScrollBar::MontrerPosition(int valeur) {
  const int bornee = std::clamp(valeur, Min, Max);
  if (bornee == position_) return;
  position_ = bornee;
  signalerVue();
}

void TControl::SetEnabled(bool actif) {
  if (actif == Enabled) return;
  Enabled = actif;
  signalerVue();
}

void TControl::SetVisible(bool visible) {
  if (visible == Visible) return;
  Visible = visible;
  signalerVue();
}

void TControl::SetHint(std::string bulle) {
  if (bulle == Hint) return;
  Hint = std::move(bulle);
  signalerVue();
}
