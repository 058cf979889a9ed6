#pragma once
// The circuit R, L, C's controls, in a column at the right of the client area, never over it: the
// window grows to hold it while the circuit is on and gives the room back when it is off.
//   "Série" / "Parallèle"
//   per component: a check box ("R", "L", "C"; the last one checked cannot be unchecked), a slider
//   stepping along the E12 series over the component's range, and a field that takes any value
//   in that range with an SI prefix ("4,7µ", "4.7u", "1k", "470m"; the window's decimal separator
//   or a point), taken on Return or when the field is left
//   the circuit's readouts, one line each, and the message of a value refused
// Every change goes through TForm1::ChangerCircuit; the panel shows what the window holds.

#include <array>

#include <QWidget>

#include "window/TForm1.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSlider;

class PanneauCircuit : public QWidget {
  Q_OBJECT
public:
  PanneauCircuit(TForm1& form, QWidget* parent);

  // The controls as the window's circuit stands, and its readouts at the present pulsation. A
  // field is rewritten only when its component's value changed, so a redraw never takes a text
  // from under the user's fingers.
  void MontrerCircuit();

private:
  struct LigneComposant {
    Composant composant;
    QCheckBox* coche;
    QSlider* glissiere;
    QLineEdit* champ;
  };

  void AjouterComposant(class QGridLayout* grille, int rangee, Composant composant);
  void ChangerComposant(Composant composant, double valeur);
  void ChangerPresence(Composant composant, bool present);
  void LireChamp(const LigneComposant& ligne);
  void MontrerComposant(const LigneComposant& ligne, bool reecrireChamp);

  TForm1& form_;
  QRadioButton* serie_ = nullptr;
  QRadioButton* parallele_ = nullptr;
  std::array<LigneComposant, 3> composants_{};
  QLabel* lectures_ = nullptr;
  QLabel* message_ = nullptr;
  EtatCircuit montre_;  // what the fields show
  bool premier_ = true;
};
