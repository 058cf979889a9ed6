#include "FenetreDephasage.h"

#include <algorithm>
#include <functional>
#include <random>
#include <unordered_map>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QInputDialog>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <QWindow>

#include "AccessibiliteQt.h"
#include "BarreMenus.h"
#include "CadreFocus.h"
#include "CouleursQt.h"
#include "DialogueValeurs.h"
#include "FabriqueWidgets.h"
#include "ImageNonEnregistree.h"
#include "PanneauLateralQt.h"
#include "PoigneeMarqueur.h"
#include "PremiereImage.h"
#include "actions/PoigneesMesure.h"
#include "VueReduite.h"
#include "ZonePeinture.h"
#include "actions/ApplyAction.h"
#include "actions/PanneauExercice.h"
#include "actions/ReadAction.h"
#include "actions/SerieExercices.h"
#include "actions/Wording.h"
#include "export/Csv.h"
#include "export/PanelPicture.h"
#include "export/Png.h"
#include "texts/Textes.h"
#include "Translations.h"
#include "window/CommandesCalibres.h"

namespace {

QString enQString(std::string_view texte) {
  return QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size()));
}

QIcon iconeDuProgramme() {
  // Qt reads SVG only with its SVG plugin, which a desktop may lack.
  if (QImageReader::supportedImageFormats().contains("svg")) return QIcon(QStringLiteral(":/icons/dephasage.svg"));
  return QIcon(QStringLiteral(":/icons/dephasage-48.png"));
}

}  // namespace

FenetreDephasage::FenetreDephasage(TPlateforme& plateforme)
    : palette_(PaletteDepuis(QApplication::palette())), form_(plateforme, palette_) {
  InstallerAccessibilite();
  InstallerAccessibiliteReduite();
  horloge_.start();
  setObjectName(QStringLiteral("FenetreDephasage"));
  setWindowTitle(enQString(LegendeFenetre()));
  setWindowIcon(iconeDuProgramme());
  setFont(PoliceQt(TControlFont{}));

  // The client area is the form's own surface: the controls' parent, at its fixed size, with the
  // menu bar above it. Growing the window adds room at the right and the bottom only.
  client_ = new QWidget(this);
  client_->setObjectName(QStringLiteral("Form1"));
  client_->setFixedSize(LargeurClient, HauteurClient);
  ConstruireMenus();
  auto* disposition = new QVBoxLayout(this);
  disposition->setContentsMargins(0, 0, 0, 0);
  disposition->setSpacing(0);
  disposition->setMenuBar(menus_);
  auto* rangee = rangee_ = new QHBoxLayout();
  rangee->setContentsMargins(0, 0, 0, 0);
  rangee->setSpacing(0);
  rangee->addWidget(client_, 0, Qt::AlignLeft | Qt::AlignTop);
  disposition->addLayout(rangee);
  disposition->addStretch(1);
  resize(LargeurClient, HauteurClient + menus_->sizeHint().height());

  ConstruireWidgets();
  ConstruirePoignees();
  OrdonnerTabulation();
  annonce_ = new Annonce(this);
  // After the window's controls, so that Tab goes from them into the panels while they are shown.
  ConstruirePanneaux();
  // The menu bar keeps the style's own mark.
  cadreFocus_ = new CadreFocus([this](const QWidget* w) {
    return !qobject_cast<const QMenuBar*>(w) && (w->window() == this || (contenu_ && w->window() == contenu_));
  });
  cadreFocus_->setParent(this);
  cadreFocus_->hide();
  for (PanneauLateralQt* p : panneauxQt_) rangee->addWidget(p, 0, Qt::AlignLeft | Qt::AlignTop);
  rangee->addStretch(1);
  AppliquerPaletteDuBureau();
  LireSeparateurDecimal();
  form_.FormCreate();
  MettreAJourDescriptions();

  timer1_.setInterval(form_.Timer1.Interval);
  connect(&timer1_, &QTimer::timeout, this, [this] { Tic(); });
  timer1_.start();

  // The window system's own repaints (shown, uncovered, restored) arrive as expose events of the
  // native window; a child's repaint never does.
  winId();
  windowHandle()->installEventFilter(this);
}

FenetreDephasage::~FenetreDephasage() {
  timer1_.stop();
  if (windowHandle()) windowHandle()->removeEventFilter(this);
  // The widgets call into the controls: let them go while the controls are still there.
  form_.VueOptions = nullptr;
  form_.VueMesure = nullptr;
  form_.VueCircuit = nullptr;
  if (form_.Exercices) SerieDe(form_).Vue = nullptr;
  for (const auto& w : widgets_) w.controle->Vue = nullptr;
  qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
}

void FenetreDephasage::ConstruireMenus() {
  BarreMenus::Commandes commandes;
  commandes.EnregistrerImage = [this] { EnregistrerImage(); };
  commandes.CopierImage = [this] { CopierImage(); };
  commandes.Quitter = [this] { close(); };
  commandes.APropos = [this] { form_.proposde1Click(); };
  commandes.ExporterDonnees = [this] { ExporterDonnees(); };
  commandes.EnregistrerFiche = [this] { EnregistrerFiche(this, form_, {DemanderChoixFiche, DemanderCheminFiche}); };
  commandes.SaisirValeurs = [this] { SaisirValeurs(); };
  commandes.ChoisirSecteur = [this](Secteur s) { ActionDuMenu([this, s] { AppliquerAction(form_, ChoisirSecteur{s}); }); };
  commandes.Calibre = [this](const CommandeCalibre& c) { ActionDuMenu([this, &c] { ExecuterCommandeCalibre(form_, c); }); };
  // After the menu's own handling: the bar is replaced by one in the new language.
  commandes.ChoisirLangue = [this](std::string_view code) {
    QTimer::singleShot(0, this, [this, code] { ChangerLangue(code); });
  };
  commandes.Triphase = [this](bool actif) { ActionDuMenu([this, actif] { form_.ChangerTriphase(form_.Triphase(), actif); }); };
  commandes.Exercice = [this](const Action& a) { ActionExercice([this, &a] { AppliquerAction(form_, a); }); };
  commandes.GraineExercices = [this] { DemanderGraine(); };
  menus_ = new BarreMenus(form_, std::move(commandes), this);
  // "Contraste élevé" recolours the widgets too; the calibres make the oscillogram take the focus.
  form_.VueOptions = [this] {
    menus_->MontrerOptions();
    AppliquerPaletteDuBureau();
    SuivreCalibres();
  };
  DemanderCheminImage = [this] {
    return QFileDialog::getSaveFileName(this, enQString(catalogue::bureau::TitreEnregistrer()),
                                        enQString(catalogue::bureau::NomImage()),
                                        enQString(catalogue::bureau::FiltreImage()));
  };
  DemanderCheminDonnees = [this] {
    return QFileDialog::getSaveFileName(this, enQString(catalogue::bureau::TitreExporter()),
                                        enQString(catalogue::bureau::NomDonnees()),
                                        enQString(catalogue::bureau::FiltreDonnees()));
  };
  DemanderChoixFiche = [this]() -> std::optional<ChoixFiche> {
    // A fresh seed of five digits at most: short enough to write on the board.
    DialogueFiche dialogue(form_, std::random_device{}() % 100000, this);
    if (dialogue.exec() != QDialog::Accepted) return std::nullopt;
    return dialogue.Choix();
  };
  DemanderCheminFiche = [this] {
    return QFileDialog::getSaveFileName(this, enQString(catalogue::bureau::TitreFiche()),
                                        enQString(catalogue::bureau::NomFiche()),
                                        enQString(catalogue::bureau::FiltreFiche()));
  };
}

void FenetreDephasage::ChangerLangue(std::string_view code) {
  if (!AppliquerLangue(code, true)) return;
  setWindowTitle(enQString(LegendeFenetre()));
  form_.ChangerDeLangue();
  for (const auto& w : widgets_) RetexterWidget(*w.controle, *w.widget);
  BarreMenus* ancienne = menus_;
  ConstruireMenus();
  static_cast<QVBoxLayout*>(layout())->setMenuBar(menus_);
  menus_->show();
  ancienne->deleteLater();
  AppliquerPaletteDuBureau();
  RemplacerPanneaux();
  MettreAJourDescriptions();
  Annoncer(std::string(catalogue::langues::Nom()));
}

// The side panels' rows hold their texts: they are built again, each in its predecessor's place.
void FenetreDephasage::RemplacerPanneaux() {
  const std::vector<PanneauLateralQt*> anciens = std::move(panneauxQt_);
  const PanneauxLateraux donnees = std::move(panneaux_);
  panneauxQt_.clear();
  ConstruirePanneaux();
  for (std::size_t n = 0; n < anciens.size() && n < panneauxQt_.size(); ++n) {
    PanneauLateralQt* ancien = anciens[n];
    PanneauLateralQt* nouveau = panneauxQt_[n];
    auto* rangee = static_cast<QBoxLayout*>(ancien->parentWidget()->layout());
    if (rangee_->indexOf(ancien) >= 0) rangee = rangee_;
    const int place = rangee ? rangee->indexOf(ancien) : -1;
    if (nouveau->parentWidget() != ancien->parentWidget()) nouveau->setParent(ancien->parentWidget());
    if (place >= 0) rangee->insertWidget(place, nouveau, 0, Qt::AlignLeft | Qt::AlignTop);
    if (nouveau->Panneau().Montre()) nouveau->Montrer();
    nouveau->setVisible(ancien->isVisible());
    delete ancien;  // before the rows it shows go
  }
  if (contenu_) contenu_->adjustSize();
}

void FenetreDephasage::ConstruirePanneaux() {
  panneaux_ = PanneauxDeLaFenetre(form_);
  for (const auto& p : panneaux_) {
    auto* w = new PanneauLateralQt(*p, palette_, [this](std::string texte) { Annoncer(std::move(texte)); }, this);
    w->setVisible(false);
    panneauxQt_.push_back(w);
  }
  form_.VueCircuit = [this] { MontrerPanneaux(); };
  SerieDe(form_).Vue = [this] {
    menus_->MontrerExercices();
    MontrerPanneaux();
  };
}

// A series started, or its next exercise: the question is read out, where the pupil is first.
void FenetreDephasage::ActionExercice(const std::function<void()>& action) {
  const SerieExercices& s = SerieDe(form_);
  const Enonce* avant = s.EnCours();
  const int indice = s.Indice();
  const bool active = s.Active();
  action();
  if (s.EnCours() != avant || s.Indice() != indice || s.Active() != active)
    Annoncer(s.Active() ? AnnonceExercice(s) : std::string(catalogue::exercices::SerieArretee()));
}

// The seed of the series to come, for every pupil to have the same one; empty: a fresh one each
// time. A text that is not a seed is refused with the address's message.
void FenetreDephasage::DemanderGraine() {
  const SerieExercices& s = SerieDe(form_);
  bool ok = false;
  const QString texte = QInputDialog::getText(this, enQString(catalogue::bureau::TitreGraine()),
                                              enQString(catalogue::bureau::QuestionGraine()), QLineEdit::Normal,
                                              s.GraineChoisie() ? QString::number(s.Graine()) : QString(), &ok);
  if (!ok) return;
  const auto lu = LireAction("seed", texte.trimmed().toStdString());
  if (const auto* a = std::get_if<Action>(&lu)) {
    ActionExercice([this, a] { AppliquerAction(form_, *a); });
    return;
  }
  if (texte.trimmed().isEmpty()) return;
  QMessageBox::warning(this, enQString(catalogue::bureau::TitreGraine()),
                       enQString(DireRefus(std::get<RefusAction>(lu), Langue::Francais)));
}

// The width the shown side panels take at the right of the client area.
int FenetreDephasage::LargeurPanneaux() const {
  int largeur = 0;
  for (const PanneauLateralQt* p : panneauxQt_)
    if (p->isVisible()) largeur += std::max(p->sizeHint().width(), p->minimumWidth());
  return largeur;
}

// Shown, a panel takes room at the right of the client area, the window growing to hold it
// whole, and moving left as far as the screen lets it where it would grow past the screen's right
// edge (the panel's controls would be out of reach there); hidden, it gives that room back.
void FenetreDephasage::MontrerPanneaux() {
  menus_->MontrerCircuit();
  bool aBasculer = false;
  for (PanneauLateralQt* p : panneauxQt_) {
    const bool montre = p->Panneau().Montre();
    if (montre) p->Montrer();
    aBasculer |= montre != p->isVisible();
  }
  if (!aBasculer) return;
  // After the handler: the window system's repaint of the new size must not run inside it.
  QTimer::singleShot(0, this, [this] {
    int gagne = 0, montree = 0;  // the width shown less the width hidden; the width of those shown
    for (PanneauLateralQt* p : panneauxQt_) {
      const bool montre = p->Panneau().Montre();
      if (montre) montree += p->width();
      if (montre == p->isVisible()) continue;
      gagne += montre ? p->width() : -p->width();
      p->setVisible(montre);
    }
    if (gagne == 0) return;
    if (ajusteALEcran_) {
      Reajuster();
      if (reduite_) return;
    }
    layout()->activate();  // the window's minimum size as it now is
    if (gagne > 0) {
      const int largeur = std::max(width(), LargeurClient + montree);
      const int bords = frameGeometry().width() - width();
      resize(largeur, height());
      if (const QScreen* ecran = screen()) {
        const QRect dispo = ecran->availableGeometry();
        const int depasse = frameGeometry().x() + bords + largeur - 1 - dispo.right();
        if (depasse > 0) move(std::max(dispo.left(), frameGeometry().x() - depasse), frameGeometry().y());
      }
    } else {
      resize(std::max(LargeurClient, width() + gagne), height());
    }
  });
}

// With the drawing areas of the shown side panels as they are on the screen.
Raster FenetreDephasage::ImagePanel1() const {
  std::vector<const Raster*> dessins;
  for (const PanneauLateralQt* p : panneauxQt_) {
    if (!p->isVisible()) continue;
    for (std::size_t i = 0; i < p->Panneau().Lignes().size(); ++i)
      if (const SurfaceDessin* s = p->Dessins().Surface(i); s && p->Panneau().Vue(i).visible) dessins.push_back(&s->raster());
  }
  return ImageAvecDessins(::ImagePanel1(form_, palette_), dessins, palette_);
}

// Through the snapshot tool's writer: the same pixels, and a file that appears whole or not at all.
void FenetreDephasage::EnregistrerImage() {
  const QString chemin = DemanderCheminImage ? DemanderCheminImage() : QString();
  if (chemin.isEmpty()) return;
  int erreurSysteme = 0;
  const std::string erreur = EcrirePng(QFile::encodeName(chemin).toStdString(), ImagePanel1(), &erreurSysteme);
  if (!erreur.empty())
    QMessageBox::warning(this, enQString(catalogue::bureau::TitreEnregistrer()),
                         enQString(MessageImageNonEnregistree(chemin.toStdString(), erreurSysteme, erreur)));
}

// Through the snapshot tool's writer too: the same data as its --csv, whole or not at all.
void FenetreDephasage::ExporterDonnees() {
  const QString chemin = DemanderCheminDonnees ? DemanderCheminDonnees() : QString();
  if (chemin.isEmpty()) return;
  int erreurSysteme = 0;
  const std::string erreur = EcrireCsv(QFile::encodeName(chemin).toStdString(), form_, &erreurSysteme);
  if (!erreur.empty())
    QMessageBox::warning(this, enQString(catalogue::bureau::TitreExporter()),
                         enQString(MessageDonneesNonExportees(chemin.toStdString(), erreurSysteme, erreur)));
}

// A modal dialog: the window waits for its answer, and the sliders move once it is given.
void FenetreDephasage::SaisirValeurs() {
  DialogueValeurs dialogue(
      form_,
      [this](const std::vector<Action>& actions) {
        ActionDuMenu([&] {
          for (const Action& a : actions) AppliquerAction(form_, a);
        });
      },
      this);
  dialogue.exec();
}

void FenetreDephasage::CopierImage() {
  const Raster panel = ImagePanel1();
  // Raster pixels are the bytes R, G, B, 0xFF; the copy detaches the image from the raster.
  const QImage image(reinterpret_cast<const uchar*>(panel.data()), panel.Width(), panel.Height(), panel.Width() * 4,
                     QImage::Format_RGBX8888);
  QGuiApplication::clipboard()->setImage(image.convertToFormat(QImage::Format_RGB32));
}

void FenetreDephasage::CentrerSurEcran() {
  const QScreen* ecran = screen() ? screen() : QGuiApplication::primaryScreen();
  if (!ecran) return;
  // Never above or left of the free area: the menus stay within reach.
  const QRect dispo = ecran->availableGeometry();
  const QPoint centre = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), dispo).topLeft();
  move(std::max(centre.x(), dispo.left()), std::max(centre.y(), dispo.top()));
}

void FenetreDephasage::AjusterALEcran() {
  ajusteALEcran_ = true;
  Reajuster();
}

double FenetreDephasage::Echelle() const { return reduite_ ? reduite_->Echelle() : 1.0; }

// At 1:1 the widgets stay in the window as they always were; the first time the window is larger
// than its screen, the client area and the panel go into a view that scales them, and stay there
// (at 1 again where they fit once more, the circuit's panel hidden). The window then takes the
// view's size and moves wholly onto the screen.
void FenetreDephasage::Reajuster() {
  const QScreen* ecran = screen() ? screen() : QGuiApplication::primaryScreen();
  if (!ecran) return;
  const QRect dispo = ecran->availableGeometry();
  const QSize contenu(LargeurClient + LargeurPanneaux(), HauteurClient);
  const double f = EchelleQuiTient(contenu + QSize(0, menus_->sizeHint().height()), dispo.size());
  if (f >= 1.0 && !reduite_) return;
  if (!reduite_) {
    contenu_ = new QWidget;
    auto* rangee = new QHBoxLayout(contenu_);
    rangee->setContentsMargins(0, 0, 0, 0);
    rangee->setSpacing(0);
    rangee->setSizeConstraint(QLayout::SetFixedSize);
    rangee->addWidget(client_, 0, Qt::AlignLeft | Qt::AlignTop);
    for (PanneauLateralQt* p : panneauxQt_) rangee->addWidget(p, 0, Qt::AlignLeft | Qt::AlignTop);
    reduite_ = new VueReduite(contenu_, this);
    rangee_->insertWidget(0, reduite_, 0, Qt::AlignLeft | Qt::AlignTop);
    reduite_->show();  // now, not at the layout's next turn: the window's size below counts it
  }
  contenu_->adjustSize();
  reduite_->MettreALEchelle(f);
  layout()->activate();
  resize(minimumSizeHint());
  const QRect cadre = frameGeometry();
  const int x = std::clamp(cadre.x(), dispo.left(), std::max(dispo.left(), dispo.right() + 1 - cadre.width()));
  const int y = std::clamp(cadre.y(), dispo.top(), std::max(dispo.top(), dispo.bottom() + 1 - cadre.height()));
  move(x, y);
}

// Parents come before their children whatever the declaration order (the paint boxes are declared
// before the panel that holds them).
void FenetreDephasage::ConstruireWidgets() {
  std::unordered_map<const TControl*, QWidget*> construits;
  const ContexteWidgets contexte{form_, palette_, [this](const TControl& c, const std::function<void()>& action) {
                                   ActionUtilisateur(c, action);
                                 }};
  std::function<QWidget*(TControl&)> widgetDe = [&](TControl& c) -> QWidget* {
    if (const auto trouve = construits.find(&c); trouve != construits.end()) return trouve->second;
    QWidget* parent = c.Parent ? widgetDe(*c.Parent) : client_;
    QWidget* w = CreerWidget(c, parent, contexte);
    construits.emplace(&c, w);
    widgets_.push_back({&c, w});
    if (c.Type == TypeControle::PaintBox) {
      c.Vue = [this, montrer = c.Vue] {
        montrer();
        PlanifierDescriptions();
      };
    }
    return w;
  };
  for (TControl* c : form_.Controles()) widgetDe(*c);
}

// The markers' handles over the oscillogram, after every control in the tab order; they are there
// while their markers are on the picture.
void FenetreDephasage::ConstruirePoignees() {
  QWidget* oscillogramme = nullptr;
  for (const auto& w : widgets_)
    if (w.controle == &BoitePoignees(form_)) oscillogramme = w.widget;
  for (const Courbe c : {Courbe::V, Courbe::I}) poignees_.push_back(new PoigneeMarqueur(form_, c, oscillogramme, [this](std::string t) { Annoncer(std::move(t)); }));
  form_.VueMesure = [this] {
    for (PoigneeMarqueur* p : poignees_) p->Suivre();
  };
}

// While an option shows the calibres, the oscillogram takes the focus (after the controls, before
// the markers' handles) and its keys step them (CommandesCalibres.h), each change announced.
void FenetreDephasage::SuivreCalibres() {
  for (const auto& w : widgets_)
    if (w.controle == &form_.PaintBox1) {
      auto* zone = static_cast<ZonePeinture*>(w.widget);
      zone->setFocusPolicy(form_.CalibresMontres() ? Qt::StrongFocus : Qt::NoFocus);
      if (!zone->Touche)
        zone->Touche = [this](char touche) {
          bool prise = false;
          ActionUtilisateur(form_.PaintBox1, [&] { prise = ToucheCalibre(form_, touche); });
          return prise;
        };
    }
}

// Tab order numbers count within their parent: walk the tree, each parent's children by number.
void FenetreDephasage::OrdonnerTabulation() {
  std::vector<QWidget*> chaine;
  std::function<void(const TControl*)> parcourir = [&](const TControl* parent) {
    std::vector<const WidgetDeControle*> enfants;
    for (const auto& w : widgets_) {
      if (w.controle->Parent == parent && w.controle->TabOrder >= 0) enfants.push_back(&w);
    }
    std::stable_sort(enfants.begin(), enfants.end(),
                     [](const auto* a, const auto* b) { return a->controle->TabOrder < b->controle->TabOrder; });
    for (const auto* e : enfants) {
      if (e->widget->focusPolicy() & Qt::TabFocus) chaine.push_back(e->widget);
      parcourir(e->controle);
    }
  };
  parcourir(nullptr);
  // Focusable controls without a tab order of their own (the link label) come last.
  for (const auto& w : widgets_)
    if (w.controle->TabOrder < 0 && (w.widget->focusPolicy() & Qt::TabFocus)) chaine.push_back(w.widget);
  chaine.insert(chaine.end(), poignees_.begin(), poignees_.end());
  for (std::size_t i = 1; i < chaine.size(); ++i) QWidget::setTabOrder(chaine[i - 1], chaine[i]);
}

void FenetreDephasage::AppliquerPaletteDuBureau() {
  if (appliquePalette_) return;  // our own setPalette calls announce changes too
  appliquePalette_ = true;
  const Palette avant = palette_;
  const bool contraste = palette_.ContrasteEleve;  // the window's option, not the desktop's
  palette_ = PaletteDepuis(QApplication::palette());
  palette_.ContrasteEleve = contraste;
  QPalette p = palette();
  p.setColor(QPalette::Window, CouleurQt(clBtnFace, palette_));
  p.setColor(QPalette::WindowText, CouleurQt(clWindowText, palette_));
  setPalette(p);
  for (const auto& w : widgets_) ColorerWidget(*w.controle, *w.widget, palette_);
  if (cadreFocus_) cadreFocus_->SetCouleur(CouleurRgbQt(palette_.Focus()));
  for (PanneauLateralQt* p : panneauxQt_) p->Montrer(true);  // the drawing areas in the new colours
  appliquePalette_ = false;
  // A change of the system colours repaints every window on the screen: the panels are wiped to
  // the new face and drawn again at once. Before the show, the show's repaint does it.
  const bool change =
      avant.BtnFace != palette_.BtnFace || avant.WindowText != palette_.WindowText || avant.Window != palette_.Window;
  if (change && isVisible()) RepeindreSysteme();
}

// The readouts before and after the action tell what to announce; a slider's step says its new
// value in words first, which the slider's own value (a number) cannot.
void FenetreDephasage::ActionUtilisateur(const TControl& controle, const std::function<void()>& action) {
  const Constat avant = ConstatDe(form_);
  action();
  // A side panel may show what the window's own controls set.
  for (PanneauLateralQt* p : panneauxQt_)
    if (p->isVisible()) p->Montrer();
  std::string texte = TexteAnnonce(avant, ConstatDe(form_));
  if (!texte.empty() && controle.Type == TypeControle::ScrollBar && &controle != &form_.ScrollBar4)
    texte =
        controle.AccessibleName + " : " + form_.TexteValeur(static_cast<const TScrollBar&>(controle)) + " ; " + texte;
  Annoncer(std::move(texte));
}

void FenetreDephasage::ActionDuMenu(const std::function<void()>& action) {
  const Constat avant = ConstatDe(form_);
  action();
  Annoncer(TexteAnnonce(avant, ConstatDe(form_)));
}

// Once a second at most while the animation runs, as every announcement.
void FenetreDephasage::Annoncer(std::string texte) {
  if (auto dit = annonceur_.Proposer(std::move(texte), form_.Etat.AnimationActive == 1, horloge_.elapsed()))
    annonce_->Dire(QString::fromStdString(*dit));
}

void FenetreDephasage::Tic() {
  form_.Timer1.Tick();
  if (auto dit = annonceur_.Echeance(horloge_.elapsed())) annonce_->Dire(QString::fromStdString(*dit));
}

// Once the event that drew on the panels is over, whatever it drew.
void FenetreDephasage::PlanifierDescriptions() {
  if (descriptionsPlanifiees_) return;
  descriptionsPlanifiees_ = true;
  QMetaObject::invokeMethod(
      this, [this] { MettreAJourDescriptions(); }, Qt::QueuedConnection);
}

void FenetreDephasage::MettreAJourDescriptions() {
  descriptionsPlanifiees_ = false;
  for (const auto& w : widgets_) {
    if (w.controle->Type != TypeControle::PaintBox) continue;
    const QString texte = QString::fromStdString(form_.DescriptionPanneau(static_cast<const TPaintBox&>(*w.controle)));
    if (w.widget->accessibleDescription() != texte) w.widget->setAccessibleDescription(texte);
  }
}

// Only texts built from now on use the new separator; those on the screen stay as they are.
void FenetreDephasage::LireSeparateurDecimal() { form_.SetSeparateurDecimal(QLocale().decimalPoint().toStdString()); }

// The panels are wiped and drawn again; each paint box then tells its widget to repaint.
void FenetreDephasage::RepeindreSysteme() {
  emit RepeintDuSysteme();
  NoterEtapeDemarrage("repaint-begin");
  form_.RepeintSysteme();
  NoterEtapeDemarrage("repaint-end");
}

bool FenetreDephasage::event(QEvent* e) {
  const bool traite = QWidget::event(e);
  switch (e->type()) {
    case QEvent::PaletteChange:
    case QEvent::ApplicationPaletteChange: AppliquerPaletteDuBureau(); break;
    case QEvent::LocaleChange: LireSeparateurDecimal(); break;
    default: break;
  }
  return traite;
}

// One system repaint for the exposes the window system delivers one after the other: on X11, Qt
// turns the mapping of the window into an expose of its own, and the server's expose of the same
// mapping follows it at once; the panels are then as the first left them. Anything else reaching
// the window in between (input above all), or the event loop coming round, ends the run.
bool FenetreDephasage::eventFilter(QObject* objet, QEvent* e) {
  if (objet != windowHandle()) return QWidget::eventFilter(objet, e);
  switch (e->type()) {
    case QEvent::Expose:
      if (!windowHandle()->isExposed()) {
        exposesEnSuite_ = false;
      } else if (!exposesEnSuite_) {
        RepeindreSysteme();
        exposesEnSuite_ = true;
        QMetaObject::invokeMethod(
            this, [this] { exposesEnSuite_ = false; }, Qt::QueuedConnection);
      }
      break;
    case QEvent::Paint:
    case QEvent::UpdateRequest: break;
    default: exposesEnSuite_ = false; break;
  }
  return QWidget::eventFilter(objet, e);
}

// Showing the window from the program; a restore from the task bar comes as an expose.
void FenetreDephasage::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  if (!e->spontaneous()) RepeindreSysteme();
}

void FenetreDephasage::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  if (isVisible() && e->oldSize().isValid() && e->oldSize() != e->size()) RepeindreSysteme();
}

bool FenetreDephasage::ClicSurZoneLibre(const QPoint& position) const {
  const QPoint dansLeClient = client_->mapFrom(this, position);
  return client_->rect().contains(dansLeClient) && client_->childAt(dansLeClient) == nullptr;
}

// Controls that ignore their presses (group boxes, the panel) pass them here: only a press and a
// release on the window's own free area are a click on the window.
void FenetreDephasage::mousePressEvent(QMouseEvent* e) {
  pressionLibre_ = e->button() == Qt::LeftButton && ClicSurZoneLibre(e->position().toPoint());
  e->accept();
}

void FenetreDephasage::mouseReleaseEvent(QMouseEvent* e) {
  const bool clic = pressionLibre_ && e->button() == Qt::LeftButton && ClicSurZoneLibre(e->position().toPoint());
  pressionLibre_ = false;
  e->accept();
  if (clic) form_.proposde1Click();
}
