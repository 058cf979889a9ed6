#pragma once
// The program's window on a Qt desktop: a menu bar above the client area, which holds the controls
// at the layout's places and keeps its size; at its right, while the circuit R, L, C is on, the
// circuit's panel, for which the window grows. It holds the window logic (TForm1) and translates:
// widgets are built from the layout data, input goes through the control models, the window
// system's own repaints become TForm1::RepeintSysteme, the timer calls TForm1::OnTimer, and the
// paint boxes' rasters are shown as they are. It computes no picture.

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include <QString>

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include "canvas/Colour.h"
#include "window/Announcements.h"
#include "actions/PanneauxFenetre.h"
#include "window/TForm1.h"

#include "canvas/Raster.h"
#include "DialogueFiche.h"

class BarreMenus;
class Annonce;
class PoigneeMarqueur;
class PanneauLateralQt;
class QHBoxLayout;
class VueReduite;
class CadreFocus;

class FenetreDephasage : public QWidget {
  Q_OBJECT
public:
  explicit FenetreDephasage(TPlateforme& plateforme);
  ~FenetreDephasage() override;

  TForm1& Formulaire() { return form_; }
  const Palette& Couleurs() const { return palette_; }
  // The client area: the controls' parent, LargeurClient × HauteurClient, under the menu bar.
  QWidget& ZoneClient() { return *client_; }
  // Panel1 as the window shows it now, 1097 × 513: what "Enregistrer l'image…" writes and
  // "Copier l'image" copies.
  Raster ImagePanel1() const;
  // Asks where to save the picture; an empty answer cancels. A save dialog by default.
  std::function<QString()> DemanderCheminImage;
  // Likewise for the data's CSV.
  std::function<QString()> DemanderCheminDonnees;
  // "Fiche d'exercices (PDF)…": the dialog's choice (none: cancelled), then the path, as above.
  std::function<std::optional<ChoixFiche>()> DemanderChoixFiche;
  std::function<QString()> DemanderCheminFiche;
  // What screen readers were last told after a user's change.
  const Annonce& DerniereAnnonce() const { return *annonce_; }
  // Places the window's client area in the middle of its screen's free area.
  void CentrerSurEcran();
  // From now on the window fits its screen: where it is larger than the screen's free area (with
  // the circuit's panel or without), the client area and the panel are scaled down as one.
  void AjusterALEcran();
  // The factor the client area is shown at: 1 unless the window had to fit a smaller screen.
  double Echelle() const;

signals:
  // The window system repaints the window (shown, uncovered, restored, resized, new colours): the
  // panels are about to be wiped and drawn again.
  void RepeintDuSysteme();

protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* objet, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  struct WidgetDeControle {
    TControl* controle;
    QWidget* widget;
  };

  void ConstruireMenus();
  // "Langue": every text of the window, its menus and its side panels in that language at once,
  // the setting and the picture kept; the next start takes it too.
  void ChangerLangue(std::string_view code);
  void RemplacerPanneaux();
  void ConstruirePanneaux();
  void MontrerPanneaux();
  int LargeurPanneaux() const;
  void EnregistrerImage();
  void CopierImage();
  void ExporterDonnees();
  void SaisirValeurs();
  void ActionExercice(const std::function<void()>& action);
  void DemanderGraine();
  void ConstruireWidgets();
  void ActionUtilisateur(const TControl& controle, const std::function<void()>& action);
  // An action of a menu, on no one control: what it changed in the readouts is announced.
  void ActionDuMenu(const std::function<void()>& action);
  void SuivreCalibres();
  void Annoncer(std::string texte);
  void PlanifierDescriptions();
  void MettreAJourDescriptions();
  void Tic();
  void ConstruirePoignees();
  void OrdonnerTabulation();
  void AppliquerPaletteDuBureau();
  void LireSeparateurDecimal();
  void RepeindreSysteme();
  bool ClicSurZoneLibre(const QPoint& position) const;
  void Reajuster();

  Palette palette_;
  TForm1 form_;
  QTimer timer1_;
  QWidget* client_ = nullptr;
  BarreMenus* menus_ = nullptr;
  PanneauxLateraux panneaux_;                  // the window's side panels
  std::vector<PanneauLateralQt*> panneauxQt_;  // and their widgets, in the same order
  QHBoxLayout* rangee_ = nullptr;
  bool ajusteALEcran_ = false;
  QWidget* contenu_ = nullptr;        // the client area and the panel, once scaled
  VueReduite* reduite_ = nullptr;
  CadreFocus* cadreFocus_ = nullptr;  // the focused control's ring
  std::vector<WidgetDeControle> widgets_;
  std::vector<PoigneeMarqueur*> poignees_;  // v's, then i's
  bool pressionLibre_ = false;
  bool appliquePalette_ = false;
  Annonce* annonce_ = nullptr;
  Annonceur annonceur_;
  QElapsedTimer horloge_;
  bool descriptionsPlanifiees_ = false;
  bool exposesEnSuite_ = false;  // an expose was answered, and nothing but paints came since
};
