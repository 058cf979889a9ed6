#pragma once
// The one window of the page, with what the page needs to follow it: which controls changed
// since the page last looked, told by the controls' Vue callbacks; the panels' descriptions in
// words when they change; and what a screen reader should announce after a user's change.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "PlateformeNavigateur.h"
#include "window/Announcements.h"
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

  // A user's action on a control at `maintenant` (ms): what it changed is announced, once.
  void ActionUtilisateur(const std::function<void()>& action, std::int64_t maintenant);
  // A tick of the timer, which also lets out an announcement held back during the animation.
  void Tic(std::int64_t maintenant);

  // Every control with its layout and values, the caption, the client size and the addresses.
  std::string DispositionJson() const;
  // The controls that changed since the last call (paint boxes by index only, with their new
  // descriptions), the face colour when it changed, the announcement if any, and the window's
  // requests; clears them.
  std::string ChangementsJson();

private:
  void SuivreLesControles();
  std::string DescriptionsChangees();

  PlateformeNavigateur plateforme_;
  FenetreSansAffichage sansAffichage_;
  std::vector<char> changes_;              // one flag per control, in the window's order
  std::vector<std::string> descriptions_;  // as last sent, one per control (paint boxes only)
  TColor faceEnvoyee_ = 0;
  Annonceur annonceur_;
  std::optional<std::string> annonce_;
};
