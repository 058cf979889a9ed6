#pragma once
// One widget per control of the layout: placed, captioned, coloured and wired from the control's
// data. Input goes to the control's model (its setters, Click, the label's events); the model's
// Vue callback updates the widget with its signals blocked, so no handler runs twice for one
// action, and a paint box's Vue schedules a repaint of its raster.

#include <functional>

#include <QWidget>

#include "controls/Controls.h"
#include "window/TForm1.h"

// What the widgets need of their window: the window's logic (a slider's value text), the colours,
// and how a user's action reaches the window: `agir(controle, action)` runs the action (the
// model's setter or Click) and lets the window say what it changed.
struct ContexteWidgets {
  const TForm1& form;
  const Palette& palette;
  std::function<void(const TControl&, const std::function<void()>&)> agir;
};

QWidget* CreerWidget(TControl& controle, QWidget* parent, const ContexteWidgets& contexte);

// Shows the control's texts again (caption, hint, accessible name), after a change of language.
void RetexterWidget(const TControl& controle, QWidget& widget);

// Applies the control's colours (system colours through `palette`); called again when the desktop's
// palette changes.
void ColorerWidget(const TControl& controle, QWidget& widget, const Palette& palette);
