// A long animation without a display: the 200 ms timer ticking with "Animation = f(t)" checked,
// the curve boxes toggled and the window repainted by the system now and then, the circuit R, L, C
// turned on in series, then in parallel, then off, its components and values and the pulsation
// changed while it is on (resonance and a short circuit included), the resident
// memory measured after the first 1,000 ticks and at the end. A classroom leaves the program
// animating for hours; nothing may pile up. A twin window that redraws from scratch gets the same
// events, and after every tick both must show the same pixels. Run by scripts/soak.sh, not by the
// test suite.
//
//   dephasage_soak [TICKS [LIMIT_KB]]     defaults: 1000000 ticks, 1024 kB
//
// Exit status: 0 when the memory grew by at most LIMIT_KB, the window stayed sound and showed
// what its twin showed, 1 when not, 2 for bad arguments.

#include <charconv>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

#include "FromScratchTwin.h"
#include "canvas/Colour.h"
#include "model/E12Series.h"
#include "window/FenetreSansAffichage.h"
#include "window/TForm1.h"

namespace {

long residentKo() {
  std::ifstream status("/proc/self/status");
  std::string ligne;
  while (std::getline(status, ligne))
    if (ligne.rfind("VmRSS:", 0) == 0) return std::stol(ligne.substr(6));
  return -1;
}

bool lireEntier(const char* texte, long& valeur) {
  const std::string_view mot(texte);
  const auto [fin, code] = std::from_chars(mot.data(), mot.data() + mot.size(), valeur);
  return code == std::errc{} && fin == mot.data() + mot.size() && valeur >= 0;
}

// The window's own bookkeeping after the run: what the handlers must never break.
bool fenetreSaine(const TForm1& f) {
  const EtatSignal& e = f.Etat;
  bool sain = f.ReentreesDetectees() == 0 && f.ProfondeurMaximale() <= 3;
  sain = sain && e.PositionT == f.ScrollBar4.Position() && e.AnimationActive == (f.CheckBoxAuto.Checked() ? 1 : 0);
  if (!sain)
    std::fprintf(
        stderr, "dephasage_soak: the window went wrong (re-entries %d, depth %d, cursor %d/%g, animation %d)\n",
        f.ReentreesDetectees(), f.ProfondeurMaximale(), f.ScrollBar4.Position(), e.PositionT, int(e.AnimationActive));
  return sain;
}

// The circuit's changes, in turn: each set of components (L and C alone among them, a short
// circuit at the series resonance), a value stepped along the E12 series, the pulsation swept
// through the resonance, and the option "Puissances", whose texts follow the circuit.
void gesteCircuit(TForm1& f, long tic) {
  const long n = tic / 700;
  EtatCircuit c = f.Circuit();
  switch (n % 4) {
    case 0: {
      static constexpr bool ensembles[][3] = {{1, 1, 1}, {1, 1, 0}, {0, 1, 1}, {1, 0, 1}, {0, 0, 1}, {0, 1, 0}};
      const auto& e = ensembles[(n / 4) % 6];
      c.AvecR = e[0], c.AvecL = e[1], c.AvecC = e[2];
      break;
    }
    case 1: {
      const Composant k = static_cast<Composant>((n / 4) % 4);  // R, L, C and the coil's r
      const PlageComposant& p = PlageDe(k);
      const double v = ValeurE12(p, static_cast<int>((n * 7) % PositionsE12(p)));
      c.Valeur(k) = v;
      break;
    }
    case 2:
      f.ScrollBar8.SetPosition(PlagePulsation.Min +
                               static_cast<int>((n * 37) % (PlagePulsation.Max - PlagePulsation.Min + 1)));
      return;
    case 3: f.ChangerOption(OptionAffichage::Puissances, !f.Options().Puissances); return;
  }
  f.ChangerCircuit(c);
}

// Now and then, what a student does while the animation runs.
void gesteOccasionnel(TForm1& f, long tic) {
  if (tic % 1000 == 500) f.CheckBoxCourant.Click();
  if (tic % 1500 == 0) f.CheckBoxPuissance.Click();
  if (tic % 5000 == 0) f.RepeintSysteme();
  if (tic % 20000 == 0) f.BtnTracer_Axes.Click();
  // Off for the first 3,000 ticks, then in series, in parallel and off again, 3,000 ticks each.
  if (tic % 3000 == 0) {
    EtatCircuit c = f.Circuit();
    static constexpr ModeCircuit suite[] = {ModeCircuit::Serie, ModeCircuit::Parallele, ModeCircuit::Eteint};
    c.ChangerMode(suite[(tic / 3000 - 1) % 3]);
    f.ChangerCircuit(c);
  }
  if (tic % 700 == 350 && f.Circuit().Actif) gesteCircuit(f, tic);
}

}  // namespace

int main(int argc, char** argv) {
  long tics = 1000000, limiteKo = 1024;
  if (argc > 3 || (argc > 1 && !lireEntier(argv[1], tics)) || (argc > 2 && !lireEntier(argv[2], limiteKo)) ||
      tics < 1000) {
    std::fprintf(stderr, "usage: dephasage_soak [TICKS [LIMIT_KB]]  (TICKS a whole number, at least 1000)\n");
    return 2;
  }

  FenetreSansAffichage sansAffichage, jumeauSansAffichage;
  TForm1& f = sansAffichage.Fenetre();
  TForm1& jumeau = jumeauSansAffichage.Fenetre();
  jumeau.ReutiliserCalques = false;
  for (FenetreSansAffichage* w : {&sansAffichage, &jumeauSansAffichage}) {
    w->DemarrerCommeLaBoucle();
    w->Fenetre().CheckBoxAuto.Click();
  }

  long apres1000 = 0;
  for (long tic = 1; tic <= tics; ++tic) {
    for (TForm1* w : {&f, &jumeau}) {
      gesteOccasionnel(*w, tic);
      w->Timer1.Tick();
    }
    if (const auto ecarts = EcartsAvecLeJumeau(f, jumeau); !ecarts.empty()) {
      std::fprintf(stderr, "dephasage_soak: after tick %ld the window differs from its twin redrawing from scratch:\n",
                   tic);
      for (const std::string& e : ecarts) std::fprintf(stderr, "  %s\n", e.c_str());
      return 1;
    }
    if (tic == 1000) apres1000 = residentKo();
    if (tic % 100000 == 0) {
      std::printf("  %ld ticks: VmRSS %ld kB\n", tic, residentKo());
      std::fflush(stdout);  // a run takes minutes: show how it goes
    }
  }
  const long fin = residentKo();
  const long croissance = fin - apres1000;
  std::printf(
      "dephasage_soak: %ld ticks, %d full redraws; VmRSS %ld kB after 1000 ticks, %ld kB at the end, "
      "growth %ld kB (limit %ld kB)\n",
      tics, f.RedessinsComplets(), apres1000, fin, croissance, limiteKo);
  if (!fenetreSaine(f)) return 1;
  if (apres1000 < 0 || fin < 0) {
    std::fprintf(stderr, "dephasage_soak: cannot read VmRSS from /proc/self/status\n");
    return 1;
  }
  if (croissance > limiteKo) {
    std::fprintf(stderr, "dephasage_soak: resident memory grew by %ld kB\n", croissance);
    return 1;
  }
  return 0;
}
