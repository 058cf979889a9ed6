#pragma once
// The circuit R, L, C's panel in a column at the right of the client area, never over it: the
// window grows to hold it while the circuit is on and gives the room back when it is off. Its
// widgets are built from the core's rows (actions/CommandesCircuit.h), one per row, by kind:
// radio buttons in the wiring's group, then per component a check box, a slider, a field and its
// unit on one line of a grid, then the readouts and the message. Every change goes to the rows'
// handlers; the panel shows what the rows' views say, and hands what they announce on.

#include <functional>
#include <string>
#include <vector>

#include <QWidget>

#include "actions/CommandesCircuit.h"

class QGridLayout;
class QVBoxLayout;

class PanneauCircuit : public QWidget {
  Q_OBJECT
public:
  // `annoncer` speaks what a user's change on the panel changed.
  PanneauCircuit(TForm1& form, std::function<void(std::string)> annoncer, QWidget* parent);

  // The widgets as the rows' views stand. A field's text is put in it only when the core says so,
  // so a redraw never takes a text from under the user's fingers.
  void MontrerCircuit();

private:
  QWidget* Construire(const LigneCommande& ligne, std::size_t i, QWidget* parent);
  void Placer(const LigneCommande& ligne, QWidget* widget, QVBoxLayout* colonne, QGridLayout* grille);
  void Montrer(const LigneCommande& ligne, QWidget* widget, const VueCommande& vue, unsigned& ecrit);
  // After a user's change: the panel shown again (also when the window's circuit did not change)
  // and the change announced.
  void Apres(std::string annonce);

  CommandesCircuit commandes_;
  std::function<void(std::string)> annoncer_;
  class QGroupBox* montage_ = nullptr;
  class QHBoxLayout* rangeeMontage_ = nullptr;
  std::vector<QWidget*> widgets_;  // one per row
  std::vector<unsigned> ecrits_;   // per row, the rewrite of its field last shown
};
