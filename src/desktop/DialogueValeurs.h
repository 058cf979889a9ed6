#pragma once
// "Réglages" > "Saisir les valeurs…": the RMS voltage, the frequency and the two phases typed in
// (actions/ValeursSaisies.h), each field opening on its slider's value in the window's decimal
// separator. "OK" moves the sliders to the nearest positions of all four at once, or, if one of
// them is refused, moves none and says why under the fields, the first refused field focused.
// The phase of i is disabled while its slider is (the circuit sets it).

#include <array>
#include <functional>
#include <vector>

#include <QDialog>

#include "actions/Action.h"
#include "window/TForm1.h"

class QLabel;
class QLineEdit;

class DialogueValeurs : public QDialog {
  Q_OBJECT
public:
  // `appliquer` carries the actions out on the window, as the user's.
  DialogueValeurs(const TForm1& form, std::function<void(const std::vector<Action>&)> appliquer, QWidget* parent);

  void accept() override;

private:
  struct Champ {
    QLineEdit* saisie;
    Glissiere glissiere;
  };
  std::array<Champ, 4> champs_{};
  QLabel* refus_ = nullptr;
  const TForm1& form_;
  std::function<void(const std::vector<Action>&)> appliquer_;
};
