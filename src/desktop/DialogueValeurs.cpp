/*
 * Lets the sliders be set by typing values. The constructor makes one field for each entry of
 * ChampsSaisis, filled from its slider's position; accept turns the texts back into positions and
 * hands them to appliquer_ in a single call. champs_ runs parallel to ChampsSaisis, so the same
 * index n gives a field's widget and its description.
 */
#include "DialogueValeurs.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "actions/ApplyAction.h"
#include "actions/ValeursSaisies.h"
#include "actions/Wording.h"
#include "texts/Textes.h"

namespace {

QString enQString(std::string_view texte) {
  return QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size()));
}

}  // namespace

DialogueValeurs::DialogueValeurs(const TForm1& form, std::function<void(const std::vector<Action>&)> appliquer,
                                 QWidget* parent)
    : QDialog(parent), form_(form), appliquer_(std::move(appliquer)) {
  setObjectName(QStringLiteral("DialogueValeurs"));
  setWindowTitle(enQString(catalogue::saisie::Titre()));
  auto* colonne = new QVBoxLayout(this);
  auto* formulaire = new QFormLayout();
  colonne->addLayout(formulaire);
  for (std::size_t n = 0; n < ChampsSaisis.size(); ++n) {
    const ChampSaisie& d = ChampsSaisis[n];
    const TScrollBar& g = GlissiereDe(form_, d.glissiere);
    // Written with the form's decimal separator, the same one accept passes when it reads the text
    // back.
    auto* saisie = new QLineEdit(enQString(TexteSaisie(d.grandeur, g.Position(), form_.SeparateurDecimal())), this);
    saisie->setObjectName(QString::fromLatin1(d.nomWidget));
    saisie->setAccessibleName(enQString(d.libelle()));
    // A disabled slider gives a disabled field, which accept skips: it yields neither an action
    // nor a refusal.
    saisie->setEnabled(g.Enabled);
    formulaire->addRow(enQString(d.libelle()), saisie);
    champs_[n] = {saisie, d.glissiere};
  }
  refus_ = new QLabel(this);
  refus_->setObjectName(QStringLiteral("RefusSaisie"));
  refus_->setTextFormat(Qt::PlainText);
  refus_->setWordWrap(true);
  refus_->setVisible(false);
  colonne->addWidget(refus_);
  auto* boutons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(boutons, &QDialogButtonBox::accepted, this, &DialogueValeurs::accept);
  connect(boutons, &QDialogButtonBox::rejected, this, &DialogueValeurs::reject);
  colonne->addWidget(boutons);
}

// All four or none: a refused value moves no slider, so the window never shows half a setting.
void DialogueValeurs::accept() {
  std::vector<Action> actions;
  QStringList refus;
  QLineEdit* premierRefus = nullptr;
  for (std::size_t n = 0; n < ChampsSaisis.size(); ++n) {
    if (!champs_[n].saisie->isEnabled()) continue;
    const auto lu = LirePositionSaisie(ChampsSaisis[n].grandeur, champs_[n].saisie->text().toStdString(),
                                       form_.SeparateurDecimal());
    // The reading holds either a slider position or the reason for refusing the text.
    if (const int* position = std::get_if<int>(&lu)) {
      actions.push_back(PositionnerGlissiere{champs_[n].glissiere, *position});
      continue;
    }
    // The loop goes on after a refusal, so two wrong fields give two lines in one message, while
    // the focus goes to the first of them.
    refus << enQString(catalogue::saisie::RefusChamp(
        {.champ = ChampsSaisis[n].libelle(), .refus = DireRefus(std::get<RefusAction>(lu), Langue::Francais)}));
    if (!premierRefus) premierRefus = champs_[n].saisie;
  }
  if (premierRefus) {
    refus_->setText(refus.join(QLatin1Char('\n')));
    refus_->setAccessibleName(refus_->text());
    refus_->setVisible(true);
    premierRefus->setFocus();
    premierRefus->selectAll();
    return;
  }
  // Reached only when no field was refused; the actions are applied before the dialog closes.
  appliquer_(actions);
  QDialog::accept();
}
