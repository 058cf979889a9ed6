#pragma once
// The peer: the same three panels drawn the way a Qt programmer would draw them instead of with
// our canvas, with QPainter on QImages of the paint boxes' sizes, antialiasing off, the same
// steps in the same order and the toolkit's own text. It exists to be measured against the full
// redraw; nothing of it goes into the program.

#include <QColor>
#include <QFont>
#include <QImage>

#include "model/EtatSignal.h"

class PairQPainter {
public:
  PairQPainter();

  // The full redraw: the scale strip, the phasor frame, the oscillogram frame, the tables (with
  // our own CalculerTables), the curves, then the circles and phasors, which write the tips.
  void RedessinComplet(EtatSignal& etat, bool courant, bool puissance);

  const QImage& PaintBox1() const { return paintBox1_; }
  const QImage& PaintBox2() const { return paintBox2_; }
  const QImage& PaintBox3() const { return paintBox3_; }

private:
  void InitPaintBox3();
  void InitPaintBox2();
  void InitPaintBox1();
  void TraceEcran(const EtatSignal& etat, bool courant, bool puissance);
  void CercleEtVecteur(EtatSignal& etat, bool courant);

  QImage paintBox1_, paintBox2_, paintBox3_;
  QFont police_;
  QColor face_;
};
