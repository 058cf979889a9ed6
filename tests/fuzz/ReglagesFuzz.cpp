// libFuzzer harness for the page's address: the input is a query ("amplitude=230&power=on"), cut
// and decoded as the page cuts and decodes it, and applied setting by setting to a fresh window.
// Besides the sanitizers' findings, it stops on what a teacher's link could break: a message that
// is empty where a setting was refused or spans several lines, a refused setting that changed the
// window, more settings or ticks run than one address may ask, a written address that is refused
// in part, opens another window, or reads differently once written again. Built and run by
// scripts/fuzz.sh.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "web/Reglages.h"
#include "window/FenetreSansAffichage.h"

namespace {

using Paires = std::vector<std::pair<std::string, std::string>>;

[[noreturn]] void faute(const char* quoi, std::string_view requete) {
  std::fprintf(stderr, "reglages_fuzz: %s\n  address: %.*s\n", quoi, static_cast<int>(requete.size()),
               requete.data());
  std::abort();
}

// A message shows on one line whatever the address held: no control character, no line or
// paragraph separator, no next-line character.
bool surUneLigne(std::string_view message) {
  for (const std::string_view saut : {"\xC2\x85", "\xE2\x80\xA8", "\xE2\x80\xA9"})
    if (message.find(saut) != std::string_view::npos) return false;
  return std::none_of(message.begin(), message.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

int chiffreHexa(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// %XX escapes decoded; a "%" without two hexadecimal digits stays as written, as does "+".
std::string decoder(std::string_view s) {
  std::string r;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const int fort = s[i] == '%' && i + 2 < s.size() ? chiffreHexa(s[i + 1]) : -1;
    const int faible = fort >= 0 ? chiffreHexa(s[i + 2]) : -1;
    if (faible >= 0) {
      r += static_cast<char>(fort * 16 + faible);
      i += 2;
    } else {
      r += s[i];
    }
  }
  return r;
}

Paires lireRequete(std::string_view requete) {
  Paires paires;
  while (!requete.empty()) {
    const std::size_t fin = std::min(requete.find('&'), requete.size());
    const std::string_view morceau = requete.substr(0, fin);
    requete.remove_prefix(std::min(fin + 1, requete.size()));
    if (morceau.empty()) continue;
    const std::size_t egal = morceau.find('=');
    paires.emplace_back(decoder(morceau.substr(0, egal)),
                        egal == std::string_view::npos ? std::string() : decoder(morceau.substr(egal + 1)));
  }
  return paires;
}

// The address's separator, the first one given if it is one character, as the page takes it.
std::string separateurDe(const Paires& paires, std::string_view requete) {
  std::string separateur;
  bool donne = false;
  for (const auto& [nom, valeur] : paires) {
    if (nom != NomSeparateur) continue;
    const std::string message = RefusSeparateur(valeur, donne);
    if (!surUneLigne(message)) faute("a message of more than one line", requete);
    if (message.empty()) separateur = valeur;
    donne = true;
  }
  return separateur;
}

// What the user sees of the window besides the panels, and the state the next action meets.
struct Commandes {
  std::vector<int> positions;
  std::vector<bool> coches;
  std::vector<std::string> textes;
  EtatCircuit circuit;
  OptionsAffichage options;
  double positionT;
  int animation;
  bool operator==(const Commandes&) const = default;
};

Commandes commandesDe(const TForm1& f) {
  return {{f.ScrollBar1.Position(), f.ScrollBar2.Position(), f.ScrollBar3.Position(), f.ScrollBar4.Position(),
           f.ScrollBar8.Position()},
          {f.CheckBoxCourant.Checked(), f.CheckBoxPuissance.Checked(), f.CheckBoxAuto.Checked()},
          {f.Edit1_U.Text(), f.Edit2_Dephasage.Text(), f.Edit3_I.Text(), f.Edit4_freq.Text(), f.Edit5_T.Text()},
          f.Circuit(),
          f.Options(),
          f.Etat.PositionT,
          f.Etat.AnimationActive};
}

bool memesPanneaux(const TForm1& a, const TForm1& b) {
  for (const auto& [p, q] : {std::pair{&a.PaintBox1, &b.PaintBox1}, std::pair{&a.PaintBox2, &b.PaintBox2},
                             std::pair{&a.PaintBox3, &b.PaintBox3}}) {
    const Raster &r = p->Boite.raster(), &s = q->Boite.raster();
    if (r.Width() != s.Width() || r.Height() != s.Height()) return false;
    const std::size_t n = static_cast<std::size_t>(r.Width()) * static_cast<std::size_t>(r.Height());
    if (!std::equal(r.data(), r.data() + n, s.data())) return false;
  }
  return true;
}

// Opens the address in `fenetre` as the page does; returns how many settings were accepted.
int ouvrir(FenetreSansAffichage& fenetre, const Paires& paires, std::string_view requete, bool toutAccepter) {
  fenetre.DemarrerCommeLaBoucle();
  TForm1& f = fenetre.Fenetre();
  TravailAdresse fait;
  int acceptes = 0;
  for (const auto& [nom, valeur] : paires) {
    const Commandes avant = commandesDe(f);
    const std::string message = AppliquerReglage(f, nom, valeur, fait);
    if (!surUneLigne(message)) faute("a message of more than one line", requete);
    if (!message.empty() && !message.starts_with("Réglage")) faute("a message that does not name the setting", requete);
    if (!message.empty() && !(commandesDe(f) == avant)) faute("a refused setting changed the window", requete);
    if (toutAccepter && !message.empty()) faute("the written address has a setting refused", requete);
    if (message.empty() && nom != NomSeparateur) ++acceptes;
  }
  if (fait.reglages > static_cast<int>(paires.size()) || fait.tics > TicsAdresseMax)
    faute("the address ran more ticks than it may", requete);
  return acceptes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  const std::string_view requete(reinterpret_cast<const char*>(donnees), taille);
  const Paires paires = lireRequete(requete);
  const std::string separateur = separateurDe(paires, requete);
  FenetreSansAffichage fenetre(separateur.empty() ? "." : separateur);
  if (ouvrir(fenetre, paires, requete, false) > ReglagesMax) faute("more settings applied than one address may ask", requete);

  const std::string ecrite = ReglageEnAdresse(fenetre.Fenetre(), separateur);
  const Paires relues = lireRequete(ecrite);
  FenetreSansAffichage copie(separateur.empty() ? "." : separateur);
  ouvrir(copie, relues, ecrite, true);
  if (!(commandesDe(copie.Fenetre()) == commandesDe(fenetre.Fenetre())) ||
      !memesPanneaux(copie.Fenetre(), fenetre.Fenetre()))
    faute("the written address opens another window", requete);
  if (ReglageEnAdresse(copie.Fenetre(), separateur) != ecrite) faute("the written address changes once written again", requete);
  return 0;
}
