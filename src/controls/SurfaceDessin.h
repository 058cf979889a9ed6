#pragma once
// What a paint box draws on: a raster of its own size and the canvas over it. It has no picture of
// its own beyond the raster: whoever repaints it (the system, then the window's handlers) draws it
// again.

#include "canvas/Canvas.h"
#include "canvas/Raster.h"

class SurfaceDessin {
public:
  SurfaceDessin(int largeur, int hauteur, const Palette& palette)
      : raster_(largeur, hauteur), Canvas(raster_, palette) {
    RepeintParLeSysteme();
  }
  SurfaceDessin(const SurfaceDessin&) = delete;
  SurfaceDessin& operator=(const SurfaceDessin&) = delete;

  int Width() const { return raster_.Width(); }
  int Height() const { return raster_.Height(); }
  const Raster& raster() const { return raster_; }

  // The system's own repaint: the box is wiped to the panel colour and its canvas gets the
  // paint box's brush and font (pen and current position are kept).
  void RepeintParLeSysteme() {
    raster_.fill(PixelDe(Canvas.palette().Resoudre(clBtnFace)));
    Canvas.Modifiees.Oublier();
    Canvas.PreparerPourPaintBox();
  }

private:
  Raster raster_;

public:
  TCanvas Canvas;
};
