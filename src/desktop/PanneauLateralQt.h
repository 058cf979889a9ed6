#pragma once
// A side panel (actions/PanneauLateral.h) in a column at the right of the client area, never over
// it: the window grows to hold it while it is shown and gives the room back when it is hidden. Its
// widgets are built from the core's rows, one per row, by kind: radio buttons side by side in the
// panel's group, then each line of the grid (a component's check box, slider, field and unit),
// then the rows on lines of their own (readouts, message, buttons, drawing areas). Every change
// goes to the rows' handlers; the panel shows what the rows' views say, and hands what they
// announce on.

#include <functional>
#include <string>
#include <vector>

#include <QWidget>

#include "actions/PanneauLateral.h"

class QGridLayout;
class QVBoxLayout;

class PanneauLateralQt : public QWidget {
  Q_OBJECT
public:
  // `annoncer` speaks what a user's change on the panel changed.
  PanneauLateralQt(PanneauLateral& panneau, const Palette& palette, std::function<void(std::string)> annoncer,
                   QWidget* parent);

  PanneauLateral& Panneau() { return panneau_; }
  const PanneauLateral& Panneau() const { return panneau_; }
  const DessinsPanneau& Dessins() const { return dessins_; }

  // The widgets as the rows' views stand. A field's text is put in it only when the core says so,
  // so a redraw never takes a text from under the user's fingers; a drawing area is drawn again
  // when its view says so, or every one with `couleurs` (the window's colours changed).
  void Montrer(bool couleurs = false);

private:
  QWidget* Construire(const LigneCommande& ligne, std::size_t i, QWidget* parent);
  void Placer(const LigneCommande& ligne, QWidget* widget, QVBoxLayout* colonne, QGridLayout* grille);
  void EtendreDernierChoix();
  void MontrerLigne(const LigneCommande& ligne, QWidget* widget, const VueCommande& vue, unsigned& ecrit);
  // After a user's change: the panel shown again (also when the window did not change) and the
  // change announced.
  void Apres(std::string annonce);

  PanneauLateral& panneau_;
  DessinsPanneau dessins_;
  std::function<void(std::string)> annoncer_;
  class QGroupBox* groupe_ = nullptr;
  class QGridLayout* rangeeGroupe_ = nullptr;
  std::vector<QWidget*> widgets_;  // one per row
  std::vector<unsigned> ecrits_;   // per row, the rewrite of its field last shown
};
