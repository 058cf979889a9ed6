// The window's layout as data: one table per kind of control, one row per control, with its
// place, look, hint, tab order and start value. Places are in pixels from the top-left corner of
// the parent's client area. Fonts: a height of 13 is 10 pt, 16 is 12 pt, 11 the window's 8 pt.
// Nothing here attaches a handler, so placing the start values runs none.

#include <optional>
#include <string>
#include <string_view>

#include "model/Descriptions.h"
#include "model/EtatSignal.h"
#include "texts/Textes.h"
#include "window/DescriptionsPanneaux.h"
#include "window/Disposition.h"
#include "window/TForm1.h"

namespace {

// Names a parent by value, because the constexpr tables exist before any window does; parentDe
// turns it into the control of a given form.
enum class Conteneur { Fenetre, GroupBox1, GroupBox2, Panel1 };

// The tables keep one control to a row, as they were laid out by hand.
// clang-format off
constexpr TControlFont PoliceFenetre{11, false, clWindowText};
// Shared by GroupBox1's title and CheckBoxAuto, so a change here recolours both; the other two
// check boxes carry their own colours.
constexpr TControlFont PoliceGroupBox1{13, false, clTeal};
// Shared by GroupBox2's title and three of its four buttons; ButtonEnPhase keeps its own black.
constexpr TControlFont PoliceGroupBox2{13, false, clFuchsia};

// `champ` is a pointer to member: the row names a field of TForm1 without needing an instance, and
// `f.*l.champ` reaches that field in the form being laid out. An empty `legende` gives an empty
// caption, which legender then fills in for Label12.
struct LigneLabel {
  TLabel TForm1::*champ;
  std::string_view nom;
  Cadre cadre;
  std::optional<catalogue::Id> legende;
  TControlFont police;
};

// Label12's caption is built from the author's address below.
constexpr LigneLabel Labels[] = {
    {&TForm1::Label1, "Label1", {64, 592, 146, 16}, catalogue::Id::legendes_Label1, {13, false, clBlue}},
    {&TForm1::Label3, "Label3", {1136, 104, 109, 16}, catalogue::Id::legendes_Label3, {13, false, clBlue}},
    {&TForm1::Label2, "Label2", {528, 592, 180, 16}, catalogue::Id::legendes_Label2, {13, false, clBlue}},
    {&TForm1::Label4, "Label4", {64, 648, 142, 16}, catalogue::Id::legendes_Label4, {13, false, clRed}},
    {&TForm1::Label5, "Label5", {528, 528, 165, 16}, catalogue::Id::legendes_Label5, {13, false, clFuchsia}},
    {&TForm1::Label23, "Label23", {12, 529, 149, 20}, catalogue::Id::legendes_Label23, {16, true, clBlue}},
    {&TForm1::Label6, "Label6", {272, 528, 215, 16}, catalogue::Id::legendes_Label6, {13, false, clBlack}},
    {&TForm1::Label7, "Label7", {528, 648, 176, 16}, catalogue::Id::legendes_Label7, {13, false, clRed}},
    {&TForm1::Label8, "Label8", {12, 553, 120, 20}, catalogue::Id::legendes_Label8, {16, true, clBlue}},
    {&TForm1::Label9, "Label9", {896, 592, 164, 16}, catalogue::Id::legendes_Label9, {13, false, clFuchsia}},
    {&TForm1::Label12, "Label12", {872, 694, 213, 16}, {}, {13, false, clRed}},
};

// An empty `bulle` becomes an empty hint. `ordreTab` counts within the parent, so the buttons of
// GroupBox2 start again at 0. Among the window's direct children the numbers run from 0 to 14
// across several tables, Panel1's constant included, so inserting a control there means
// renumbering rows in more than one table.
struct LigneBouton {
  TButton TForm1::*champ;
  std::string_view nom;
  Conteneur parent;
  Cadre cadre;
  catalogue::Id legende;
  TControlFont police;
  std::optional<catalogue::Id> bulle;
  int ordreTab;
};

// Places are relative to the parent, so nested offsets add up: ButtonEnPhase at (8, 24) in
// GroupBox2, itself at (0, 120) in GroupBox1 at (1112, 392), stands at (1120, 536) in the window.
constexpr LigneBouton Boutons[] = {
    {&TForm1::BtnTracer_Axes, "BtnTracer_Axes", Conteneur::Fenetre, {1120, 8, 137, 25}, catalogue::Id::legendes_BtnTracerAxes,
     {16, true, clBlack}, catalogue::Id::bulles_BtnTracerAxes, 0},
    {&TForm1::Btn_Init, "Btn_Init", Conteneur::Fenetre, {1120, 40, 137, 25}, catalogue::Id::legendes_BtnInit,
     {16, true, clWindowText},
     catalogue::Id::bulles_BtnInit, 1},
    {&TForm1::BtnTracer_Courbes, "BtnTracer_Courbes", Conteneur::Fenetre, {1120, 72, 137, 25},
     catalogue::Id::legendes_BtnTracerCourbes, {16, true, clWindowText}, catalogue::Id::bulles_BtnTracerCourbes, 2},
    {&TForm1::ButtonEnPhase, "ButtonEnPhase", Conteneur::GroupBox2, {8, 24, 129, 25},
     catalogue::Id::legendes_ButtonEnPhase, {13, false, clBlack}, {}, 0},
    {&TForm1::ButtonQuadratureAV, "ButtonQuadratureAV", Conteneur::GroupBox2, {8, 56, 129, 25},
     catalogue::Id::legendes_ButtonQuadratureAV, PoliceGroupBox2, {}, 1},
    {&TForm1::ButtonQuadratureAR, "ButtonQuadratureAR", Conteneur::GroupBox2, {8, 88, 129, 25},
     catalogue::Id::legendes_ButtonQuadratureAR, PoliceGroupBox2, {}, 2},
    {&TForm1::ButtonEnOppo, "ButtonEnOppo", Conteneur::GroupBox2, {8, 120, 129, 25},
     catalogue::Id::legendes_ButtonEnOppo, PoliceGroupBox2, {}, 3},
};

// One row ties a slider's integer position to what the user reads: `plage` bounds it,
// `facteurUnite` converts it to a number and `texteValeur` to a text. The last two must agree on
// the unit. With the factor 100 / 628, position 314 is 50 Hz; with −1, position −250 on ScrollBar1
// is 250 V.
struct LigneGlissiere {
  TScrollBar TForm1::*champ;
  std::string_view nom;
  TScrollBarKind sens;
  Cadre cadre;
  PlageGlissiere plage;
  std::optional<catalogue::Id> bulle;
  int ordreTab;
  catalogue::Id nomAccessible;  // the label beside it, without its trailing " :"
  TLabel TForm1::*libelle;
  double facteurUnite;  // a position times this is the value in the unit of its text
  std::string (*texteValeur)(int position, std::string_view separateur);
};

// The amplitude slider holds the negated volts; 628 / 100 rad/s make one hertz.
constexpr auto TexteAmplitude = +[](int position, std::string_view) { return TexteValeurAmplitude(position); };
// The unary + makes each captureless lambda a plain function pointer, the type that `texteValeur`
// stores. The separator is passed on to the text functions that take one; the amplitude's takes
// only the position.
constexpr auto TextePhase = +[](int position, std::string_view s) { return TexteValeurPhase(position, s); };
constexpr auto TexteInstant = +[](int position, std::string_view s) { return TexteValeurInstant(position, s); };
constexpr auto TextePulsation = +[](int position, std::string_view s) { return TexteValeurPulsation(position, s); };

// A vertical slider has its minimum at the top: on ScrollBar1, −250 (the largest amplitude).
constexpr LigneGlissiere Glissieres[] = {
    {&TForm1::ScrollBar1, "ScrollBar1", TScrollBarKind::sbVertical, {1176, 128, 25, 249}, PlageAmplitude,
     catalogue::Id::bulles_ScrollBar1, 3, catalogue::Id::noms_ScrollBar1, &TForm1::Label3, -1, TexteAmplitude},
    {&TForm1::ScrollBar2, "ScrollBar2", TScrollBarKind::sbHorizontal, {62, 616, 409, 25}, PlagePhase,
     catalogue::Id::bulles_ScrollBar2, 4, catalogue::Id::noms_ScrollBar2, &TForm1::Label1, 1.0 / 100, TextePhase},
    {&TForm1::ScrollBar3, "ScrollBar3", TScrollBarKind::sbHorizontal, {62, 672, 409, 25}, PlagePhase,
     catalogue::Id::bulles_ScrollBar3, 7, catalogue::Id::noms_ScrollBar3, &TForm1::Label4, 1.0 / 100, TextePhase},
    {&TForm1::ScrollBar4, "ScrollBar4", TScrollBarKind::sbHorizontal, {528, 552, 531, 25}, PlagePositionT,
     catalogue::Id::bulles_ScrollBar4, 9, catalogue::Id::noms_ScrollBar4, &TForm1::Label5, 1.0 / 24, TexteInstant},
    {&TForm1::ScrollBar8, "ScrollBar8", TScrollBarKind::sbHorizontal, {896, 616, 161, 25}, PlagePulsation,
     {}, 12, catalogue::Id::noms_ScrollBar8, &TForm1::Label9, 100.0 / 628, TextePulsation},
};

// The text itself has no column: the handlers and a change of language write it. `fond` is the
// box's background, needed beside the font because the light text colours are meant for the black
// boxes.
struct LigneAffichage {
  TEdit TForm1::*champ;
  std::string_view nom;
  Cadre cadre;
  TColor fond;
  TControlFont police;
  int ordreTab;
  catalogue::Id nomAccessible;
  TLabel TForm1::*libelle;  // nullptr: the box has no label of its own
};

// Empty until the creation handler fills them.
constexpr LigneAffichage Affichages[] = {
    {&TForm1::Edit1_U, "Edit1_U", {528, 616, 273, 28}, clWindow, {16, true, clBlue}, 5,
     catalogue::Id::noms_Edit1U, &TForm1::Label2},
    {&TForm1::Edit2_Dephasage, "Edit2_Dephasage", {288, 552, 185, 28}, clBlack, {16, true, clAqua}, 10,
     catalogue::Id::noms_Edit2Dephasage, &TForm1::Label6},
    {&TForm1::Edit3_I, "Edit3_I", {528, 672, 273, 28}, clWindow, {16, true, clRed}, 11,
     catalogue::Id::noms_Edit3I, &TForm1::Label7},
    {&TForm1::Edit4_freq, "Edit4_freq", {896, 640, 161, 24}, clBlack, {13, false, clLime}, 13, catalogue::Id::noms_Edit4freq, nullptr},
    {&TForm1::Edit5_T, "Edit5_T", {896, 664, 161, 24}, clBlack, {13, false, clAqua}, 14, catalogue::Id::noms_Edit5T, nullptr},
};

// No parent column, since placerCases puts each row into GroupBox1. Tab orders 0, 1 and 3 leave 2
// to GroupBox2, which sits among the boxes as a child of the same group.
struct LigneCase {
  TCheckBox TForm1::*champ;
  std::string_view nom;
  Cadre cadre;
  catalogue::Id legende;
  TControlFont police;
  int ordreTab;
};

// All in GroupBox1, all unchecked at start.
constexpr LigneCase Cases[] = {
    {&TForm1::CheckBoxPuissance, "CheckBoxPuissance", {16, 56, 105, 17}, catalogue::Id::legendes_CheckBoxPuissance, {13, false, clGreen}, 0},
    {&TForm1::CheckBoxCourant, "CheckBoxCourant", {16, 24, 97, 17}, catalogue::Id::legendes_CheckBoxCourant, {13, false, clRed}, 1},
    {&TForm1::CheckBoxAuto, "CheckBoxAuto", {16, 88, 121, 17}, catalogue::Id::legendes_CheckBoxAuto, PoliceGroupBox1, 3},
};

// A group can itself lie in a group, hence the parent column. `legende` serves twice, as the
// visible title and as the accessible name.
struct LigneGroupe {
  TGroupBox TForm1::*champ;
  std::string_view nom;
  Conteneur parent;
  Cadre cadre;
  catalogue::Id legende;
  TControlFont police;
  int ordreTab;
};

// GroupBox2 fills the lower part of GroupBox1 down to its bottom edge.
constexpr LigneGroupe Groupes[] = {
    {&TForm1::GroupBox1, "GroupBox1", Conteneur::Fenetre, {1112, 392, 145, 313}, catalogue::Id::legendes_GroupBox1, PoliceGroupBox1, 6},
    {&TForm1::GroupBox2, "GroupBox2", Conteneur::GroupBox1, {0, 120, 145, 193}, catalogue::Id::legendes_GroupBox2,
     PoliceGroupBox2, 2},
};

// `description` is a function rather than a text, because what a paint box shows changes while the
// window runs.
struct LignePaintBox {
  TPaintBox TForm1::*champ;
  std::string_view nom;
  Cadre cadre;
  catalogue::Id nomAccessible;
  std::string (*description)(const TForm1&);
};

// Rows run from left to right on Panel1: PaintBox2 covers x 8 to 507, PaintBox3 512 to 544, and
// PaintBox1 begins at 545, right against it. Places come from the shared constants, so that layout
// and drawing cannot drift apart.
constexpr LignePaintBox PaintBoxes[] = {
    {&TForm1::PaintBox2, "PaintBox2", CadrePaintBox2, catalogue::Id::descriptions_NomDiagramme, DescriptionDuDiagramme},
    {&TForm1::PaintBox3, "PaintBox3", CadrePaintBox3, catalogue::Id::descriptions_NomEchelle, DescriptionDeLEchelle},
    {&TForm1::PaintBox1, "PaintBox1", CadrePaintBox1, catalogue::Id::descriptions_NomOscillogramme,
     DescriptionDeLOscillogramme},
};

// Panel1 is the only one of its kind, so its name and tab order are constants here instead of a
// table row.
constexpr catalogue::Id NomPanel1 = catalogue::Id::noms_Panel1;
// Falls between ScrollBar3 (7) and ScrollBar4 (9) in the window's own tab sequence.
constexpr int OrdreTabPanel1 = 8;
// Five ticks a second.
constexpr int IntervalleTimer1 = 200;  // milliseconds

// clang-format on

TControl* parentDe(TForm1& f, Conteneur c) {
  // No default case, so that a compiler warning about unhandled enumerators can point here when
  // Conteneur gains a value.
  switch (c) {
    case Conteneur::GroupBox1: return &f.GroupBox1;
    case Conteneur::GroupBox2: return &f.GroupBox2;
    case Conteneur::Panel1: return &f.Panel1;
    case Conteneur::Fenetre: break;
  }
  // Null stands for the window itself, as in the placers that pass nullptr directly.
  return nullptr;
}

// `cadre` is copied unchanged, with no offset added for the parent: the tables already hold
// parent-relative places.
void placer(TControl& c, std::string_view nom, TControl* parent, const Cadre& cadre) {
  c.Name = std::string(nom);
  c.Parent = parent;
  c.Left = cadre.Left;
  c.Top = cadre.Top;
  c.Width = cadre.Width;
  c.Height = cadre.Height;
}

// The text of an id, or none.
std::string texteDe(std::optional<catalogue::Id> id) { return id ? std::string(catalogue::Texte(*id)) : std::string(); }

// Labels and paint boxes pass −1 as their tab order; the other kinds pass a number from 0 up.
void habiller(TControl& c, const TControlFont& police, int ordreTab) {
  c.Font = police;
  c.TabOrder = ordreTab;
}

// Captions are left to legender, so that this part need not run again when the language changes.
void placerLabels(TForm1& f) {
  for (const auto& l : Labels) {
    TLabel& c = f.*l.champ;
    placer(c, l.nom, nullptr, l.cadre);
    habiller(c, l.police, -1);
  }
}

void placerBoutons(TForm1& f) {
  for (const auto& l : Boutons) {
    TButton& c = f.*l.champ;
    placer(c, l.nom, parentDe(f, l.parent), l.cadre);
    habiller(c, l.police, l.ordreTab);
  }
}

// Besides place and look, gives each slider its range, its start and the means to state its value
// as text.
void placerGlissieres(TForm1& f) {
  for (const auto& l : Glissieres) {
    TScrollBar& c = f.*l.champ;
    placer(c, l.nom, nullptr, l.cadre);
    habiller(c, PoliceFenetre, l.ordreTab);
    c.Kind = l.sens;
    c.Min = l.plage.Min;
    c.Max = l.plage.Max;
    // Comes after Min and Max, so the range is already the slider's own. Btn_InitClick returns to
    // the same Depart, but through SetPosition, which runs the handlers.
    c.PositionDeDepart(l.plage.Depart);
    // Points to a label inside the same form, so the form must stay at its address once laid out.
    c.LibellePar = &(f.*l.libelle);
    c.FacteurUnite = l.facteurUnite;
    // Position and separator are read at each call, so the text follows both without being
    // refreshed. `c` is a reference, and capturing it refers to the slider itself, which outlives
    // this loop; `l.texteValeur` is copied.
    c.TexteValeur = [&f, &c, texte = l.texteValeur] { return texte(c.Position(), f.SeparateurDecimal()); };
  }
}

void placerAffichages(TForm1& f) {
  for (const auto& l : Affichages) {
    TEdit& c = f.*l.champ;
    placer(c, l.nom, nullptr, l.cadre);
    habiller(c, l.police, l.ordreTab);
    c.Color = l.fond;
    // The test is needed for Edit4_freq and Edit5_T, whose rows hold nullptr: applying a null
    // pointer to member is undefined behaviour. Their accessible names still come from the table.
    if (l.libelle) c.LibellePar = &(f.*l.libelle);
    c.ReadOnly = true;  // Edit5_T too: a period typed there would be accepted and change nothing
  }
}

// Sets no checked state: the boxes keep the one they were constructed with.
void placerCases(TForm1& f) {
  for (const auto& l : Cases) {
    TCheckBox& c = f.*l.champ;
    placer(c, l.nom, &f.GroupBox1, l.cadre);
    habiller(c, l.police, l.ordreTab);
  }
}

// Handles the group boxes, then Panel1, then the paint boxes that have it as parent.
void placerConteneurs(TForm1& f) {
  for (const auto& l : Groupes) {
    TGroupBox& c = f.*l.champ;
    placer(c, l.nom, parentDe(f, l.parent), l.cadre);
    habiller(c, l.police, l.ordreTab);
  }
  placer(f.Panel1, "Panel1", nullptr, CadrePanel1);
  habiller(f.Panel1, PoliceFenetre, OrdreTabPanel1);
  f.Panel1.BevelLowered = true;
  for (const auto& l : PaintBoxes) {
    TPaintBox& c = f.*l.champ;
    placer(c, l.nom, &f.Panel1, l.cadre);
    habiller(c, PoliceFenetre, -1);
    // Copies the function pointer but refers to the form, so each call describes the window as it
    // is at that moment.
    c.Description = [&f, decrire = l.description] { return decrire(f); };
  }
}

// The controls' texts in the catalogue's language: captions, hints and the names screen readers
// say. Placing the controls writes them first; a change of language writes them again.
void legender(TForm1& f) {
  // Label12 has no id and gets an empty caption here; the next statement must stay after this
  // loop, or its text would be wiped.
  for (const auto& l : Labels) (f.*l.champ).Caption = texteDe(l.legende);
  f.Label12.Caption = catalogue::legendes::Label12({.adresse = AdressePageAuteur});
  for (const auto& l : Boutons) {
    (f.*l.champ).Caption = texteDe(l.legende);
    (f.*l.champ).Hint = texteDe(l.bulle);
  }
  // Sliders have no caption of their own, only a hint and a spoken name; ScrollBar8, without a
  // hint id, gets an empty hint.
  for (const auto& l : Glissieres) {
    (f.*l.champ).Hint = texteDe(l.bulle);
    (f.*l.champ).AccessibleName = texteDe(l.nomAccessible);
  }
  for (const auto& l : Affichages) (f.*l.champ).AccessibleName = texteDe(l.nomAccessible);
  for (const auto& l : Cases) (f.*l.champ).Caption = texteDe(l.legende);
  for (const auto& l : Groupes) {
    (f.*l.champ).Caption = texteDe(l.legende);
    (f.*l.champ).AccessibleName = texteDe(l.legende);  // a nested group would take its parent's title
  }
  f.Panel1.AccessibleName = texteDe(NomPanel1);
  for (const auto& l : PaintBoxes) (f.*l.champ).AccessibleName = std::string(catalogue::Texte(l.nomAccessible));
}

}  // namespace

// Changes texts only, leaving places, positions and check marks alone, so ChangerDeLangue can call
// it on a running window. The contents of the edit boxes and the drawn panels are not covered;
// ChangerDeLangue renews them itself.
void TForm1::LegenderControles() { legender(*this); }

// Lays out the whole form from the tables, then starts the timer and fills the list of controls.
// The readouts stay empty and nothing is drawn here; that is left to the creation handler and the
// redraws.
void TForm1::PlacerControles() {
  placerConteneurs(*this);
  placerLabels(*this);
  placerBoutons(*this);
  placerGlissieres(*this);
  placerAffichages(*this);
  placerCases(*this);
  legender(*this);
  // Set before the timer is enabled, so that it starts with this interval.
  Timer1.Interval = IntervalleTimer1;
  Timer1.Enabled = true;
  // Holds the addresses of the form's own members, each control of the tables plus Panel1 once. A
  // control added to a table has to be added here too. The order follows neither tabs nor nesting:
  // PaintBox1 comes before its parent Panel1, so code walking the list cannot count on meeting
  // parents first.
  controles_ = {&PaintBox1,
                &BtnTracer_Axes,
                &Btn_Init,
                &BtnTracer_Courbes,
                &Panel1,
                &ScrollBar1,
                &ScrollBar2,
                &PaintBox2,
                &Edit1_U,
                &PaintBox3,
                &CheckBoxCourant,
                &CheckBoxPuissance,
                &GroupBox1,
                &Label1,
                &Label3,
                &Label2,
                &Label4,
                &ScrollBar3,
                &GroupBox2,
                &ButtonEnPhase,
                &ButtonQuadratureAV,
                &ButtonQuadratureAR,
                &ButtonEnOppo,
                &ScrollBar4,
                &Label5,
                &CheckBoxAuto,
                &Label23,
                &Label6,
                &Edit2_Dephasage,
                &Label7,
                &Edit3_I,
                &Label8,
                &Label9,
                &ScrollBar8,
                &Edit4_freq,
                &Edit5_T,
                &Label12};
}
