#pragma once
// One widget per control of the layout: placed, captioned, coloured and wired from the control's
// data. Input goes to the control's model (its setters, Click, the label's events); the model's
// Vue callback updates the widget with its signals blocked, so no handler runs twice for one
// action, and a paint box's Vue schedules a repaint of its raster.

#include <QWidget>

#include "controls/Controls.h"

QWidget* CreerWidget(TControl& controle, QWidget* parent, const Palette& palette);

// Applies the control's colours (system colours through `palette`); called again when the desktop's
// palette changes.
void ColorerWidget(const TControl& controle, QWidget& widget, const Palette& palette);
