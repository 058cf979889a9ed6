/*
 * Asks for a worksheet's settings and writes it as a PDF. The dialog's constructor fills the
 * fields, and its accept sets choix_ only once the seed has been read. EnregistrerFiche runs the
 * whole command in order: choice, path, building the sheet, writing it; giving up at either
 * question ends it without a message.
 */
#include "DialogueFiche.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSpinBox>
#include <QVBoxLayout>

#include "ImageNonEnregistree.h"
#include "actions/SerieExercices.h"
#include "export/FicheExercices.h"
#include "export/FichePdf.h"
#include "texts/Textes.h"

namespace {

// The size is passed along because a string_view need not end with a zero.
QString enQString(std::string_view texte) {
  return QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size()));
}

constexpr int NombreDepart = 6;

}  // namespace

DialogueFiche::DialogueFiche(TForm1& form, std::uint64_t graineNeuve, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("DialogueFiche"));
  setWindowTitle(enQString(catalogue::bureau::TitreFiche()));
  const SerieExercices& serie = SerieDe(form);
  auto* colonne = new QVBoxLayout(this);
  auto* formulaire = new QFormLayout();
  colonne->addLayout(formulaire);

  type_ = new QComboBox(this);
  type_->setObjectName(QStringLiteral("FicheType"));
  // Items go in the order of TypesExercices(), on which accept relies to turn the current index
  // back into a kind.
  for (const TypeExercice& t : TypesExercices()) type_->addItem(enQString(t.nom()), enQString(t.id));
  if (serie.Active()) type_->setCurrentIndex(type_->findData(enQString(serie.Type()->id)));
  nombre_ = new QSpinBox(this);
  nombre_->setObjectName(QStringLiteral("FicheNombre"));
  // The range comes before the value: a spin box clamps what it is given to its current range,
  // which stops at 99 by default.
  nombre_->setRange(1, NombreExercicesMax);
  nombre_->setValue(serie.Active() ? serie.Nombre() : NombreDepart);
  // A text field, since a spin box holds an int and the seed is a 64-bit number.
  graine_ = new QLineEdit(QString::number(serie.Active() ? serie.Graine() : graineNeuve), this);
  graine_->setObjectName(QStringLiteral("FicheGraine"));
  const std::pair<QWidget*, std::string_view> champs[] = {{type_, catalogue::fiche::ChampType()},
                                                          {nombre_, catalogue::fiche::ChampNombre()},
                                                          {graine_, catalogue::fiche::ChampGraine()}};
  for (const auto& [champ, libelle] : champs) {
    champ->setAccessibleName(enQString(libelle));
    formulaire->addRow(enQString(libelle), champ);
  }
  auto* aide = new QLabel(enQString(catalogue::fiche::AideGraine()), this);
  aide->setWordWrap(true);
  colonne->addWidget(aide);
  refus_ = new QLabel(this);
  refus_->setObjectName(QStringLiteral("RefusFiche"));
  // The refusal quotes what was typed, so it is shown as plain text; otherwise a label may take
  // typed tags for formatting.
  refus_->setTextFormat(Qt::PlainText);
  refus_->setWordWrap(true);
  refus_->setVisible(false);
  colonne->addWidget(refus_);
  auto* boutons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(boutons, &QDialogButtonBox::accepted, this, &DialogueFiche::accept);
  connect(boutons, &QDialogButtonBox::rejected, this, &DialogueFiche::reject);
  colonne->addWidget(boutons);
}

void DialogueFiche::accept() {
  // On a refusal the dialog stays open with choix_ untouched, and the seed is selected so that
  // typing replaces it.
  const auto graine = LireGraine(graine_->text().toStdString());
  if (!graine) {
    refus_->setText(enQString(catalogue::fiche::GraineRefusee(
        {.valeur = graine_->text().toStdString(), .max = std::to_string(GraineMax)})));
    refus_->setAccessibleName(refus_->text());
    refus_->setVisible(true);
    graine_->setFocus();
    graine_->selectAll();
    return;
  }
  choix_ = ChoixFiche{&TypesExercices()[static_cast<std::size_t>(type_->currentIndex())], nombre_->value(), *graine};
  QDialog::accept();
}

void EnregistrerFiche(QWidget* fenetre, const TForm1& form, const CommandeFiche& commande) {
  // Nothing is drawn or written until both answers are in; an empty path counts as a cancelled
  // choice.
  const std::optional<ChoixFiche> choix = commande.demanderChoix();
  if (!choix) return;
  const QString chemin = commande.demanderChemin();
  if (chemin.isEmpty()) return;
  int erreurSysteme = 0;
  // A few seconds for a long series: the pictures are drawn and enlarged one by one.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const Fiche fiche = FicheDeLaSerie(*choix->type, choix->graine, choix->nombre, form.SeparateurDecimal());
  // The path goes to the writer in the file system's own encoding, while the message below takes
  // it as UTF-8.
  const std::string erreur = EcrireFichePdf(QFile::encodeName(chemin).toStdString(), fiche, &erreurSysteme);
  // Each override cursor needs its own restore. It comes before the message box, which would
  // otherwise open under the wait cursor.
  QApplication::restoreOverrideCursor();
  if (!erreur.empty())
    QMessageBox::warning(fenetre, enQString(catalogue::bureau::TitreFiche()),
                         enQString(MessageFicheNonEnregistree(chemin.toStdString(), erreurSysteme, erreur)));
}
