#pragma once
// The main window's logic, free of any toolkit: the controls with their layout and start values,
// the signal state, start-up, the redraw cycle, the timer and every handler. Front-ends (the Qt
// desktop window, the snapshot tool, the browser page) build their widgets from the controls'
// layout data, route user input through the control models, call the window's events, and show
// the paint boxes' rasters as they are.

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "canvas/Colour.h"
#include "controls/Controls.h"
#include "controls/TTimer.h"
#include "model/Descriptions.h"
#include "model/EtatCircuit.h"
#include "model/EtatSignal.h"
#include "model/GrandeursCircuit.h"
#include "model/MesureDephasage.h"
#include "model/Oscilloscope.h"
#include "model/Puissances.h"
#include "redraw/Redessin.h"
#include "texts/Textes.h"
#include "window/LecturesCachees.h"
#include "window/MarqueursALaMain.h"
#include "window/RegistreModes.h"
#include "window/OptionsAffichage.h"
#include "window/PileGestionnaires.h"

// What the window asks of the desktop. The front-end provides it.
class TPlateforme {
public:
  virtual ~TPlateforme() = default;
  // A modal message box; its own loop goes on delivering paint events and timer ticks.
  virtual void MessageBox(std::string_view texte, std::string_view titre, int drapeaux) = 0;
  // Asks the desktop to open a web address with its usual program; no answer comes back.
  virtual void OuvrirAdresse(std::string_view adresse) = 0;
};

inline constexpr std::string_view AdressePageAuteur = "https://orvin.example/";
// The window's caption, from the catalogue, in its language of the moment.
inline std::string_view LegendeFenetre() { return catalogue::fenetre::Legende(); }
// The about box: its flags (MB_ICONINFORMATION: the information icon, one OK
// button). Its text is TexteAPropos().
inline constexpr int MB_ICONINFORMATION = 64;
std::string TexteAPropos();

inline constexpr int LargeurClient = 1267;  // the client area that holds the whole layout
inline constexpr int HauteurClient = 717;

class TForm1 {
public:
  // Places every control at its start value, then attaches the handlers: creating the window
  // runs no handler. `palette` must outlive the window (the front-end may change its system
  // colours; the window sets its ContrasteEleve flag).
  TForm1(TPlateforme& plateforme, Palette& palette);
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  // The controls, in the order of the form's declaration.
  TPaintBox PaintBox1;
  TButton BtnTracer_Axes;
  TButton Btn_Init;
  TButton BtnTracer_Courbes;
  TPanel Panel1;
  TScrollBar ScrollBar1;
  TScrollBar ScrollBar2;
  TPaintBox PaintBox2;
  TEdit Edit1_U;
  TPaintBox PaintBox3;
  TCheckBox CheckBoxCourant;
  TCheckBox CheckBoxPuissance;
  TGroupBox GroupBox1;
  TLabel Label1;
  TLabel Label3;
  TLabel Label2;
  TLabel Label4;
  TScrollBar ScrollBar3;
  TGroupBox GroupBox2;
  TButton ButtonEnPhase;
  TButton ButtonQuadratureAV;
  TButton ButtonQuadratureAR;
  TButton ButtonEnOppo;
  TScrollBar ScrollBar4;
  TLabel Label5;
  TTimer Timer1;
  TCheckBox CheckBoxAuto;
  TLabel Label23;
  TLabel Label6;
  TEdit Edit2_Dephasage;
  TLabel Label7;
  TEdit Edit3_I;
  TLabel Label8;
  TLabel Label9;
  TScrollBar ScrollBar8;
  TEdit Edit4_freq;
  TEdit Edit5_T;
  TLabel Label12;

  // Every visual control in declaration order (the timer is not one), for front-ends.
  const std::vector<TControl*>& Controles() const { return controles_; }

  // The signal state, owned by the window.
  EtatSignal Etat;

  // The display options beyond the original, all off at start. Changing one redraws the panels,
  // as a check box does, then tells VueOptions (the front-ends' menu items and toggles follow
  // it); setting an option to the value it has does nothing. "Contraste élevé" is the palette's
  // own flag, which the canvases read: a front-end that changes the palette's colours keeps it.
  OptionsAffichage Options() const;
  void ChangerOption(OptionAffichage option, bool active);
  std::function<void()> VueOptions;
  // The mode the window is in (Mode.h), chosen by its selector: the original's at start, the
  // circuit's while the circuit is on (RegistreModes.h).
  ModeFenetre ModeChoisi() const { return mode_; }
  void ChoisirMode(ModeFenetre mode) { Selectionner(mode, circuit_); }  // as ChangerCircuit does
  const Mode& ModeActuel() const;
  // The circuit R, L, C, off at start; while it is off the window is the original to the pixel.
  // While it is on, the phase of i and the current follow from the components at ω = Pulsation:
  // the phase-of-i slider only shows the nearest position, disabled, and "Opposition de Ph." is
  // disabled. ChangerCircuit is the one way in for every front-end: a new circuit (values kept
  // within their ranges, one component at least), or the circuit turned on or off, which selects
  // its mode or the original's, redraws, rewrites the readouts of i and of the phase shift, then
  // tells VueCircuit; the circuit it already has does nothing. While the circuit is on, every full
  // redraw tells VueCircuit too: its readouts follow the pulsation and the amplitude.
  // Circuit() is the components the window keeps whatever the mode, `Actif` while the circuit's
  // mode is selected; ChangerCircuit reads `Actif` as the mode to select.
  EtatCircuit Circuit() const;
  void ChangerCircuit(EtatCircuit circuit);
  // The circuit's values at the present pulsation and amplitude, on or off.
  GrandeursCircuit Grandeurs() const { return modes_.Circuit().Grandeurs(Etat); }
  // The powers the option "Puissances" shows: from the circuit's current and phase shift while it
  // is on, else from |Amplitude| / 3 and Dephasage.
  Puissances PuissancesAffichees() const { return ModeActuel().PuissancesAffichees(Etat); }
  std::function<void()> VueCircuit;

  // The mode "Triphasé", off at start (ModeTriphase.h). ChangerTriphase is the one way in: the
  // loads (values kept within the components' ranges, one component at least per phase), the
  // coupling, the balance and the line voltages shown, with the mode selected (`actif`) or left
  // (back to the original's); it redraws, rewrites the readouts of i and of the phase shift, then
  // tells VueCircuit (the modes' panels and menu items follow it). What it already has does
  // nothing. Triphase() is kept whatever the mode.
  const EtatTriphase& Triphase() const { return triphase_; }
  bool TriphaseActif() const { return mode_ == ModeFenetre::Triphase; }
  void ChangerTriphase(EtatTriphase triphase, bool actif);
  GrandeursTriphase GrandeursTri() const { return modes_.Triphase().Grandeurs(Etat); }

  // The markers of the option "Mesure du déphasage" (PhaseMeasure.cpp). Each stands on the
  // crossing its curve's automatic placement gives, until the student moves it by hand: a drag
  // (DeplacerMarqueur while it moves, LacherMarqueur where it is released, which snaps onto a
  // crossing within 4 columns) or the arrow keys (DeplacerMarqueur by one column). A marker moved
  // by hand stays while the curves' crossings stay; a change of the phases, the pulsation or
  // "courant i(t)", and every button, put both back on the crossings. Moving a marker redraws the
  // panels as they were, the time-cursor overlay included, and asks nothing while the marker is
  // not shown. VueMesure is told after every full redraw and drawing button.
  MesureDephasage Mesure() const;
  bool MarqueurAffiche(Courbe courbe) const;
  int ColonneMarqueur(Courbe courbe) const;
  std::optional<int> MarqueurALaMain(Courbe courbe) const;  // for the address of the setting
  void DeplacerMarqueur(Courbe courbe, int colonne);
  void LacherMarqueur(Courbe courbe, int colonne);
  // The snapshot tool's and the address's --marker-v, --marker-i: the marker by hand on that
  // column, as the arrow keys would leave it, whether it is shown at the moment or not.
  void PlacerMarqueur(Courbe courbe, int colonne);
  std::function<void()> VueMesure;

  // The calibres of the options "Oscilloscope" and "XY (Lissajous)" (CalibresEcran.cpp), each
  // automatic at start. ChoisirCalibre sets one (nullopt: automatic) as the snapshot tool's and
  // the address's --volts-per-div … do; ChangerCalibre steps the one shown along the series (a
  // key on the panel, the menu, the page's bar), never below the automatic calibre. Either
  // redraws while an option shows them, then tells VueCalibres; "Initialisation" leaves them.
  // Ecran gives what the screen shows: the model's values and the effective calibres.
  const ChoixCalibres& Calibres() const { return calibres_; }
  EcranOscilloscope Ecran() const;
  void ChoisirCalibre(Voie voie, std::optional<int> indice);
  void ChangerCalibre(Voie voie, int pas);
  // The mode "Triphasé" draws its own curves at its legends' factors: the calibrated screen and
  // the figure XY stand aside while it is on, their options kept for when it is left.
  bool CalibresMontres() const { return (options_.Oscilloscope || options_.XY) && mode_ != ModeFenetre::Triphase; }
  bool FigureXY() const { return options_.XY && CalibresMontres(); }
  std::function<void()> VueCalibres;

  // The readouts hidden (LecturesCachees.h), as an exercise or a teacher hides them: the window
  // shows hidden what either hides. A hidden box shows a replacement text (the phase alone
  // replaced by "?" for phase-v and phase-i), the circuit's readouts and the panels' descriptions
  // leave out what would give the value away, and so do the sliders' value texts. Nothing is
  // hidden at start, and hiding nothing shows every text as before.
  void CacherLectures(OrigineMasque origine, LecturesCachees lectures);
  LecturesCachees LecturesMasquees() const { return cachees_[0] | cachees_[1]; }
  // The phases (or the whole expressions) hidden: the descriptions of the curves and phasors
  // then say only what is drawn.
  bool PhasesMasquees() const;

  // The exercise series run in this window (actions/SerieExercices.h), kept here so that every
  // front-end and every action finds the one of its window; the window only owns it.
  struct Extension {
    virtual ~Extension() = default;
    // Adds its part to the window's JSON (EtatJson.h); nothing while it has nothing to say.
    virtual void CompleterJson(nlohmann::ordered_json& json) const = 0;
  };
  std::unique_ptr<Extension> Exercices;

  // The user's decimal separator (one character, UTF-8). Texts built after a change use it; the
  // texts already shown keep theirs.
  void SetSeparateurDecimal(std::string separateur);
  const std::string& SeparateurDecimal() const { return separateur_; }

  // Events of the window. After constructing the window, a front-end calls FormCreate once;
  // then RepeintSysteme for the show event and for each real paint of the window (it wipes the
  // three paint boxes as the system does, then runs OnPaint), and Timer1.Tick every Interval ms
  // once its event loop runs. The window calls the platform back only from proposde1Click and
  // Label12Click.
  void FormCreate();
  void OnPaint();  // the window's show and paint handler, without the wipe
  void RepeintSysteme();
  void OnTimer();
  void proposde1Click();  // a click on the window's free area
  // The catalogue's language was changed (catalogue::ChoisirLangue): the controls' captions and
  // names, the readouts and the panels are written again in it, the picture as it stood.
  void ChangerDeLangue();

  // Handlers of the controls.
  void ScrollBar1Change();
  void ScrollBar2Change();
  void ScrollBar3Change();
  void ScrollBar4Change();
  void ScrollBar8Change();
  void CheckBoxCourantClick();
  void CheckBoxPuissanceClick();
  void CheckBoxAutoClick();
  void BtnTracer_AxesClick();
  void BtnTracer_CourbesClick();
  void Btn_InitClick();
  void ButtonEnPhaseClick();
  void ButtonQuadratureAVClick();
  void ButtonQuadratureARClick();
  void ButtonEnOppoClick();
  void Label12Click();
  void Label12MouseEnter();
  void Label12MouseLeave();

  // Drawing methods: each runs its steps of the redraw's list (redraw/Redessin.h) from scratch.
  void InitPaintBox1();
  void InitPaintBox2();
  void InitPaintBox3();
  void CalculPoints();  // the sample tables (CalculerTables), then the curves (TraceEcran)
  void TraceEcran();
  void CercleEtVecteur();
  void TraceCurseurTemps();  // the time-cursor overlay at ScrollBar4's position

  // The option "Contraste élevé", off at start: the high-contrast colours (Colour.h) for the
  // panels and every control; ChangerOption with OptionAffichage::ContrasteEleve.
  bool ContrasteEleve() const { return palette_.ContrasteEleve; }
  void SetContrasteEleve(bool actif);

  // For screen readers: what the panels show besides the state, a paint box's description in
  // words, and a slider's value in the user's units. A paint box's name is its AccessibleName.
  // Each box and slider carries its own description, value text and unit factor, which the
  // layout's rows give it; one left without says nothing (a slider its bare position).
  VuePanneaux Vue() const;
  std::string DescriptionPanneau(const TPaintBox& boite) const;
  std::string TexteValeur(const TScrollBar& glissiere) const;
  // A slider's position times this is its value in the unit its text gives (V, rad, ms, Hz).
  double FacteurUnite(const TScrollBar& glissiere) const;

  // Instrumentation, always there and cheap: the number of full redraws so far, and an observer
  // told on entry of every handler with its name and nesting depth (1 for a handler the event
  // loop runs, 2 for one it sets off, …). The full redraw's two halves count as handlers only
  // when their buttons are pressed.
  int RedessinsComplets() const { return redessins_; }
  // What the panels show, as the drawing steps since their last full redraw: the state's
  // picture, with the time cursor's overlay over it (at ScrollBar4's position), with the curves
  // drawn again over that overlay by "Tracer-courbe(s)", or only the backgrounds "Nettoyage"
  // leaves. Whoever writes the setting down (the page's address) needs it to give the same
  // pixels back.
  enum class ImagePanneaux { Complete, AvecCurseur, AvecCurseurEtCourbes, Fonds };
  ImagePanneaux Image() const { return image_.value_or(ImagePanneaux::Complete); }
  // Whether the full redraw puts back what it would draw again identically (redraw/Redessin.h)
  // or draws everything from scratch. Both give the same pixels and canvas states.
  bool ReutiliserCalques = true;
  std::function<void(std::string_view nom, int profondeur)> TraceGestionnaires;
  // Handlers that were entered while already running, and the deepest nesting seen.
  int ReentreesDetectees() const { return pile_.Reentrees(); }
  int ProfondeurMaximale() const { return pile_.ProfondeurMaximale(); }

private:
  void PlacerControles();  // layout and start values, no handler attached yet
  void LegenderControles();  // the controls' texts, in the catalogue's language
  void AttacherGestionnaires();
  void RedessinComplet();       // BtnTracer_AxesClick then BtnTracer_CourbesClick
  void EffacerEtTracerFonds();  // the first half
  void TracerCourbes();         // the second half
  // Everything the redraw reads, from the state, the controls, the options and the mode, and a
  // run of the redraw's steps over it.
  EntreesRedessin Entrees() const;
  void AjouterEcran(EntreesRedessin& e) const;
  void Dessiner(EtapesRedessin etapes, bool garder = false);
  void AvancerCurseur();        // the animation step of a tick
  void AppliquerCas(CasParticulier cas);  // the special-case buttons, as the mode has them
  void Selectionner(ModeFenetre mode, EtatCircuit composants);  // ChangerCircuit's work
  // The mode's components stored, the window in `mode`: its controls, picture and readouts.
  void PasserAuMode(ModeFenetre mode, bool phaseIReglableAvant);
  void SuivreMode();              // the phase of i the mode imposes, if it imposes one
  void MontrerCommandesMode();    // the controls the mode leaves
  std::string TexteI();           // the readouts of i and of the phase shift, in the mode
  std::string TexteEcart();
  void MasquerBoites();  // the boxes' masks from the readouts hidden
  DessinMode DessinActuel() const { return ModeActuel().Dessin(Etat, CheckBoxCourant.Checked()); }
  // i(t) and p(t) are drawn: their box checked and the mode's current finite.
  bool CourantMontre() const { return CheckBoxCourant.Checked() && ModeActuel().CourantFini(Etat); }
  bool PuissanceMontree() const { return CheckBoxPuissance.Checked() && ModeActuel().CourantFini(Etat); }
  void CopierGlissieresDansEtat();
  void PoserMarqueur(Courbe courbe, int colonne);
  void RemettreMarqueurs() { marqueurs_.Oublier(); }
  void NoterMesureTracee();
  void SignalerMesure();

  CleCroisements CleActuelle() const;  // of the curves as they stand

  TPlateforme& plateforme_;
  Palette& palette_;
  std::string separateur_ = ".";
  OptionsAffichage options_;  // all but "Contraste élevé", which the palette alone holds
  ChoixCalibres calibres_;
  LecturesCachees cachees_[2];  // by OrigineMasque
  MarqueursALaMain marqueurs_;
  EtatCircuit circuit_;  // the components alone: `Actif` stays false, the selector says
  EtatTriphase triphase_;
  ModeFenetre mode_ = ModeFenetre::Original;
  RegistreModes modes_{circuit_, triphase_};
  std::vector<TControl*> controles_;
  int redessins_ = 0;
  // What the panels show, the one record of it: nothing before the first drawing. The curves and
  // phasors stand on them but after "Nettoyage", the time cursor's overlay in the two images
  // named so, and the phase measure's markers with the curves while the option is on.
  std::optional<ImagePanneaux> image_;
  bool CourbesTracees() const { return image_ && *image_ != ImagePanneaux::Fonds; }
  bool CurseurTrace() const {
    return image_ == ImagePanneaux::AvecCurseur || image_ == ImagePanneaux::AvecCurseurEtCourbes;
  }
  PileGestionnaires pile_;
  Redessin redessin_;
};
