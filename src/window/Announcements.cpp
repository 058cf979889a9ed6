/*
 * Works out what a screen reader should say after a change. ConstatDe takes a snapshot of the
 * window, mostly as sentences already worded; TexteAnnonce compares two of them, taken before and
 * after an action, and joins the phrases for what differs. Annonceur then paces the result: during
 * the animation it holds back texts that come too soon, and Echeance, called regularly, releases
 * the last one.
 */
#include "window/Announcements.h"

#include <algorithm>
#include <utility>

#include "model/TriphaseReadouts.h"
#include "texts/Textes.h"
#include "window/CourbeResonanceFenetre.h"
#include "window/DescriptionsEcran.h"

Constat ConstatDe(const TForm1& f) {
  Constat c;
  c.affichages = {f.Edit1_U.Text(), f.Edit3_I.Text(), f.Edit2_Dephasage.Text(), f.Edit4_freq.Text(), f.Edit5_T.Text()};
  c.vue = f.Vue();
  c.positionT = f.ScrollBar4.Position();
  c.animation = f.CheckBoxAuto.Checked();
  c.instant = PhraseInstant(f.Etat, c.vue, f.SeparateurDecimal());
  c.calibres = PhraseCalibres(f);
  // Outside this mode both texts stay empty, which is how TexteAnnonce knows that the mode is off.
  if (f.TriphaseActif()) {
    c.couplage = catalogue::triphase::AnnonceCouplage({.couplage = std::string(NomAfficheCouplage(f.Triphase().Branchement))});
    c.equilibre = catalogue::triphase::AnnonceEquilibre({.equilibre = std::string(TexteEquilibre(f.GrandeursTri()))});
  }
  if (CourbeResonanceMontree(f)) {
    c.resonance = DescriptionFondCourbe(EntreesDeLaCourbe(f));
    std::replace(c.resonance.begin(), c.resonance.end(), '_', ' ');  // "f_0" said "f 0"
  }
  return c;
}

namespace {

void ajouter(std::string& texte, const std::string& phrase) {
  if (!texte.empty()) texte += catalogue::annonces::Separateur();
  texte += phrase;
}

}  // namespace

std::string TexteAnnonce(const Constat& avant, const Constat& apres) {
  namespace annonces = catalogue::annonces;
  std::string texte;
  // An emptied coupling means the mode was left, and that is said; the balance, calibres and
  // resonance go silently when they become empty.
  if (apres.couplage != avant.couplage)
    ajouter(texte, apres.couplage.empty() ? std::string(catalogue::triphase::AnnonceArret()) : apres.couplage);
  if (apres.equilibre != avant.equilibre && !apres.equilibre.empty()) ajouter(texte, apres.equilibre);
  for (std::size_t k = 0; k < apres.affichages.size(); ++k)
    if (apres.affichages[k] != avant.affichages[k]) ajouter(texte, apres.affichages[k]);
  if (apres.vue.courbes != avant.vue.courbes)
    ajouter(texte, std::string(apres.vue.courbes ? annonces::CourbesTracees() : annonces::CourbesEffacees()));
  if (apres.vue.courant != avant.vue.courant)
    ajouter(texte, std::string(apres.vue.courant ? annonces::CourantAffiche() : annonces::CourantMasque()));
  if (apres.vue.puissance != avant.vue.puissance)
    ajouter(texte, std::string(apres.vue.puissance ? annonces::PuissanceAffichee() : annonces::PuissanceMasquee()));
  if (apres.animation != avant.animation)
    ajouter(texte, std::string(apres.animation ? annonces::AnimationEnMarche() : annonces::AnimationArretee()));
  if (apres.calibres != avant.calibres && !apres.calibres.empty()) ajouter(texte, apres.calibres);
  if (apres.resonance != avant.resonance && !apres.resonance.empty()) ajouter(texte, apres.resonance);
  // The instant's sentence can also change with other values, so it is the slider's position that
  // decides whether it is said.
  if (apres.positionT != avant.positionT) ajouter(texte, apres.instant);
  return texte;
}

// With an Intervalle of 1000, say, and texts at 0, 400 and 700 during the animation, the first
// goes out at once, the third replaces the second, and Echeance releases it from 1000 on. Without
// animation a text goes out immediately and discards the older one waiting. An empty text changes
// nothing, not even the wait.
std::optional<std::string> Annonceur::Proposer(std::string texte, bool animation, std::int64_t maintenant) {
  if (texte.empty()) return std::nullopt;
  if (animation && derniere_ && maintenant - *derniere_ < Intervalle) {
    enAttente_ = std::move(texte);  // only the latest state is worth saying
    return std::nullopt;
  }
  derniere_ = maintenant;
  enAttente_.reset();
  return texte;
}

std::optional<std::string> Annonceur::Echeance(std::int64_t maintenant) {
  if (!enAttente_ || (derniere_ && maintenant - *derniere_ < Intervalle)) return std::nullopt;
  derniere_ = maintenant;
  // Hands over the waiting text and empties its place in one step, so it goes out once.
  return std::exchange(enAttente_, std::nullopt);
}
