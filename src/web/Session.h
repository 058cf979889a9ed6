#pragma once
// The one window of the page, with what the page needs to follow it: which controls changed
// since the page last looked, told by the controls' Vue callbacks.

#include <string>
#include <vector>

#include "PlateformeNavigateur.h"
#include "window/FenetreSansAffichage.h"
#include "window/TForm1.h"

class Session {
public:
  // Reads the decimal separator before the window fills its readouts, then starts the window as
  // the event loop does.
  explicit Session(const std::string& separateur);
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  TForm1& Fenetre() { return sansAffichage_.Fenetre(); }
  const Palette& Couleurs() const { return sansAffichage_.Couleurs(); }

  // Every control with its layout and values, the caption, the client size and the addresses.
  std::string DispositionJson() const;
  // The controls that changed since the last call (paint boxes by index only) and the window's
  // requests; clears both.
  std::string ChangementsJson();

private:
  void SuivreLesControles();

  PlateformeNavigateur plateforme_;
  FenetreSansAffichage sansAffichage_;
  std::vector<char> changes_;  // one flag per control, in the window's order
};
