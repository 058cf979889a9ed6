/*
 * Lets the user set the circuit and shows it back. A change copies the form's EtatCircuit, alters
 * one part and hands the copy to ChangerCircuit; MontrerCircuit goes the other way, from the form
 * to the widgets, with their signals blocked so that showing a value never sets one. montre_ keeps
 * the state last shown, and the difference from it decides which fields are rewritten.
 */
#include "PanneauCircuit.h"

#include <variant>

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include "actions/Wording.h"
#include "model/CircuitReadouts.h"
#include "model/E12Series.h"
#include "model/SiPrefixes.h"

namespace {

QString enQString(std::string_view texte) {
  return QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size()));
}

struct Libelles {
  const char* lettre;
  const char* nom;  // for the accessible names
  const char* unite;
};
// Indexed by the value of Composant, so the rows must follow the enumeration's order, with R, L
// and C at 0, 1 and 2.
constexpr std::array<Libelles, 3> LibellesComposants{{
    {"R", "Résistance", "Ω"},
    {"L", "Inductance", "H"},
    {"C", "Capacité", "F"},
}};

const Libelles& libelles(Composant c) { return LibellesComposants[static_cast<std::size_t>(c)]; }

double& valeurDe(EtatCircuit& e, Composant c) { return c == Composant::R ? e.R : c == Composant::L ? e.L : e.C; }
double valeurDe(const EtatCircuit& e, Composant c) { return c == Composant::R ? e.R : c == Composant::L ? e.L : e.C; }

}  // namespace

PanneauCircuit::PanneauCircuit(TForm1& form, QWidget* parent) : QWidget(parent), form_(form) {
  setObjectName(QStringLiteral("PanneauCircuit"));
  setAccessibleName(QStringLiteral("Circuit R, L, C"));
  auto* colonne = new QVBoxLayout(this);
  colonne->setContentsMargins(8, 8, 8, 8);

  auto* montage = new QGroupBox(QStringLiteral("Circuit R, L, C"), this);
  montage->setObjectName(QStringLiteral("GroupeCircuit"));
  montage->setAccessibleName(QStringLiteral("Montage du circuit"));
  auto* rangee = new QHBoxLayout(montage);
  serie_ = new QRadioButton(QStringLiteral("Série"), montage);
  parallele_ = new QRadioButton(QStringLiteral("Parallèle"), montage);
  serie_->setObjectName(QStringLiteral("CircuitSerie"));
  parallele_->setObjectName(QStringLiteral("CircuitParallele"));
  serie_->setAccessibleName(QStringLiteral("Montage en série"));
  parallele_->setAccessibleName(QStringLiteral("Montage en parallèle"));
  auto* groupe = new QButtonGroup(this);
  groupe->addButton(serie_);
  groupe->addButton(parallele_);
  rangee->addWidget(serie_);
  rangee->addWidget(parallele_);
  // The state is changed in a copy and handed back whole. The connections below each keep their
  // own copy of this lambda, as choisir itself ends with the constructor.
  const auto choisir = [this](ModeCircuit m) {
    EtatCircuit c = form_.Circuit();
    c.ChangerMode(m);
    form_.ChangerCircuit(c);
  };
  connect(serie_, &QRadioButton::clicked, this, [choisir] { choisir(ModeCircuit::Serie); });
  connect(parallele_, &QRadioButton::clicked, this, [choisir] { choisir(ModeCircuit::Parallele); });
  colonne->addWidget(montage);

  auto* grille = new QGridLayout();
  for (const Composant c : {Composant::R, Composant::L, Composant::C}) AjouterComposant(grille, static_cast<int>(c), c);
  colonne->addLayout(grille);

  lectures_ = new QLabel(this);
  lectures_->setObjectName(QStringLiteral("LecturesCircuit"));
  lectures_->setAccessibleName(QStringLiteral("Grandeurs du circuit"));
  lectures_->setTextFormat(Qt::PlainText);
  colonne->addWidget(lectures_);

  message_ = new QLabel(this);
  message_->setObjectName(QStringLiteral("MessageCircuit"));
  message_->setAccessibleName(QStringLiteral("Message du circuit"));
  message_->setTextFormat(Qt::PlainText);
  message_->setWordWrap(true);
  message_->setStyleSheet(QStringLiteral("color: #C00000"));
  colonne->addWidget(message_);
  colonne->addStretch(1);
  setFixedWidth(260);
  // Comes last, since it goes through composants_, lectures_ and both radio buttons, whose
  // pointers are null until the lines above have run.
  MontrerCircuit();
}

void PanneauCircuit::AjouterComposant(QGridLayout* grille, int rangee, Composant composant) {
  const Libelles& l = libelles(composant);
  const PlageComposant& plage = PlageDe(composant);
  LigneComposant ligne{composant, new QCheckBox(QString::fromUtf8(l.lettre), this), new QSlider(Qt::Horizontal, this),
                       new QLineEdit(this)};
  const QString lettre = QString::fromUtf8(l.lettre);
  ligne.coche->setObjectName(QStringLiteral("Circuit") + lettre);
  ligne.coche->setAccessibleName(QString::fromUtf8(l.nom) + QStringLiteral(" ") + lettre + QStringLiteral(" présente"));
  ligne.glissiere->setObjectName(QStringLiteral("Glissiere") + lettre);
  ligne.glissiere->setAccessibleName(QString::fromUtf8(l.nom) + QStringLiteral(" ") + lettre +
                                     QStringLiteral(", série E12"));
  // Positions count from 0, so N values of the series take 0 to N - 1; ValeurE12 and PositionE12
  // translate between position and value.
  ligne.glissiere->setRange(0, PositionsE12(plage) - 1);
  ligne.glissiere->setPageStep(3);  // a quarter of a decade
  ligne.champ->setObjectName(QStringLiteral("Champ") + lettre);
  ligne.champ->setAccessibleName(QString::fromUtf8(l.nom) + QStringLiteral(" ") + lettre + QStringLiteral(" en ") +
                                 QString::fromUtf8(l.unite));
  ligne.champ->setFixedWidth(64);
  auto* unite = new QLabel(QString::fromUtf8(l.unite), this);
  unite->setAccessibleName(QString::fromUtf8(l.nom) + QStringLiteral(" : unité"));
  grille->addWidget(ligne.coche, rangee, 0);
  grille->addWidget(ligne.glissiere, rangee, 1);
  grille->addWidget(ligne.champ, rangee, 2);
  grille->addWidget(unite, rangee, 3);

  connect(ligne.coche, &QCheckBox::clicked, this, [this, composant](bool coche) { ChangerPresence(composant, coche); });
  // valueChanged also fires when setValue moves the slider, hence the blocker in MontrerComposant.
  // plage is captured by reference, so the object PlageDe returns must outlive the slider.
  connect(ligne.glissiere, &QSlider::valueChanged, this,
          [this, composant, &plage](int position) { ChangerComposant(composant, ValeurE12(plage, position)); });
  const std::size_t i = static_cast<std::size_t>(composant);
  composants_[i] = ligne;
  // The row is looked up by index when the signal comes, because a reference to the local ligne
  // would be dead by then.
  connect(ligne.champ, &QLineEdit::editingFinished, this, [this, i] { LireChamp(composants_[i]); });
}

// Serves the slider and the field alike. The value is stored as given, with no rounding to the
// series, so a typed 5 stays 5 though E12 goes from 4.7 to 5.6. The one message label is shared,
// so a good value for one component also clears a refusal shown for another.
void PanneauCircuit::ChangerComposant(Composant composant, double valeur) {
  EtatCircuit c = form_.Circuit();
  valeurDe(c, composant) = valeur;
  message_->clear();
  form_.ChangerCircuit(c);
}

void PanneauCircuit::ChangerPresence(Composant composant, bool present) {
  EtatCircuit c = form_.Circuit();
  (composant == Composant::R ? c.AvecR : composant == Composant::L ? c.AvecL : c.AvecC) = present;
  form_.ChangerCircuit(c);
}

// The window's separator or a point; a refused text stays in the field, with the reason beneath.
void PanneauCircuit::LireChamp(const LigneComposant& ligne) {
  const std::string texte = ligne.champ->text().trimmed().toStdString();
  const auto lu = LireValeurComposant(ligne.composant, texte, form_.SeparateurDecimal());
  if (const auto* refus = std::get_if<RefusAction>(&lu)) {
    message_->setText(QString::fromUtf8(libelles(ligne.composant).lettre) + QStringLiteral(" : ") +
                      enQString(DireRefus(*refus, Langue::Francais)) + QStringLiteral("."));
    // Nothing reached form_, so the component's value still equals the one in montre_, and a later
    // MontrerCircuit leaves the refused text alone until that value changes.
    return;
  }
  message_->clear();
  ChangerComposant(ligne.composant, std::get<double>(lu));
  // Forced, because the same value typed in another form changes nothing in the state, and
  // MontrerCircuit would then leave the field as typed.
  MontrerComposant(ligne, true);  // the value as the window writes it
}

void PanneauCircuit::MontrerComposant(const LigneComposant& ligne, bool reecrireChamp) {
  const EtatCircuit& c = form_.Circuit();
  const double valeur = valeurDe(c, ligne.composant);
  // Without the slider's blocker, setValue could emit valueChanged, and ChangerComposant would
  // replace a typed value such as 5 by the series value at the slider's position.
  const QSignalBlocker bloqueCoche(ligne.coche), bloqueGlissiere(ligne.glissiere);
  ligne.coche->setChecked(c.Present(ligne.composant));
  // The last component checked stays so.
  const int presents = int(c.AvecR) + int(c.AvecL) + int(c.AvecC);
  // With R alone present, presents is 1 and R's box is disabled; once L is checked it is 2, and
  // the next showing enables both boxes.
  ligne.coche->setEnabled(!(presents == 1 && c.Present(ligne.composant)));
  ligne.glissiere->setValue(PositionE12(PlageDe(ligne.composant), valeur));
  const QString texte = enQString(ValeurSIEnTexte(valeur, form_.SeparateurDecimal()));
  ligne.glissiere->setAccessibleDescription(texte + QString::fromUtf8(libelles(ligne.composant).unite));
  if (reecrireChamp) ligne.champ->setText(texte);
}

void PanneauCircuit::MontrerCircuit() {
  const EtatCircuit& c = form_.Circuit();
  {
    const QSignalBlocker a(serie_), b(parallele_);
    (c.Branchement == Montage::Serie ? serie_ : parallele_)->setChecked(true);
  }
  // The comparison needs the state shown before, so montre_ is updated after the loop. On the
  // first pass montre_ holds its defaults, which may equal the circuit's values while the fields
  // are still empty; premier_ therefore forces all three to be written.
  for (const LigneComposant& ligne : composants_)
    MontrerComposant(ligne, premier_ || valeurDe(c, ligne.composant) != valeurDe(montre_, ligne.composant));
  montre_ = c;
  premier_ = false;
  QString lignes;
  for (const std::string& l : LecturesCircuit(c, form_.Grandeurs(), form_.SeparateurDecimal()))
    lignes += (lignes.isEmpty() ? QString() : QStringLiteral("\n")) + enQString(l);
  if (lectures_->text() != lignes) lectures_->setText(lignes);
}
