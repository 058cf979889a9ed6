#pragma once
// The full redraw with the layers: what a redraw would draw again identically is put back from a
// layer instead. The panels, their canvases' pen, brush, font and position, the tables and the
// phasor tips end exactly as the redraw from scratch leaves them, and the paint boxes are told of
// their drawing in the same order; the random action tests compare both ways after every action.
//
//   layer              its picture                                     redrawn when this changes
//   scale strip        InitPaintBox3                                   palette, brush, font
//   phasor legends     InitPaintBox2                                   palette, brush; with the
//                                                                      circuit on, the legends'
//                                                                      factors (its diagram's scale)
//   phasor background  the legends with the circles and the axes      the same, Amplitude,
//                      over them (the first half of CercleEtVecteur)   "courant i(t)"; with the
//                                                                      circuit on, its circles in
//                                                                      whole pixels
//   oscillogram        InitPaintBox1                                   palette, brush, the
//                                                                      circuit's factor k
//   curves             the oscillogram with TraceEcran over it (the    the same, and the tables'
//                      curves, the options "Puissances" and "Mesure    inputs, both curve boxes,
//                      du déphasage")                                  the options, the separator,
//                                                                      the markers' columns; with
//                                                                      the circuit on, its state,
//                                                                      the current's height, I, k, φ
// On top, every redraw draws the phasors (and the circuit's chain); the time-cursor overlay is
// drawn after it as always.

#include <memory>

class TForm1;

class CalquesFenetre {
public:
  CalquesFenetre();
  ~CalquesFenetre();
  CalquesFenetre(const CalquesFenetre&) = delete;
  CalquesFenetre& operator=(const CalquesFenetre&) = delete;

  // InitPaintBox3, InitPaintBox2, InitPaintBox1, CalculPoints with TraceEcran, CercleEtVecteur,
  // following the circuit first as the two halves of the redraw from scratch do.
  // The first call allocates the layers; no later one allocates.
  void RedessinComplet(TForm1& f);

private:
  struct Calques;
  std::unique_ptr<Calques> calques_;
};
