// The functions the page calls. Each one is one event of the window (a user's action on a
// control, a click on the free area, a tick, a system repaint) or a question about it; after an
// event the page asks dph_changements what changed, all in one record. Texts come back as UTF-8 in a buffer
// that stays valid until the next call that returns a text.

#include <emscripten/emscripten.h>

#include <cstdint>
#include <memory>
#include <string>

#include "Binding.h"
#include "Reglages.h"
#include "ReglagesClasse.h"
#include "actions/ReadAction.h"
#include "window/CommandesCalibres.h"

namespace {

std::unique_ptr<Session> session;
std::string reponse;
TravailAdresse travail;         // what the address asked of this window
std::string separateurAdresse;  // the address's decimal separator, empty when it gave none

const char* repondre(std::string texte) { return Repondre(std::move(texte)); }

// The control at `index` if it is of type T; the page's indices come from dph_disposition.
template <class T>
T* controle(int index, TypeControle type) {
  if (!session) return nullptr;
  const auto& liste = session->Fenetre().Controles();
  if (index < 0 || static_cast<std::size_t>(index) >= liste.size() ||
      liste[static_cast<std::size_t>(index)]->Type != type)
    return nullptr;
  return static_cast<T*>(liste[static_cast<std::size_t>(index)]);
}

enum EvenementEtiquette { Clic = 0, Entree = 1, Sortie = 2 };

// Milliseconds, for the announcements' pace.
std::int64_t maintenant() { return static_cast<std::int64_t>(emscripten_get_now()); }

}  // namespace

Session* SessionCourante() { return session.get(); }

const char* Repondre(std::string texte) {
  reponse = std::move(texte);
  return reponse.c_str();
}

extern "C" {

// Creates the window with the user's decimal separator and starts it as the desktop's event loop
// does: the creation handler, the show event and the first paint, then the first tick. A
// separator from the address (checked by dph_refus_separateur) takes the place of the user's, and
// stays through changes of the browser's language.
EMSCRIPTEN_KEEPALIVE void dph_demarrer(const char* separateur, const char* deLAdresse) {
  session.reset();  // the old window's controls go before the new one takes the callbacks
  travail = {};
  separateurAdresse = deLAdresse && RefusSeparateur(deLAdresse, false).empty() ? deLAdresse : "";
  session = std::make_unique<Session>(!separateurAdresse.empty() ? separateurAdresse : separateur ? separateur : "");
}

// An empty text when the address's decimal separator may be used, else the message to show.
EMSCRIPTEN_KEEPALIVE const char* dph_refus_separateur(const char* valeur, int dejaDonne) {
  return repondre(RefusSeparateur(valeur ? valeur : "", dejaDonne != 0));
}

// An empty text when the teacher's switch may be used, else the message to show; `bascules` names
// the bar's toggles.
EMSCRIPTEN_KEEPALIVE const char* dph_refus_interrupteur(const char* nom, const char* valeur, int dejaDonne,
                                                        const char* bascules) {
  return repondre(RefusInterrupteur(nom ? nom : "", valeur ? valeur : "", dejaDonne != 0, bascules ? bascules : ""));
}

// The readouts the teacher's hide= names, hidden by the window as an exercise hides them; the next
// record tells what that changed.
EMSCRIPTEN_KEEPALIVE void dph_cacher_lectures(const char* valeur) {
  if (session) session->Fenetre().CacherLectures(OrigineMasque::Enseignant, LireMasque(valeur ? valeur : ""));
}

EMSCRIPTEN_KEEPALIVE int dph_est_interrupteur(const char* nom) { return nom && EstUnInterrupteur(nom) ? 1 : 0; }

EMSCRIPTEN_KEEPALIVE const char* dph_disposition() { return repondre(session ? session->DispositionJson() : "{}"); }

EMSCRIPTEN_KEEPALIVE const char* dph_changements() { return repondre(session ? session->ChangementsJson() : "{}"); }

// A disabled slider (the phase of i while the circuit sets it) takes no input.
EMSCRIPTEN_KEEPALIVE void dph_glissiere(int index, int position) {
  if (auto* c = controle<TScrollBar>(index, TypeControle::ScrollBar); c && c->Enabled)
    session->ActionUtilisateur([c, position] { c->SetPosition(position); }, maintenant());
}

EMSCRIPTEN_KEEPALIVE void dph_case(int index) {
  if (auto* c = controle<TCheckBox>(index, TypeControle::CheckBox))
    session->ActionUtilisateur([c] { c->Click(); }, maintenant());
}

EMSCRIPTEN_KEEPALIVE void dph_bouton(int index) {
  if (auto* c = controle<TButton>(index, TypeControle::Button))
    session->ActionUtilisateur([c] { c->Click(); }, maintenant());
}

// The option "Contraste élevé"; the page shows every control and panel again in its colours.
EMSCRIPTEN_KEEPALIVE void dph_contraste(int actif) {
  if (session) session->Fenetre().SetContrasteEleve(actif != 0);
}

EMSCRIPTEN_KEEPALIVE int dph_contraste_actif() { return session && session->Fenetre().ContrasteEleve() ? 1 : 0; }

EMSCRIPTEN_KEEPALIVE void dph_etiquette(int index, int evenement) {
  auto* c = controle<TLabel>(index, TypeControle::Label);
  if (!c) return;
  const TNotifyEvent& gestionnaire = evenement == Clic     ? c->OnClick
                                     : evenement == Entree ? c->OnMouseEnter
                                                           : c->OnMouseLeave;
  if (gestionnaire) gestionnaire();
}

// A click on the client area where no control stands.
EMSCRIPTEN_KEEPALIVE void dph_clic_fenetre() {
  if (session) session->Fenetre().proposde1Click();
}

EMSCRIPTEN_KEEPALIVE void dph_tic() {
  if (session) session->Tic(maintenant());
}

EMSCRIPTEN_KEEPALIVE void dph_repeindre() {
  if (session) session->Fenetre().RepeintSysteme();
}

EMSCRIPTEN_KEEPALIVE void dph_separateur(const char* separateur) {
  if (session && separateurAdresse.empty()) session->Fenetre().SetSeparateurDecimal(separateur ? separateur : "");
}

// The paint box's pixels: R, G, B, 255 for each pixel, row by row, no padding.
EMSCRIPTEN_KEEPALIVE std::uintptr_t dph_pixels(int index) {
  auto* c = controle<TPaintBox>(index, TypeControle::PaintBox);
  return c ? reinterpret_cast<std::uintptr_t>(c->Boite.raster().data()) : 0;
}

EMSCRIPTEN_KEEPALIVE int dph_largeur(int index) {
  auto* c = controle<TPaintBox>(index, TypeControle::PaintBox);
  return c ? c->Boite.Width() : 0;
}

EMSCRIPTEN_KEEPALIVE int dph_hauteur(int index) {
  auto* c = controle<TPaintBox>(index, TypeControle::PaintBox);
  return c ? c->Boite.Height() : 0;
}

// An empty text when the setting was applied, else the message to show.
EMSCRIPTEN_KEEPALIVE const char* dph_reglage(const char* nom, const char* valeur) {
  if (!session) return repondre("");
  return repondre(AppliquerReglage(session->Fenetre(), nom ? nom : "", valeur ? valeur : "", travail));
}

// Turns the option at `index` of the record's options on (1) or off (0).
EMSCRIPTEN_KEEPALIVE void dph_option(int index, int active) {
  if (!session || index < 0 || static_cast<std::size_t>(index) >= DescriptionsOptions.size()) return;
  session->Fenetre().ChangerOption(DescriptionsOptions[static_cast<std::size_t>(index)].option, active != 0);
}

// The calibres' step at `index` of the record's commands (the bar), or the key `touche` on the
// focused oscillogram (index −1); each announced. Nothing while no option shows the calibres.
EMSCRIPTEN_KEEPALIVE void dph_calibre(int index, int touche) {
  if (!session) return;
  TForm1& f = session->Fenetre();
  if (index >= 0 && static_cast<std::size_t>(index) < CommandesCalibres.size()) {
    if (f.CalibresMontres())
      session->ActionUtilisateur([&f, index] { ExecuterCommandeCalibre(f, CommandesCalibres[std::size_t(index)]); },
                                 maintenant());
  } else if (touche > 0 && touche < 128) {
    session->ActionUtilisateur([&f, touche] { ToucheCalibre(f, static_cast<char>(touche)); }, maintenant());
  }
}

// The marker of v (0) or i (1) dragged to a column (geste 0), released there (1), or stepped to it
// by a key (2), which is announced.
EMSCRIPTEN_KEEPALIVE void dph_marqueur(int courbe, int colonne, int geste) {
  if (!session || (courbe != 0 && courbe != 1)) return;
  const Courbe c = courbe == 0 ? Courbe::V : Courbe::I;
  if (geste == 1)
    session->Fenetre().LacherMarqueur(c, colonne);
  else if (geste == 2)
    session->PasMarqueur(c, colonne, maintenant());
  else
    session->Fenetre().DeplacerMarqueur(c, colonne);
}

// The bar's toggle "Exercices": a series (1) or none (0), announced.
EMSCRIPTEN_KEEPALIVE void dph_exercices(int actif) {
  if (session) session->Exercices(actif != 0, maintenant());
}

// The series' progress, as JSON ("null" with no series).
EMSCRIPTEN_KEEPALIVE const char* dph_exercice() { return repondre(session ? session->ProgressionJson() : "null"); }

// The bar's toggle: 0 off, 1 serie, 2 parallele, 3 compensation.
EMSCRIPTEN_KEEPALIVE void dph_circuit_mode(int mode) {
  if (!session || mode < 0 || mode > 3) return;
  EtatCircuit c = session->Fenetre().Circuit();
  c.ChangerMode(static_cast<ModeCircuit>(mode));
  session->Fenetre().ChangerCircuit(c);
}

// The bar's toggle "Triphasé": the mode on (in its last coupling) or off, announced.
EMSCRIPTEN_KEEPALIVE void dph_triphase(int actif) {
  if (!session) return;
  TForm1& f = session->Fenetre();
  session->ActionUtilisateur([&f, actif] { f.ChangerTriphase(f.Triphase(), actif != 0); }, maintenant());
}

// A change on row `ligne` of side panel `panneau` (the disposition's sidePanels): a choice or a
// box to `nombre` (0, 1), a slider to the position `nombre`, a field's `texte` entered, a button
// pressed.
EMSCRIPTEN_KEEPALIVE void dph_panneau_commande(int panneau, int ligne, int nombre, const char* texte) {
  if (session && panneau >= 0 && ligne >= 0)
    session->CommandePanneau(static_cast<std::size_t>(panneau), static_cast<std::size_t>(ligne), nombre,
                             texte ? texte : "", maintenant());
}

// A side panel's drawing area's pixels, as dph_pixels gives a paint box's; its size is the row's.
EMSCRIPTEN_KEEPALIVE std::uintptr_t dph_panneau_pixels(int panneau, int ligne) {
  const SurfaceDessin* s =
      session && panneau >= 0 && ligne >= 0 ? session->Dessin(static_cast<std::size_t>(panneau), static_cast<std::size_t>(ligne)) : nullptr;
  return s ? reinterpret_cast<std::uintptr_t>(s->raster().data()) : 0;
}

// How many settings one address may hold; the page reads no more of it.
EMSCRIPTEN_KEEPALIVE int dph_reglages_max() { return ReglagesMax; }

// The longest word the module reads, in bytes: the page hands on no more than this of a word
// (one more character, so that the module refuses it), however long the address's is.
EMSCRIPTEN_KEEPALIVE int dph_longueur_mot_max() { return static_cast<int>(LongueurMotMax); }

// An empty text, or the message for a key or a value holding a control character. Both come as
// bytes with their length, since the NUL they may hold would end a C string.
EMSCRIPTEN_KEEPALIVE const char* dph_refus_controle(const char* nom, int longueurNom, const char* valeur,
                                                    int longueurValeur) {
  const auto mot = [](const char* texte, int longueur) {
    return texte && longueur > 0 ? std::string_view(texte, static_cast<std::size_t>(longueur)) : std::string_view();
  };
  return repondre(RefusControle(mot(nom, longueurNom), mot(valeur, longueurValeur)));
}

EMSCRIPTEN_KEEPALIVE const char* dph_adresse() {
  return repondre(session ? ReglageEnAdresse(session->Fenetre(), separateurAdresse) : "");
}

}  // extern "C"
