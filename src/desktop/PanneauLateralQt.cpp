/*
 * Shows a side panel described by a PanneauLateral: the constructor makes a widget per row, places
 * it and records it under the row's index, which the handlers, views and drawings use as well. A
 * user's change goes to panneau_, then Apres calls Montrer, which follows the model, writes every
 * row's view into its widget and repaints the drawings that changed, and last the change is
 * announced. Programmatic writes are made with signals blocked, so that they do not return as user
 * input.
 */
#include "PanneauLateralQt.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "AccessibiliteQt.h"
#include "ZonePeinture.h"

namespace {

QString enQString(std::string_view texte) {
  // The length is passed because a string_view need not end with a null character.
  return QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size()));
}

QLabel* etiquette(QWidget* parent) {
  auto* l = new QLabel(parent);
  // Keeps a text that looks like markup from being read as rich text, which QLabel would otherwise
  // guess.
  l->setTextFormat(Qt::PlainText);
  return l;
}

}  // namespace

PanneauLateralQt::PanneauLateralQt(PanneauLateral& panneau, const Palette& palette,
                                   std::function<void(std::string)> annoncer, QWidget* parent)
    : QWidget(parent), panneau_(panneau), dessins_(panneau, palette), annoncer_(std::move(annoncer)) {
  const DescriptionPanneauLateral d = panneau_.Description();
  setObjectName(enQString(d.nom));
  setAccessibleName(enQString(d.nomAccessible));
  auto* colonne = new QVBoxLayout(this);
  colonne->setContentsMargins(8, 8, 8, 8);
  // The group is optional: without a title, neither the box nor its grid is made, and the code
  // below tests for them.
  if (!d.titreGroupe.empty()) {
    groupe_ = new QGroupBox(enQString(d.titreGroupe), this);
    groupe_->setObjectName(enQString(d.nomWidgetGroupe));
    groupe_->setAccessibleName(enQString(d.nomGroupe));
    rangeeGroupe_ = new QGridLayout(groupe_);
    colonne->addWidget(groupe_);
  }
  auto* grille = new QGridLayout();
  colonne->addLayout(grille);

  auto* groupe = new QButtonGroup(this);
  const auto& lignes = panneau_.Lignes();
  for (std::size_t i = 0; i < lignes.size(); ++i) {
    // In a panel without a group, a row placed in one becomes a direct child of the panel, and
    // Placer puts it in the column.
    const bool dansLeGroupe = groupe_ && lignes[i].place == PlaceCommande::Groupe;
    QWidget* w = Construire(lignes[i], i, dansLeGroupe ? static_cast<QWidget*>(groupe_) : this);
    w->setObjectName(enQString(lignes[i].nom));
    w->setAccessibleName(enQString(lignes[i].nomAccessible));
    if (auto* r = qobject_cast<QRadioButton*>(w)) groupe->addButton(r);
    Placer(lignes[i], w, colonne, grille);
    widgets_.push_back(w);
  }
  // Has to wait for the end of the loop: which choice is last, and whether it stands alone, is
  // known only once all are placed.
  EtendreDernierChoix();
  // With 0 as the last rewrite shown, a field stays empty until its view carries another count.
  ecrits_.assign(lignes.size(), 0);
  colonne->addStretch(1);
  setFixedWidth(d.largeur);
  // Last, because it needs the widget and the rewrite count of every row.
  Montrer();
}

// The widget of one row and its handler.
QWidget* PanneauLateralQt::Construire(const LigneCommande& ligne, std::size_t i, QWidget* parent) {
  switch (ligne.genre) {
    case GenreCommande::Choix: {
      auto* r = new QRadioButton(enQString(ligne.legende), parent);
      connect(r, &QRadioButton::clicked, this, [this, i](bool c) { Apres(panneau_.Cocher(i, c)); });
      return r;
    }
    case GenreCommande::Case: {
      auto* c = new QCheckBox(enQString(ligne.legende), parent);
      connect(c, &QCheckBox::clicked, this, [this, i](bool coche) { Apres(panneau_.Cocher(i, coche)); });
      return c;
    }
    case GenreCommande::Glissiere: {
      auto* g = new GlissiereCircuit(parent);
      // The last position is one less than their number: 50 positions run from 0 to 49.
      g->setRange(0, ligne.positions - 1);
      g->setPageStep(ligne.pasPage);
      g->TexteValeur = [this, i] { return enQString(panneau_.Vue(i).texteValeur); };
      // Also fires on a setValue made by the program, hence the signal blocker in MontrerLigne.
      connect(g, &QSlider::valueChanged, this, [this, i](int p) { Apres(panneau_.Glisser(i, p)); });
      return g;
    }
    case GenreCommande::Champ: {
      auto* e = new QLineEdit(parent);
      e->setFixedWidth(64);
      // Comes on Return or when the focus leaves the field, so the model receives a finished
      // entry, without the spaces around it.
      connect(e, &QLineEdit::editingFinished, this,
              [this, i, e] { Apres(panneau_.Saisir(i, e->text().trimmed().toStdString())); });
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
    case GenreCommande::Libelle: {
      QLabel* l = etiquette(parent);
      l->setText(enQString(ligne.legende));
      return l;
    }
    case GenreCommande::Bouton: {
      auto* b = new QPushButton(enQString(ligne.legende), parent);
      connect(b, &QPushButton::clicked, this, [this, i] { Apres(panneau_.Presser(i)); });
      return b;
    }
    case GenreCommande::Dessin: {
      // Our canvas's pixels as they are, like the window's paint boxes.
      auto* z = new ZonePeinture(*dessins_.Surface(i), parent);
      // The size is the row's own and fixed, so the layout can neither stretch nor squeeze the
      // drawing.
      z->setFixedSize(ligne.largeur, ligne.hauteur);
      return z;
    }
  }
  // The constructor dereferences what it gets, so a new kind of row needs its case above before a
  // panel uses it.
  return nullptr;
}

// The group's choices two by two, so that the panel keeps its width with a long caption; each
// line of the grid in the rows' order; the rows on lines of their own beneath.
void PanneauLateralQt::Placer(const LigneCommande& ligne, QWidget* widget, QVBoxLayout* colonne, QGridLayout* grille) {
  switch (ligne.place) {
    case PlaceCommande::Groupe:
      if (rangeeGroupe_) {
        const int n = rangeeGroupe_->count();
        rangeeGroupe_->addWidget(widget, n / 2, n % 2);
        break;
      }
      // Reached when the panel has no group: the row then takes a line of its own in the column.
      [[fallthrough]];
    case PlaceCommande::Colonne: colonne->addWidget(widget); break;
    case PlaceCommande::Ligne: {
      // The line is given by the row, the column is the first one free: after a label and a slider
      // in columns 0 and 1, a field lands in column 2.
      int colonneLibre = 0;
      while (grille->itemAtPosition(ligne.rang, colonneLibre)) ++colonneLibre;
      grille->addWidget(widget, ligne.rang, colonneLibre);
      break;
    }
  }
}

// A choice alone on the group's last line takes both columns: with a wide face ("Charge R-L +
// condensateur" in DejaVu Sans) half the group would cut its caption.
void PanneauLateralQt::EtendreDernierChoix() {
  if (!rangeeGroupe_ || rangeeGroupe_->count() % 2 == 0) return;
  QLayoutItem* dernier = rangeeGroupe_->takeAt(rangeeGroupe_->count() - 1);
  QWidget* w = dernier->widget();
  // takeAt hands the layout item over to the caller, who must delete it; the widget is not the
  // item's property and survives, but its pointer has to be read before.
  delete dernier;
  const int n = rangeeGroupe_->count();
  rangeeGroupe_->addWidget(w, n / 2, 0, 1, 2);
}

void PanneauLateralQt::MontrerLigne(const LigneCommande& ligne, QWidget* w, const VueCommande& vue, unsigned& ecrit) {
  // Showing a state must not count as input: an unblocked setValue would reach Apres through
  // valueChanged and start another refresh inside this one.
  const QSignalBlocker bloque(w);
  // Hidden, a row is neither shown nor focusable nor in the accessibility tree.
  if (w->isHidden() == vue.visible) w->setHidden(!vue.visible);
  switch (ligne.genre) {
    case GenreCommande::Choix:
      // Nothing is written for the unchosen buttons, since checking one unchecks the rest, and an
      // exclusive group would ignore an attempt to uncheck the current one.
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
      // Compares rewrite counts and not texts: while the count stands still, an entry that differs
      // from the view's text is left to the user.
      if (ecrit != vue.reecriture) static_cast<QLineEdit*>(w)->setText(enQString(vue.texte));
      ecrit = vue.reecriture;
      break;
    case GenreCommande::Unite: break;
    case GenreCommande::Lectures:
    case GenreCommande::Message: {
      auto* l = static_cast<QLabel*>(w);
      if (l->text() != enQString(vue.texte)) {
        // The cast selects MessageAlerte as the type for the call, because QLabel::setText is not
        // virtual.
        if (auto* m = qobject_cast<MessageAlerte*>(w))
          m->setText(enQString(vue.texte));
        else
          l->setText(enQString(vue.texte));
      }
      // What a screen reader reads of it: the lines as said, "U R" for "U_R".
      if (w->accessibleDescription() != enQString(vue.texteValeur)) w->setAccessibleDescription(enQString(vue.texteValeur));
      break;
    }
    case GenreCommande::Bouton: w->setEnabled(vue.actif); break;
    case GenreCommande::Dessin:
      // What it shows in words.
      if (w->accessibleDescription() != enQString(vue.texteValeur)) w->setAccessibleDescription(enQString(vue.texteValeur));
      break;
    case GenreCommande::Libelle: break;
  }
}

// The order matters: the model follows first, then the views are read, then the drawings are
// brought up to date. The indexes Actualiser returns are row indexes, so they serve for widgets_
// too, and update() merely schedules the paint.
void PanneauLateralQt::Montrer(bool couleurs) {
  panneau_.Suivre();
  const auto& lignes = panneau_.Lignes();
  for (std::size_t i = 0; i < lignes.size(); ++i) MontrerLigne(lignes[i], widgets_[i], panneau_.Vue(i), ecrits_[i]);
  for (const std::size_t i : dessins_.Actualiser(couleurs)) widgets_[i]->update();
}

// Shows every row again and not just the one changed, since one change may alter other rows'
// views. The announcement follows, unless the text or the callback is empty.
void PanneauLateralQt::Apres(std::string annonce) {
  Montrer();
  if (!annonce.empty() && annoncer_) annoncer_(std::move(annonce));
}
