#include "BarreMenus.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include "actions/SerieExercices.h"
#include "actions/ValeursSaisies.h"
#include "texts/Textes.h"

namespace {

QString EnQString(std::string_view texte) {
  return QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size()));
}

// "&" before a letter no other item of the menu has taken (`prises`): Alt and that letter, or the
// letter alone in an open menu, reaches this item and no other. The first letter of a word if one
// is free ("Circuit &R, L, C" after "&Contraste élevé"), else any letter, else none.
QString AvecRaccourciClavier(const QString& libelle, QString& prises) {
  const auto libre = [&](qsizetype i) { return libelle[i].isLetter() && !prises.contains(libelle[i].toLower()); };
  qsizetype choisie = -1;
  for (qsizetype i = 0; i < libelle.size() && choisie < 0; ++i)
    if ((i == 0 || !libelle[i - 1].isLetter()) && libre(i)) choisie = i;
  for (qsizetype i = 0; i < libelle.size() && choisie < 0; ++i)
    if (libre(i)) choisie = i;
  if (choisie < 0) return libelle;
  prises += libelle[choisie].toLower();
  return QString(libelle).insert(choisie, QLatin1Char('&'));
}

// The access letters the fixed items of a menu take in the present language, so that the items
// given letters around them (the kinds, the presets) never share one in any language.
QString LettresDesTextes(std::initializer_list<std::string_view> textes) {
  QString lettres;
  for (const std::string_view t : textes) {
    const QString q = EnQString(t);
    const qsizetype i = q.indexOf(QLatin1Char('&'));
    if (i >= 0 && i + 1 < q.size()) lettres += q[i + 1].toLower();
  }
  return lettres;
}

}  // namespace

BarreMenus::BarreMenus(TForm1& form, Commandes commandes, QWidget* parent)
    : QMenuBar(parent), form_(form), commandes_(std::move(commandes)) {
  setObjectName(QStringLiteral("BarreMenus"));
  setAccessibleName(EnQString(catalogue::bureau::Menus()));
  // A desktop with a global menu would take the bar out of the window and change its height.
  setNativeMenuBar(false);
  AjouterFichier();
  AjouterAffichage();
  AjouterReglages();
  AjouterExercices();
  AjouterLangue();
  AjouterAide();
  MontrerOptions();
  MontrerCircuit();
  MontrerExercices();
}

QAction* BarreMenus::AjouterCommande(QMenu* menu, const QString& texte, const QKeySequence& raccourci,
                                     const std::function<void()>& commande, const char* nom) {
  QAction* action = menu->addAction(texte);
  action->setObjectName(QString::fromLatin1(nom));
  action->setShortcut(raccourci);
  connect(action, &QAction::triggered, this, [commande] {
    if (commande) commande();
  });
  return action;
}

void BarreMenus::AjouterFichier() {
  QMenu* fichier = addMenu(EnQString(catalogue::bureau::MenuFichier()));
  fichier->setObjectName(QStringLiteral("MenuFichier"));
  AjouterCommande(fichier, EnQString(catalogue::bureau::EnregistrerImage()), QKeySequence(Qt::CTRL | Qt::Key_S),
                  commandes_.EnregistrerImage, "ActionEnregistrerImage");
  AjouterCommande(fichier, EnQString(catalogue::bureau::CopierImage()), QKeySequence(Qt::CTRL | Qt::Key_C),
                  commandes_.CopierImage, "ActionCopierImage");
  AjouterCommande(fichier, EnQString(catalogue::bureau::ExporterDonnees()), QKeySequence(),
                  commandes_.ExporterDonnees, "ActionExporterDonnees");
  AjouterCommande(fichier, EnQString(catalogue::bureau::FicheExercices()), QKeySequence(),
                  commandes_.EnregistrerFiche, "ActionFicheExercices");
  fichier->addSeparator();
  AjouterCommande(fichier, EnQString(catalogue::bureau::Quitter()), QKeySequence(Qt::CTRL | Qt::Key_Q),
                  commandes_.Quitter, "ActionQuitter");
}

// One checkable item per display option, in the order of DescriptionsOptions: a new option of the
// window gets its item from that table. An item that is no option of the window (one the desktop
// alone handles) is added in this function: the circuit's, before the option of its schematic,
// which shows only with it.
void BarreMenus::AjouterAffichage() {
  QMenu* affichage = addMenu(EnQString(catalogue::bureau::MenuAffichage()));
  affichage->setObjectName(QStringLiteral("MenuAffichage"));
  QString lettresPrises;
  for (const DescriptionOption& d : DescriptionsOptions) {
    if (d.option == OptionAffichage::Schema) AjouterCircuit(affichage, lettresPrises);
    QAction* action = affichage->addAction(AvecRaccourciClavier(EnQString(d.libelle()), lettresPrises));
    action->setObjectName(QStringLiteral("Option-") + EnQString(d.action));
    action->setCheckable(true);
    // `triggered` comes from the user only: MontrerOptions sets the check without a new change.
    connect(action, &QAction::triggered, this,
            [this, option = d.option](bool coche) { form_.ChangerOption(option, coche); });
    options_.emplace_back(d.option, action);
  }
  if (!circuit_) AjouterCircuit(affichage, lettresPrises);
}

void BarreMenus::AjouterCircuit(QMenu* affichage, QString& lettresPrises) {
  circuit_ = affichage->addAction(AvecRaccourciClavier(EnQString(catalogue::bureau::Circuit()), lettresPrises));
  circuit_->setObjectName(QStringLiteral("Option-circuit"));
  circuit_->setCheckable(true);
  connect(circuit_, &QAction::triggered, this, [this](bool coche) {
    form_.ChoisirMode(coche ? ModeFenetre::Circuit : ModeFenetre::Original);
  });
  // After the circuit, so that the items above keep their places: the calibres' steps, the same
  // commands as the keys on the focused oscillogram and the page's bar.
  calibres_ = affichage->addMenu(AvecRaccourciClavier(EnQString(catalogue::calibres::Menu()), lettresPrises));
  calibres_->setObjectName(QStringLiteral("MenuCalibres"));
  for (const CommandeCalibre& c : CommandesCalibres) {
    QAction* action = calibres_->addAction(EnQString(c.libelle()));
    action->setObjectName(QStringLiteral("Calibre-") + QString::number(&c - CommandesCalibres.data()));
    connect(action, &QAction::triggered, this, [this, &c] {
      if (commandes_.Calibre) commandes_.Calibre(c);
    });
  }
  // Last, so that every item above keeps its place and letter.
  triphase_ = affichage->addAction(AvecRaccourciClavier(EnQString(catalogue::triphase::Nom()), lettresPrises));
  triphase_->setObjectName(QStringLiteral("Option-three-phase"));
  triphase_->setCheckable(true);
  connect(triphase_, &QAction::triggered, this, [this](bool coche) {
    if (commandes_.Triphase) commandes_.Triphase(coche);
  });
}

void BarreMenus::AjouterReglages() {
  QMenu* reglages = addMenu(EnQString(catalogue::bureau::MenuReglages()));
  reglages->setObjectName(QStringLiteral("MenuReglages"));
  AjouterCommande(reglages, EnQString(catalogue::bureau::SaisirValeurs()), QKeySequence(Qt::CTRL | Qt::Key_E),
                  commandes_.SaisirValeurs, "ActionSaisirValeurs");
  reglages->addSeparator();
  QString lettresPrises = LettresDesTextes({catalogue::bureau::SaisirValeurs()});
  for (const ValeursSecteur& s : Secteurs) {
    QAction* action = reglages->addAction(AvecRaccourciClavier(EnQString(NomDuSecteur(s.secteur)), lettresPrises));
    action->setObjectName(QStringLiteral("Secteur-") + EnQString(s.nom));
    connect(action, &QAction::triggered, this, [this, secteur = s.secteur] {
      if (commandes_.ChoisirSecteur) commandes_.ChoisirSecteur(secteur);
    });
  }
}

constexpr int NombresProposes[] = {5, 10, 20};

void BarreMenus::AjouterExercices() {
  QMenu* menu = addMenu(EnQString(catalogue::bureau::MenuExercices()));
  menu->setObjectName(QStringLiteral("MenuExercices"));
  const auto agir = [this](Action a) {
    return [this, a] {
      if (commandes_.Exercice) commandes_.Exercice(a);
    };
  };
  QString lettresPrises =  // the letters of the items after the kinds
      LettresDesTextes({catalogue::bureau::ExerciceSuivant(), catalogue::bureau::NombreExercices(),
                        catalogue::bureau::GraineExercices(), catalogue::bureau::TerminerExercices()});
  const auto& types = TypesExercices();
  for (std::size_t k = 0; k < types.size(); ++k) {
    QAction* action = menu->addAction(AvecRaccourciClavier(EnQString(types[k].nom()), lettresPrises));
    action->setObjectName(QStringLiteral("Exercice-") + EnQString(types[k].id));
    action->setCheckable(true);
    connect(action, &QAction::triggered, this, agir(ChoisirExercice{ChoisirExercice::Geste::Commencer, int(k)}));
    typesExercices_.push_back(action);
  }
  menu->addSeparator();
  suivant_ = AjouterCommande(menu, EnQString(catalogue::bureau::ExerciceSuivant()), QKeySequence(Qt::CTRL | Qt::Key_N),
                             agir(ChoisirExercice{ChoisirExercice::Geste::Suivant}), "ActionExerciceSuivant");
  QMenu* nombres = menu->addMenu(EnQString(catalogue::bureau::NombreExercices()));
  nombres->setObjectName(QStringLiteral("MenuNombreExercices"));
  for (const int n : NombresProposes) {
    QAction* action = nombres->addAction(QStringLiteral("&") + QString::number(n));
    action->setObjectName(QStringLiteral("NombreExercices-") + QString::number(n));
    action->setCheckable(true);
    connect(action, &QAction::triggered, this, agir(ReglerSerie{ReglerSerie::Champ::Nombre, std::uint64_t(n)}));
    nombresExercices_.push_back(action);
  }
  AjouterCommande(menu, EnQString(catalogue::bureau::GraineExercices()), QKeySequence(), commandes_.GraineExercices,
                  "ActionGraineExercices");
  terminer_ = AjouterCommande(menu, EnQString(catalogue::bureau::TerminerExercices()), QKeySequence(),
                              agir(ChoisirExercice{ChoisirExercice::Geste::Arreter}), "ActionTerminerExercices");
}

void BarreMenus::MontrerExercices() {
  const SerieExercices* s = SerieSiFaite(form_);
  const bool active = s && s->Active();
  for (std::size_t k = 0; k < typesExercices_.size(); ++k)
    typesExercices_[k]->setChecked(active && s->Type() == &TypesExercices()[k]);
  const int nombre = s ? s->Nombre() : NombreExercicesDepart;
  for (std::size_t k = 0; k < nombresExercices_.size(); ++k) nombresExercices_[k]->setChecked(NombresProposes[k] == nombre);
  suivant_->setEnabled(active && s->Repondu());
  terminer_->setEnabled(active);
}

// Each language is named in itself, so that a user finds theirs whatever the window speaks.
void BarreMenus::AjouterLangue() {
  QMenu* langue = addMenu(EnQString(catalogue::bureau::MenuLangue()));
  langue->setObjectName(QStringLiteral("MenuLangue"));
  auto* groupe = new QActionGroup(langue);
  QString lettresPrises;
  for (unsigned char i = 0; i < catalogue::NombreLangues; ++i) {
    const std::string_view code = catalogue::Langues[i];
    const std::string_view nom = catalogue::TexteDansLaLangue(catalogue::Id::langues_Nom, i);
    QAction* action = langue->addAction(AvecRaccourciClavier(EnQString(nom), lettresPrises));
    action->setObjectName(QStringLiteral("Langue-") + EnQString(code));
    action->setCheckable(true);
    action->setChecked(i == catalogue::LangueCourante());
    groupe->addAction(action);
    connect(action, &QAction::triggered, this, [this, code] {
      if (commandes_.ChoisirLangue) commandes_.ChoisirLangue(code);
    });
  }
}

void BarreMenus::AjouterAide() {
  QMenu* aide = addMenu(EnQString(catalogue::bureau::MenuAide()));
  aide->setObjectName(QStringLiteral("MenuAide"));
  AjouterCommande(aide, EnQString(catalogue::bureau::APropos()), QKeySequence(Qt::Key_F1), commandes_.APropos,
                  "ActionAPropos");
}

void BarreMenus::MontrerOptions() {
  for (const auto& [option, action] : options_) action->setChecked(form_.Options().Active(option));
  calibres_->setEnabled(form_.CalibresMontres());
}

void BarreMenus::MontrerCircuit() {
  circuit_->setChecked(form_.ModeChoisi() == ModeFenetre::Circuit);
  triphase_->setChecked(form_.TriphaseActif());
}
