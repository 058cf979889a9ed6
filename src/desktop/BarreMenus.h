#pragma once
// The desktop window's menu bar, above the client area:
//   "Fichier"    "Enregistrer l'image…" (Ctrl+S), "Copier l'image" (Ctrl+C), "Exporter les données
//                (CSV)…", "Fiche d'exercices (PDF)…", "Quitter" (Ctrl+Q)
//   "Affichage"  one checkable item per display option of the window ("Puissances", …), then
//                "Circuit R, L, C", which turns the circuit on (in its last wiring) and off, the
//                calibres' steps, and "Triphasé", which turns the three-phase mode on (in its last
//                coupling) and off
//   "Réglages"   "Saisir les valeurs…" (Ctrl+E), then the mains' presets "Secteur 230 V – 50 Hz"
//                and "Secteur 120 V – 60 Hz"
//   "Exercices"  one item per kind of exercise, which starts a series of it; "Suivant" (Ctrl+N),
//                the series' length (5, 10, 20), "Graine de la série…", "Terminer"
//   "Langue"     one item per language of the catalogue, in its own name ("Deutsch"), the
//                current one checked
//   "Aide"       "À propos…" (F1), the about box of a click on the window's free area
// Every menu and item opens from the keyboard (Alt+F, Alt+A, Alt+R, Alt+I, then the underlined letter);
// an item's accessible name is its text.

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include <QMenuBar>

#include "actions/Action.h"
#include "window/CommandesCalibres.h"
#include "window/TForm1.h"

class QAction;
class QMenu;

class BarreMenus : public QMenuBar {
  Q_OBJECT
public:
  // What the "Fichier" and "Aide" items do; the window provides them.
  struct Commandes {
    std::function<void()> EnregistrerImage, CopierImage, ExporterDonnees, EnregistrerFiche, Quitter, SaisirValeurs,
        APropos;
    std::function<void(Secteur)> ChoisirSecteur;
    std::function<void(const CommandeCalibre&)> Calibre;  // "Affichage" > "Calibres"
    std::function<void(std::string_view code)> ChoisirLangue;  // "Langue"
    std::function<void(bool)> Triphase;                   // "Affichage" > "Triphasé", on or off
    std::function<void(const Action&)> Exercice;           // "Exercices" > its items, as actions
    std::function<void()> GraineExercices;                 // "Exercices" > "Graine de la série…"
  };

  BarreMenus(TForm1& form, Commandes commandes, QWidget* parent);

  // Checks the option items as the window's options stand; called after every change of them.
  void MontrerOptions();
  // Checks "Circuit R, L, C" and "Triphasé" as the window's mode stands.
  void MontrerCircuit();
  // Checks the kind and the length of the series running, enables "Suivant" and "Terminer".
  void MontrerExercices();

private:
  void AjouterFichier();
  void AjouterAffichage();
  void AjouterCircuit(QMenu* affichage, QString& lettresPrises);
  void AjouterReglages();
  void AjouterExercices();
  void AjouterLangue();
  void AjouterAide();
  QAction* AjouterCommande(QMenu* menu, const QString& texte, const QKeySequence& raccourci,
                           const std::function<void()>& commande, const char* nom);

  TForm1& form_;
  Commandes commandes_;
  std::vector<std::pair<OptionAffichage, QAction*>> options_;
  QAction* circuit_ = nullptr;
  QAction* triphase_ = nullptr;
  QMenu* calibres_ = nullptr;  // enabled while an option shows the calibres
  std::vector<QAction*> typesExercices_, nombresExercices_;
  QAction *suivant_ = nullptr, *terminer_ = nullptr;
};
