#pragma once
// The one window of the page, with what the page needs to follow it: which controls changed
// since the page last looked, told by the controls' Vue callbacks; the panels' descriptions in
// words when they change; the display options, the phase measure's markers and the circuit's
// panel when they change; and what a screen reader should announce after a user's change. After
// each event the page receives all of it in one record (ChangementsJson).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "PlateformeNavigateur.h"
#include "actions/PanneauxFenetre.h"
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
  // A user's change on row `ligne` of side panel `panneau` (PanneauLateral::Commande): a choice or
  // a box to `nombre` (0 or 1), a slider to the position `nombre`, a field's `texte` entered, a
  // button pressed.
  void CommandePanneau(std::size_t panneau, std::size_t ligne, int nombre, std::string_view texte,
                       std::int64_t maintenant);
  // The raster of a side panel's drawing area as last drawn; nullptr for another row.
  const SurfaceDessin* Dessin(std::size_t panneau, std::size_t ligne) const;
  // A marker of the phase measure stepped by a key: what the measure now reads is announced.
  void PasMarqueur(Courbe courbe, int colonne, std::int64_t maintenant);
  // The bar's toggle "Exercices": a series of the first kind (with the count and the seed the
  // address set), or the series ended; where the pupil is and the question are announced.
  void Exercices(bool actif, std::int64_t maintenant);
  // The series' progress as the page's event "dephasage-exercice" gives it, "null" with none.
  std::string ProgressionJson() const;
  // A tick of the timer, which also lets out an announcement held back during the animation.
  void Tic(std::int64_t maintenant);

  // Every control with its layout and values, the caption, the client size and the addresses,
  // the panel whose picture "Enregistrer l'image" saves, the panels beside the window as rows,
  // the markers' box, rows and columns, and the state that
  // ChangementsJson then tells the changes of (options, measure, circuit, contrast).
  std::string DispositionJson();
  // The controls that changed since the last call (paint boxes by index only, with their new
  // descriptions), the face colour, the options, the measure, the circuit and the contrast when
  // they changed, the announcement if any, and the window's requests; clears them.
  std::string ChangementsJson();

private:
  void SuivreLesControles();
  std::string DescriptionsChangees();
  // What the page shows beside the controls, as JSON, each part keyed as in the record.
  std::string Options() const;
  std::string Mesure() const;
  std::string Calibres() const;
  std::string Circuit() const;
  std::string Triphase() const;
  std::string Panneaux(std::vector<std::string>& dessines);
  void Proposer(std::string texte, std::int64_t maintenant);

  PlateformeNavigateur plateforme_;
  FenetreSansAffichage sansAffichage_;
  PanneauxLateraux panneaux_;  // the window's side panels, the disposition's sidePanels
  std::vector<std::unique_ptr<DessinsPanneau>> dessins_;  // their drawing areas, panel by panel
  std::vector<char> changes_;              // one flag per control, in the window's order
  std::vector<std::string> descriptions_;  // as last sent, one per control (paint boxes only)
  std::vector<char> visibles_;             // as last sent, one per control
  TColor faceEnvoyee_ = 0;
  std::string optionsEnvoyees_, mesureEnvoyee_, circuitEnvoye_, triphaseEnvoye_, panneauxEnvoyes_, contrasteEnvoye_, calibresEnvoyes_;  // as last sent
  Annonceur annonceur_;
  std::optional<std::string> annonce_;
};
