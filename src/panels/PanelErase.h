#pragma once
// What the three panels share: the erase and the panel's size as the paint box gives it.

#include "canvas/Canvas.h"

inline int LargeurPanneau(const TCanvas& canvas) { return canvas.raster().Width(); }
inline int HauteurPanneau(const TCanvas& canvas) { return canvas.raster().Height(); }

// A width-1 pen in the panel colour outlines the rectangle in the same colour as the brush fills
// it, so the whole paint box becomes one clBtnFace area.
inline void EffacerPanneau(TCanvas& canvas) {
  canvas.Pen.Width = 1;
  canvas.Pen.Color = clBtnFace;
  canvas.Rectangle(0, 0, LargeurPanneau(canvas), HauteurPanneau(canvas));
}
