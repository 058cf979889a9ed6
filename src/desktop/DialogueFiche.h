#pragma once
// "Fichier" > "Fiche d'exercices (PDF)…": the kind of exercise, the number of exercises and the
// series' seed, then the file dialog, then the worksheet written as the snapshot tool's
// --worksheet writes it (export/FicheExercices.h): the same kind, count and seed give the same
// PDF. The dialog opens on the window's running series where there is one, else on the first kind,
// six exercises and a fresh seed, shown so that the teacher can give it to the page or the tool.
// A seed that is not a whole number in range is refused under the fields, and nothing is asked
// further.

#include <cstdint>
#include <functional>
#include <optional>

#include <QDialog>

#include "actions/Exercices.h"
#include "window/TForm1.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;

struct ChoixFiche {
  const TypeExercice* type;
  int nombre;
  std::uint64_t graine;
};

class DialogueFiche : public QDialog {
  Q_OBJECT
public:
  // `graineNeuve` is the seed proposed when the window runs no series.
  DialogueFiche(TForm1& form, std::uint64_t graineNeuve, QWidget* parent);

  void accept() override;
  // What was chosen, once accepted.
  const std::optional<ChoixFiche>& Choix() const { return choix_; }

private:
  QComboBox* type_ = nullptr;
  QSpinBox* nombre_ = nullptr;
  QLineEdit* graine_ = nullptr;
  QLabel* refus_ = nullptr;
  std::optional<ChoixFiche> choix_;
};

// The whole command: the choice (the dialog by default), the path (a save dialog by default), the
// PDF written whole or not at all; a failure said in a message box.
struct CommandeFiche {
  std::function<std::optional<ChoixFiche>()> demanderChoix;
  std::function<QString()> demanderChemin;
};
void EnregistrerFiche(QWidget* fenetre, const TForm1& form, const CommandeFiche& commande);
