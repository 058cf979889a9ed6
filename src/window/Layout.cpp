// The window's layout as data: one table per kind of control, one row per control, with its
// place, look, hint, tab order and start value. Places are in pixels from the top-left corner of
// the parent's client area. Fonts: a height of 13 is 10 pt, 16 is 12 pt, 11 the window's 8 pt.
// Nothing here attaches a handler, so placing the start values runs none.

#include <string>
#include <string_view>

#include "model/Descriptions.h"
#include "model/EtatSignal.h"
#include "window/DescriptionsPanneaux.h"
#include "window/Disposition.h"
#include "window/TForm1.h"

namespace {

enum class Conteneur { Fenetre, GroupBox1, GroupBox2, Panel1 };

// The tables keep one control to a row, as they were laid out by hand.
// clang-format off
constexpr TControlFont PoliceFenetre{11, false, clWindowText};
constexpr TControlFont PoliceGroupBox1{13, false, clTeal};
constexpr TControlFont PoliceGroupBox2{13, false, clFuchsia};

struct LigneLabel {
  TLabel TForm1::*champ;
  std::string_view nom;
  Cadre cadre;
  std::string_view legende;
  TControlFont police;
};

// Label12's caption is built from the author's address below.
constexpr LigneLabel Labels[] = {
    {&TForm1::Label1, "Label1", {64, 592, 146, 16}, "Phase à l'origine de v(t) :", {13, false, clBlue}},
    {&TForm1::Label3, "Label3", {1136, 104, 109, 16}, "Amplitude de v(t) : ", {13, false, clBlue}},
    {&TForm1::Label2, "Label2", {528, 592, 180, 16}, "Expression temporelle de v(t) :", {13, false, clBlue}},
    {&TForm1::Label4, "Label4", {64, 648, 142, 16}, "Phase à l'origine de i(t) :", {13, false, clRed}},
    {&TForm1::Label5, "Label5", {528, 528, 165, 16}, "Se déplacer sur la période :", {13, false, clFuchsia}},
    {&TForm1::Label23, "Label23", {12, 529, 149, 20}, "Un programme de ", {16, true, clBlue}},
    {&TForm1::Label6, "Label6", {272, 528, 215, 16}, "Déphasage de v(t) par rapport à i(t) :", {13, false, clBlack}},
    {&TForm1::Label7, "Label7", {528, 648, 176, 16}, "Expression temporelle de i(t) :", {13, false, clRed}},
    {&TForm1::Label8, "Label8", {12, 553, 120, 20}, "ORVIN  -  V2.3", {16, true, clBlue}},
    {&TForm1::Label9, "Label9", {896, 592, 164, 16}, "Changer la fréquence f(Hz) :", {13, false, clFuchsia}},
    {&TForm1::Label12, "Label12", {872, 694, 213, 16}, "", {13, false, clRed}},
};

struct LigneBouton {
  TButton TForm1::*champ;
  std::string_view nom;
  Conteneur parent;
  Cadre cadre;
  std::string_view legende;
  TControlFont police;
  std::string_view bulle;
  int ordreTab;
};

constexpr LigneBouton Boutons[] = {
    {&TForm1::BtnTracer_Axes, "BtnTracer_Axes", Conteneur::Fenetre, {1120, 8, 137, 25}, "Nettoyage",
     {16, true, clBlack}, "Efface les écrans et trace les axes ", 0},
    {&TForm1::Btn_Init, "Btn_Init", Conteneur::Fenetre, {1120, 40, 137, 25}, "Initialisation",
     {16, true, clWindowText},
     "Place les phases à l'origine à zéro et l'amplitude de V à 230(V) efficace.", 1},
    {&TForm1::BtnTracer_Courbes, "BtnTracer_Courbes", Conteneur::Fenetre, {1120, 72, 137, 25},
     "Tracer-courbe(s)", {16, true, clWindowText}, "Rafraichissement du traçage des courbes.", 2},
    {&TForm1::ButtonEnPhase, "ButtonEnPhase", Conteneur::GroupBox2, {8, 24, 129, 25},
     "v(t) ; i(t) en phase", {13, false, clBlack}, "", 0},
    {&TForm1::ButtonQuadratureAV, "ButtonQuadratureAV", Conteneur::GroupBox2, {8, 56, 129, 25},
     "Quadrature AV", PoliceGroupBox2, "", 1},
    {&TForm1::ButtonQuadratureAR, "ButtonQuadratureAR", Conteneur::GroupBox2, {8, 88, 129, 25},
     "Quadrature AR", PoliceGroupBox2, "", 2},
    {&TForm1::ButtonEnOppo, "ButtonEnOppo", Conteneur::GroupBox2, {8, 120, 129, 25},
     "Opposition de Ph.", PoliceGroupBox2, "", 3},
};

struct LigneGlissiere {
  TScrollBar TForm1::*champ;
  std::string_view nom;
  TScrollBarKind sens;
  Cadre cadre;
  PlageGlissiere plage;
  std::string_view bulle;
  int ordreTab;
  std::string_view nomAccessible;  // the label beside it, without its trailing " :"
  TLabel TForm1::*libelle;
  double facteurUnite;  // a position times this is the value in the unit of its text
  std::string (*texteValeur)(int position, std::string_view separateur);
};

// The amplitude slider holds the negated volts; 628 / 100 rad/s make one hertz.
constexpr auto TexteAmplitude = +[](int position, std::string_view) { return TexteValeurAmplitude(position); };
constexpr auto TextePhase = +[](int position, std::string_view s) { return TexteValeurPhase(position, s); };
constexpr auto TexteInstant = +[](int position, std::string_view s) { return TexteValeurInstant(position, s); };
constexpr auto TextePulsation = +[](int position, std::string_view s) { return TexteValeurPulsation(position, s); };

// A vertical slider has its minimum at the top: on ScrollBar1, −250 (the largest amplitude).
constexpr LigneGlissiere Glissieres[] = {
    {&TForm1::ScrollBar1, "ScrollBar1", TScrollBarKind::sbVertical, {1176, 128, 25, 249}, PlageAmplitude,
     "Bouger le curseur pour régler l'amplitude des courbes.", 3, "Amplitude de v(t)", &TForm1::Label3, -1,
     TexteAmplitude},
    {&TForm1::ScrollBar2, "ScrollBar2", TScrollBarKind::sbHorizontal, {62, 616, 409, 25}, PlagePhase,
     "Bouger le curseur pour changer la phase à l'origine de v(t).", 4, "Phase à l'origine de v(t)", &TForm1::Label1,
     1.0 / 100, TextePhase},
    {&TForm1::ScrollBar3, "ScrollBar3", TScrollBarKind::sbHorizontal, {62, 672, 409, 25}, PlagePhase,
     "Bouger le curseur pour changer la phase à l'origine de i(t).", 7, "Phase à l'origine de i(t)", &TForm1::Label4,
     1.0 / 100, TextePhase},
    {&TForm1::ScrollBar4, "ScrollBar4", TScrollBarKind::sbHorizontal, {528, 552, 531, 25}, PlagePositionT,
     "Bouger le curseur pour se déplacer dans la période T.", 9, "Se déplacer sur la période", &TForm1::Label5,
     1.0 / 24, TexteInstant},
    {&TForm1::ScrollBar8, "ScrollBar8", TScrollBarKind::sbHorizontal, {896, 616, 161, 25}, PlagePulsation,
     "", 12, "Changer la fréquence f(Hz)", &TForm1::Label9, 100.0 / 628, TextePulsation},
};

struct LigneAffichage {
  TEdit TForm1::*champ;
  std::string_view nom;
  Cadre cadre;
  TColor fond;
  TControlFont police;
  int ordreTab;
  std::string_view nomAccessible;
  TLabel TForm1::*libelle;  // nullptr: the box has no label of its own
};

// Empty until the creation handler fills them.
constexpr LigneAffichage Affichages[] = {
    {&TForm1::Edit1_U, "Edit1_U", {528, 616, 273, 28}, clWindow, {16, true, clBlue}, 5,
     "Expression temporelle de v(t)", &TForm1::Label2},
    {&TForm1::Edit2_Dephasage, "Edit2_Dephasage", {288, 552, 185, 28}, clBlack, {16, true, clAqua}, 10,
     "Déphasage de v(t) par rapport à i(t)", &TForm1::Label6},
    {&TForm1::Edit3_I, "Edit3_I", {528, 672, 273, 28}, clWindow, {16, true, clRed}, 11,
     "Expression temporelle de i(t)", &TForm1::Label7},
    {&TForm1::Edit4_freq, "Edit4_freq", {896, 640, 161, 24}, clBlack, {13, false, clLime}, 13, "Fréquence", nullptr},
    {&TForm1::Edit5_T, "Edit5_T", {896, 664, 161, 24}, clBlack, {13, false, clAqua}, 14, "Période", nullptr},
};

struct LigneCase {
  TCheckBox TForm1::*champ;
  std::string_view nom;
  Cadre cadre;
  std::string_view legende;
  TControlFont police;
  int ordreTab;
};

// All in GroupBox1, all unchecked at start.
constexpr LigneCase Cases[] = {
    {&TForm1::CheckBoxPuissance, "CheckBoxPuissance", {16, 56, 105, 17}, "puissance p(t)", {13, false, clGreen}, 0},
    {&TForm1::CheckBoxCourant, "CheckBoxCourant", {16, 24, 97, 17}, "courant i(t)", {13, false, clRed}, 1},
    {&TForm1::CheckBoxAuto, "CheckBoxAuto", {16, 88, 121, 17}, "Animation = f(t)", PoliceGroupBox1, 3},
};

struct LigneGroupe {
  TGroupBox TForm1::*champ;
  std::string_view nom;
  Conteneur parent;
  Cadre cadre;
  std::string_view legende;
  TControlFont police;
  int ordreTab;
};

// GroupBox2 fills the lower part of GroupBox1 down to its bottom edge.
constexpr LigneGroupe Groupes[] = {
    {&TForm1::GroupBox1, "GroupBox1", Conteneur::Fenetre, {1112, 392, 145, 313}, "Options :", PoliceGroupBox1, 6},
    {&TForm1::GroupBox2, "GroupBox2", Conteneur::GroupBox1, {0, 120, 145, 193}, "Cas particuliers :",
     PoliceGroupBox2, 2},
};

struct LignePaintBox {
  TPaintBox TForm1::*champ;
  std::string_view nom;
  Cadre cadre;
  catalogue::Id nomAccessible;
  std::string (*description)(const TForm1&);
};

constexpr LignePaintBox PaintBoxes[] = {
    {&TForm1::PaintBox2, "PaintBox2", CadrePaintBox2, catalogue::Id::descriptions_NomDiagramme, DescriptionDuDiagramme},
    {&TForm1::PaintBox3, "PaintBox3", CadrePaintBox3, catalogue::Id::descriptions_NomEchelle, DescriptionDeLEchelle},
    {&TForm1::PaintBox1, "PaintBox1", CadrePaintBox1, catalogue::Id::descriptions_NomOscillogramme,
     DescriptionDeLOscillogramme},
};

constexpr std::string_view NomPanel1 = "Graphiques";
constexpr int OrdreTabPanel1 = 8;
constexpr int IntervalleTimer1 = 200;  // milliseconds

// clang-format on

TControl* parentDe(TForm1& f, Conteneur c) {
  switch (c) {
    case Conteneur::GroupBox1: return &f.GroupBox1;
    case Conteneur::GroupBox2: return &f.GroupBox2;
    case Conteneur::Panel1: return &f.Panel1;
    case Conteneur::Fenetre: break;
  }
  return nullptr;
}

void placer(TControl& c, std::string_view nom, TControl* parent, const Cadre& cadre) {
  c.Name = std::string(nom);
  c.Parent = parent;
  c.Left = cadre.Left;
  c.Top = cadre.Top;
  c.Width = cadre.Width;
  c.Height = cadre.Height;
}

void habiller(TControl& c, std::string_view legende, const TControlFont& police, int ordreTab) {
  c.Caption = std::string(legende);
  c.Font = police;
  c.TabOrder = ordreTab;
}

void placerLabels(TForm1& f) {
  for (const auto& l : Labels) {
    TLabel& c = f.*l.champ;
    placer(c, l.nom, nullptr, l.cadre);
    habiller(c, l.legende, l.police, -1);
  }
  f.Label12.Caption = "Cliquez moi ! => " + std::string(AdressePageAuteur) + " <=";
}

void placerBoutons(TForm1& f) {
  for (const auto& l : Boutons) {
    TButton& c = f.*l.champ;
    placer(c, l.nom, parentDe(f, l.parent), l.cadre);
    habiller(c, l.legende, l.police, l.ordreTab);
    c.Hint = std::string(l.bulle);
  }
}

void placerGlissieres(TForm1& f) {
  for (const auto& l : Glissieres) {
    TScrollBar& c = f.*l.champ;
    placer(c, l.nom, nullptr, l.cadre);
    habiller(c, "", PoliceFenetre, l.ordreTab);
    c.Kind = l.sens;
    c.Min = l.plage.Min;
    c.Max = l.plage.Max;
    c.PositionDeDepart(l.plage.Depart);
    c.Hint = std::string(l.bulle);
    c.AccessibleName = std::string(l.nomAccessible);
    c.LibellePar = &(f.*l.libelle);
    c.FacteurUnite = l.facteurUnite;
    c.TexteValeur = [&f, &c, texte = l.texteValeur] { return texte(c.Position(), f.SeparateurDecimal()); };
  }
}

void placerAffichages(TForm1& f) {
  for (const auto& l : Affichages) {
    TEdit& c = f.*l.champ;
    placer(c, l.nom, nullptr, l.cadre);
    habiller(c, "", l.police, l.ordreTab);
    c.Color = l.fond;
    c.AccessibleName = std::string(l.nomAccessible);
    if (l.libelle) c.LibellePar = &(f.*l.libelle);
    c.ReadOnly = true;  // Edit5_T too: a period typed there would be accepted and change nothing
  }
}

void placerCases(TForm1& f) {
  for (const auto& l : Cases) {
    TCheckBox& c = f.*l.champ;
    placer(c, l.nom, &f.GroupBox1, l.cadre);
    habiller(c, l.legende, l.police, l.ordreTab);
  }
}

void placerConteneurs(TForm1& f) {
  for (const auto& l : Groupes) {
    TGroupBox& c = f.*l.champ;
    placer(c, l.nom, parentDe(f, l.parent), l.cadre);
    habiller(c, l.legende, l.police, l.ordreTab);
    c.AccessibleName = std::string(l.legende);  // a nested group would take its parent's title
  }
  placer(f.Panel1, "Panel1", nullptr, CadrePanel1);
  habiller(f.Panel1, "", PoliceFenetre, OrdreTabPanel1);
  f.Panel1.AccessibleName = std::string(NomPanel1);
  f.Panel1.BevelLowered = true;
  for (const auto& l : PaintBoxes) {
    TPaintBox& c = f.*l.champ;
    placer(c, l.nom, &f.Panel1, l.cadre);
    habiller(c, "", PoliceFenetre, -1);
    c.AccessibleName = std::string(catalogue::Texte(l.nomAccessible));
    c.Description = [&f, decrire = l.description] { return decrire(f); };
  }
}

}  // namespace

void TForm1::PlacerControles() {
  placerConteneurs(*this);
  placerLabels(*this);
  placerBoutons(*this);
  placerGlissieres(*this);
  placerAffichages(*this);
  placerCases(*this);
  Timer1.Interval = IntervalleTimer1;
  Timer1.Enabled = true;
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
