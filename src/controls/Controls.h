#pragma once
// Models of the window's controls, with the semantics the handlers rely on:
// - a slider's SetPosition clamps to Min … Max and, only when the result differs, stores it, tells
//   the view, and runs OnChange before returning;
// - a check box's SetChecked, only for a new state, stores it, tells the view, runs OnClick;
//   a user's click toggles through the same setter;
// - a button's Click runs OnClick;
// - edit boxes hold Text and ReadOnly, labels a Caption and a font colour.
// Each control also carries its layout as data, so front-ends build their widgets from it.
//
// A front-end that shows a control sets its Vue callback: it is told after every change of what
// the control shows (position, state, text, colour, a paint box's pixels) and only schedules a
// redraw of its widget; it must not call back into the window from there. User input goes back
// through the setters, never around them.

#include <functional>
#include <string>

#include "canvas/Colour.h"
#include "controls/SurfaceDessin.h"
#include "controls/TNotifyEvent.h"

enum class TypeControle { Label, Button, ScrollBar, CheckBox, Edit, GroupBox, Panel, PaintBox };
enum class TScrollBarKind { sbHorizontal, sbVertical };

struct TControlFont {
  int Height = 11;  // character height in pixels; 11 is the window's 8-point face
  bool Bold = false;
  TColor Color = clWindowText;
};

class TControl {
public:
  TControl(TypeControle type) : Type(type) {}
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;
  virtual ~TControl() = default;

  const TypeControle Type;
  std::string Name;
  TControl* Parent = nullptr;  // nullptr: the window itself
  int Left = 0, Top = 0, Width = 0, Height = 0;
  std::string Caption;
  TControlFont Font;
  TColor Color = clBtnFace;  // background
  std::string Hint;          // empty: no hint
  int TabOrder = -1;         // within the parent; −1 for controls that take no focus
  std::string AccessibleName;
  const TControl* LibellePar = nullptr;  // the label beside it that names it, if any
  bool Enabled = true;  // a disabled control takes no user action; its setters still work from code
  // A hidden control is not shown, takes no focus and is not in the accessibility tree; a hidden
  // paint box is not in the picture of its panel either.
  bool Visible = true;

  // What the window changes while it runs besides the control's value; the view hears of it.
  void SetEnabled(bool actif);
  void SetVisible(bool visible);
  void SetHint(std::string bulle);

  std::function<void()> Vue;  // set by a front-end; see above

protected:
  void signalerVue() const {
    if (Vue) Vue();
  }
};

class TScrollBar : public TControl {
public:
  TScrollBar() : TControl(TypeControle::ScrollBar) {}
  TScrollBarKind Kind = TScrollBarKind::sbHorizontal;
  int Min = 0, Max = 100;
  TNotifyEvent OnChange;
  // What the slider sets, for screen readers, as the window's layout gives it: a position times
  // FacteurUnite is its value in the unit its TexteValeur writes.
  double FacteurUnite = 1;
  std::function<std::string()> TexteValeur;

  int Position() const { return position_; }
  void SetPosition(int valeur);
  // Layout-time start position: stored without running anything.
  void PositionDeDepart(int valeur) { position_ = valeur; }
  // Shows a position that follows from elsewhere (clamped), telling the view but running no
  // handler: the phase-of-i slider while the circuit sets the phase.
  void MontrerPosition(int valeur);

private:
  int position_ = 0;
};

class TCheckBox : public TControl {
public:
  TCheckBox() : TControl(TypeControle::CheckBox) {}
  TNotifyEvent OnClick;

  bool Checked() const { return checked_; }
  void SetChecked(bool etat);
  void Click() { SetChecked(!checked_); }  // the user's click

private:
  bool checked_ = false;
};

class TButton : public TControl {
public:
  TButton() : TControl(TypeControle::Button) {}
  TNotifyEvent OnClick;
  void Click() {
    if (Enabled && OnClick) OnClick();
  }
};

class TEdit : public TControl {
public:
  TEdit() : TControl(TypeControle::Edit) {}
  bool ReadOnly = true;

  // What the box shows: its text, or while it is hidden the text the mask makes of it.
  const std::string& Text() const { return masque_ ? montre_ : text_; }
  // The window's own text, hidden or not.
  const std::string& TexteReel() const { return text_; }
  void SetText(std::string texte);
  // Hides the box's value: from now on it shows what `masque` makes of its text, made again each
  // time the text changes; an empty function shows the text itself again. The view hears of a
  // change of what it shows.
  void Masquer(std::function<std::string(const std::string&)> masque);
  bool Masque() const { return static_cast<bool>(masque_); }

private:
  std::string text_;
  std::function<std::string(const std::string&)> masque_;
  std::string montre_;
};

class TLabel : public TControl {
public:
  TLabel() : TControl(TypeControle::Label) {}
  TNotifyEvent OnClick, OnMouseEnter, OnMouseLeave;
  void SetFontColor(TColor c);
};

class TGroupBox : public TControl {
public:
  TGroupBox() : TControl(TypeControle::GroupBox) {}
};

class TPanel : public TControl {
public:
  TPanel() : TControl(TypeControle::Panel) {}
  bool BevelLowered = true;
};

// A paint box: its place in the layout and the surface it is drawn on.
class TPaintBox : public TControl {
public:
  TPaintBox(int largeur, int hauteur, const Palette& palette)
      : TControl(TypeControle::PaintBox), Boite(largeur, hauteur, palette) {
    Width = largeur;
    Height = hauteur;
  }
  SurfaceDessin Boite;
  TCanvas& Canvas() { return Boite.Canvas; }
  // What it shows in words, for screen readers, as the window's layout gives it.
  std::function<std::string()> Description;
  // The window calls this after drawing on the box, so a front-end can show the raster again.
  void SignalerDessin() const { signalerVue(); }
};
