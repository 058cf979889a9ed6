/*
 * Builds a widget for each row of CommandesCircuit and keeps the two in step. A row's index ties
 * everything together: it picks the widget, the last rewrite shown and the view, and the handlers
 * capture it. A user's change goes from the widget's signal to commandes_, then to Apres, which
 * shows all the rows again through MontrerCircuit before announcing. Rows and widgets must
 * therefore stay in the same order for the panel's whole life.
 */
#include "PanneauCircuit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "AccessibiliteQt.h"

namespace {

QString enQString(std::string_view texte) {
  // The length is passed because a string_view need not end with a null character.
  return QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size()));
}

QLabel* etiquette(QWidget* parent) {
  auto* l = new QLabel(parent);
  // Left to itself, QLabel guesses the format and would read a text that looks like markup as rich
  // text.
  l->setTextFormat(Qt::PlainText);
  return l;
}

}  // namespace

PanneauCircuit::PanneauCircuit(TForm1& form, std::function<void(std::string)> annoncer, QWidget* parent)
    : QWidget(parent), commandes_(form), annoncer_(std::move(annoncer)) {
  const DescriptionPanneauLateral d = PanneauCircuitDonnees();
  setObjectName(enQString(d.nom));
  setAccessibleName(enQString(d.nomAccessible));
  auto* colonne = new QVBoxLayout(this);
  colonne->setContentsMargins(8, 8, 8, 8);
  montage_ = new QGroupBox(enQString(d.titreMontage), this);
  montage_->setObjectName(QStringLiteral("GroupeCircuit"));
  montage_->setAccessibleName(enQString(d.nomMontage));
  // Needed before the loop below, where Placer adds the wiring's choices to this row.
  rangeeMontage_ = new QHBoxLayout(montage_);
  colonne->addWidget(montage_);
  auto* grille = new QGridLayout();
  colonne->addLayout(grille);

  auto* groupe = new QButtonGroup(this);
  const auto& lignes = CommandesCircuit::Lignes();
  for (std::size_t i = 0; i < lignes.size(); ++i) {
    QWidget* w = Construire(lignes[i], i, lignes[i].place == PlaceCommande::Montage ? static_cast<QWidget*>(montage_) : this);
    w->setObjectName(enQString(lignes[i].nom));
    w->setAccessibleName(enQString(lignes[i].nomAccessible));
    // The button group makes the choices exclusive: checking one unchecks the others.
    if (auto* r = qobject_cast<QRadioButton*>(w)) groupe->addButton(r);
    Placer(lignes[i], w, colonne, grille);
    widgets_.push_back(w);
  }
  // A field starts empty at count 0, so its first text comes with a view whose count is no longer
  // 0.
  ecrits_.assign(lignes.size(), 0);
  colonne->addStretch(1);
  setFixedWidth(d.largeur);
  // Comes last, since it reads an entry of widgets_ and of ecrits_ for every row.
  MontrerCircuit();
}

// The widget of one row and its handler.
QWidget* PanneauCircuit::Construire(const LigneCommande& ligne, std::size_t i, QWidget* parent) {
  switch (ligne.genre) {
    case GenreCommande::Choix: {
      auto* r = new QRadioButton(enQString(ligne.legende), parent);
      // clicked comes from the user's action and not from setChecked, so showing the state does
      // not come back here.
      connect(r, &QRadioButton::clicked, this, [this, i](bool c) { Apres(commandes_.Cocher(i, c)); });
      return r;
    }
    case GenreCommande::Case: {
      auto* c = new QCheckBox(enQString(ligne.legende), parent);
      connect(c, &QCheckBox::clicked, this, [this, i](bool coche) { Apres(commandes_.Cocher(i, coche)); });
      return c;
    }
    case GenreCommande::Glissiere: {
      auto* g = new GlissiereCircuit(parent);
      // Positions count from 0: a row with 101 of them gives a slider from 0 to 100.
      g->setRange(0, ligne.positions - 1);
      g->setPageStep(ligne.pasPage);
      g->TexteValeur = [this, i] { return enQString(commandes_.Vue(i).texteValeur); };
      // Unlike clicked, valueChanged also fires when the program sets the value; Montrer blocks
      // the widget's signals for that reason.
      connect(g, &QSlider::valueChanged, this, [this, i](int p) { Apres(commandes_.Glisser(i, p)); });
      return g;
    }
    case GenreCommande::Champ: {
      auto* e = new QLineEdit(parent);
      e->setFixedWidth(64);
      // Fires on Return or when the focus leaves, not at each key, so a half-typed number is not
      // handed to Saisir while the user is still typing.
      connect(e, &QLineEdit::editingFinished, this,
              [this, i, e] { Apres(commandes_.Saisir(i, e->text().trimmed().toStdString())); });
      return e;
    }
    case GenreCommande::Unite: return new QLabel(enQString(ligne.legende), parent);
    case GenreCommande::Lectures: return etiquette(parent);
    case GenreCommande::Message: {
      auto* m = new MessageAlerte(parent);
      m->setWordWrap(true);
      m->setStyleSheet(QStringLiteral("color: #C00000"));
      return m;
    }
  }
  // The constructor uses the result without a test, so a kind needs its case above before a row of
  // this panel may have it.
  return nullptr;
}

// The wiring's choices side by side in their group; a component's widgets on its line of the
// grid, in the rows' order; the readouts and the message beneath.
void PanneauCircuit::Placer(const LigneCommande& ligne, QWidget* widget, QVBoxLayout* colonne, QGridLayout* grille) {
  switch (ligne.place) {
    case PlaceCommande::Montage: rangeeMontage_->addWidget(widget); break;
    case PlaceCommande::Composant: {
      // Takes the first free cell on the component's line: with columns 0 and 1 filled, the widget
      // goes to column 2. The rows' order thus decides the order from left to right.
      int colonneLibre = 0;
      while (grille->itemAtPosition(ligne.rang, colonneLibre)) ++colonneLibre;
      grille->addWidget(widget, ligne.rang, colonneLibre);
      break;
    }
    case PlaceCommande::Lectures:
    case PlaceCommande::Message: colonne->addWidget(widget); break;
  }
}

void PanneauCircuit::Montrer(const LigneCommande& ligne, QWidget* w, const VueCommande& vue, unsigned& ecrit) {
  // Without this, setValue would emit valueChanged and the display of a state would be handled as
  // a user's change, calling Apres again from within the refresh.
  const QSignalBlocker bloque(w);
  switch (ligne.genre) {
    case GenreCommande::Choix:
      // Only the chosen button is written: an exclusive group refuses to uncheck its checked
      // button, and checking another one unchecks it.
      if (vue.coche) static_cast<QRadioButton*>(w)->setChecked(true);
      break;
    case GenreCommande::Case:
      static_cast<QCheckBox*>(w)->setChecked(vue.coche);
      w->setEnabled(vue.actif);
      break;
    case GenreCommande::Glissiere:
      static_cast<QSlider*>(w)->setValue(vue.position);
      w->setAccessibleDescription(enQString(vue.texteValeur));
      break;
    case GenreCommande::Champ:
      // The text is replaced when the view's count has moved: with 3 shown and 3 in the view, what
      // the user typed stays; at 4 the core's text replaces it and 4 is remembered.
      if (ecrit != vue.reecriture) static_cast<QLineEdit*>(w)->setText(enQString(vue.texte));
      ecrit = vue.reecriture;
      break;
    case GenreCommande::Unite: break;
    case GenreCommande::Lectures:
    case GenreCommande::Message: {
      auto* l = static_cast<QLabel*>(w);
      if (l->text() != enQString(vue.texte)) {
        // QLabel::setText is not virtual, so a message must be called as a MessageAlerte; through
        // the QLabel pointer the base version would run.
        if (auto* m = qobject_cast<MessageAlerte*>(w))
          m->setText(enQString(vue.texte));
        else
          l->setText(enQString(vue.texte));
      }
      // What a screen reader reads of it: the lines as said, "U R" for "U_R".
      if (w->accessibleDescription() != enQString(vue.texteValeur)) w->setAccessibleDescription(enQString(vue.texteValeur));
      break;
    }
  }
}

void PanneauCircuit::MontrerCircuit() {
  // Must precede the views read below, so that they are taken after commandes_ has followed the
  // form.
  commandes_.Suivre();
  const auto& lignes = CommandesCircuit::Lignes();
  for (std::size_t i = 0; i < lignes.size(); ++i) Montrer(lignes[i], widgets_[i], commandes_.Vue(i), ecrits_[i]);
}

// The widgets are brought up to date first, so the announcement never runs ahead of what the panel
// shows. An empty text announces nothing.
void PanneauCircuit::Apres(std::string annonce) {
  MontrerCircuit();
  if (!annonce.empty() && annoncer_) annoncer_(std::move(annonce));
}
