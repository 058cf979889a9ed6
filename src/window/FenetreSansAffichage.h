#pragma once
// The window without a display, as the snapshot tool, the benchmarks, the tests and the page's
// binding hold it: with the palette it draws in (which must outlive it) and a desktop that shows
// nothing, unless its holder brings a desktop of its own.

#include <string>
#include <string_view>

#include "canvas/Colour.h"
#include "window/TForm1.h"

// No desktop to ask: the about box is not shown and no browser is started.
class PlateformeMuette : public TPlateforme {
public:
  void MessageBox(std::string_view, std::string_view, int) override {}
  void OuvrirAdresse(std::string_view) override {}
};

class FenetreSansAffichage {
public:
  // `separateur` is the decimal separator in effect from the start, as the locale would give it;
  // it is read before the window fills its readouts. Creating runs no handler.
  explicit FenetreSansAffichage(const std::string& separateur = ".") : FenetreSansAffichage(muette_, separateur) {}
  FenetreSansAffichage(TPlateforme& bureau, const std::string& separateur) : fenetre_(bureau, palette_) {
    fenetre_.SetSeparateurDecimal(separateur);
  }
  FenetreSansAffichage(const FenetreSansAffichage&) = delete;
  FenetreSansAffichage& operator=(const FenetreSansAffichage&) = delete;

  // Start-up in the order the event loop delivers it: the creation handler, the show event and
  // the first paint event (each a repaint by the system), then the first tick, which performs the
  // deferred redraw. Every later call meets the state a user's first action meets.
  void DemarrerCommeLaBoucle() {
    fenetre_.FormCreate();
    fenetre_.RepeintSysteme();  // the show event
    fenetre_.RepeintSysteme();  // the first paint event
    fenetre_.Timer1.Tick();
  }

  TForm1& Fenetre() { return fenetre_; }
  const TForm1& Fenetre() const { return fenetre_; }
  const Palette& Couleurs() const { return palette_; }
  // The desktop's colours may change while it runs (a change of theme); the next drawing uses them.
  Palette& Couleurs() { return palette_; }

private:
  Palette palette_;
  PlateformeMuette muette_;
  TForm1 fenetre_;
};
