#pragma once
// The window's logic run without a display. Start-up follows the event loop: creation,
// FormCreate, the show event and the first paint event (each a repaint by the system), then the
// first timer tick, which performs the deferred redraw. After that each action goes through the
// control it belongs to, so the handlers run, and nest, exactly as in the window.

#include <string>
#include <vector>

#include "canvas/Colour.h"
#include "canvas/Raster.h"
#include "snapshot/Arguments.h"
#include "window/Headless.h"
#include "window/TForm1.h"

class FenetreSansAffichage {
public:
  // `separateur` is the decimal separator in effect from the start, as the locale would give it.
  explicit FenetreSansAffichage(const std::string& separateur);

  void Appliquer(const Action& action);
  void Appliquer(const std::vector<Action>& actions);

  const TForm1& Fenetre() const { return fenetre_; }
  // Panel1 as the paint boxes stand now (1097 × 513).
  Raster ImagePanel1() const;

private:
  const Palette palette_;
  PlateformeMuette plateforme_;
  TForm1 fenetre_;
};
