// Not a benchmark and not run by CI: checks that CalculerTables, with its quick double sine, gives
// the tables that the extended sine gives, for every state the sliders can reach (or one in
// `pas` of each slider's positions). Each state has PhaseV = PhaseI, so one call checks the
// voltage table, the current table and the power table of that state.
//
//   dephasage_check_tables [pas] [threads]      (pas 1, the default, is every state: 63.5 million)
//
// Exit status 0 when every table matches, 1 when one does not, 2 on bad arguments.

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

#include "model/EtatSignal.h"
#include "model/Extended.h"
#include "model/SampleTables.h"

namespace {

// The tables as the formulas give them, with the extended sine and no shortcut: every step an
// extended operation (EnEtendu rounds it to x87's 64-bit significand where long double is wider).
// lrintl rounds in the current mode, nearest with halves to even, like ArrondiEntier, and is much
// quicker.
struct Reference {
  Etendu sinus[512];

  Reference(double pulsation, double phase) {
    const Etendu vitesse = EnEtendu(EnEtendu(static_cast<Etendu>(pulsation) / 314) * EnEtendu(DeuxPi));
    const Etendu dephasage = EnEtendu(EnEtendu(static_cast<Etendu>(phase) - 1) / 100);
    for (int k = 1; k <= 512; ++k) {
      const Etendu theta = EnEtendu(EnEtendu(EnEtendu(vitesse * k) / 480) + dephasage);
      sinus[k - 1] = EnEtendu(std::sin(theta));
    }
  }
  static std::int32_t ligne(Etendu s, Etendu hauteur) {
    return static_cast<std::int32_t>(std::lrint(EnEtendu(EnEtendu(s * hauteur) + 250)));
  }
  static std::int32_t puissance(std::int32_t n) {
    return static_cast<std::int32_t>(std::lrint(EnEtendu(250 - EnEtendu(static_cast<Etendu>(n) / 100))));
  }
};

struct Bilan {
  std::atomic<std::uint64_t> etats{0}, ecarts{0};
  std::atomic<long> prochainePulsation{0};
  std::mutex sortie;
  // Reference rows exactly on a half, which the extended sine must decide, and the distance to a
  // half of the nearest of the others: the margin the quick row had.
  std::uint64_t demis = 0;
  double plusPresDunDemi = 1;
};

void signaler(Bilan& bilan, const char* table, const EtatSignal& e, int k, int obtenu, int attendu) {
  if (bilan.ecarts.fetch_add(1) >= 10) return;
  const std::lock_guard<std::mutex> verrou(bilan.sortie);
  std::printf("MISMATCH %s[%d]: %d, expected %d (Amplitude %d, Phase %g, Pulsation %g)\n", table, k, obtenu, attendu,
              e.Amplitude, e.PhaseV, e.Pulsation);
}

void verifierPulsation(Bilan& bilan, double pulsation, int pas) {
  double plusPres = 1;
  std::uint64_t demis = 0;
  for (int phase = PlagePhase.Min; phase <= PlagePhase.Max; phase += pas) {
    const Reference ref(pulsation, phase);
    for (int amplitude = PlageAmplitude.Min; amplitude <= PlageAmplitude.Max; amplitude += pas) {
      EtatSignal e;
      e.Amplitude = amplitude;
      e.PhaseV = e.PhaseI = phase;
      e.Pulsation = pulsation;
      CalculerTables(e);
      const Etendu hauteurV = amplitude, hauteurI = EnEtendu(hauteurV / 3);
      for (int k = 1; k <= 512; ++k) {
        const Etendu s = ref.sinus[k - 1];
        const std::int32_t v = Reference::ligne(s, hauteurV), i = Reference::ligne(s, hauteurI);
        const std::int32_t n = (v - 250) * (i - 250);
        const std::int32_t p = Reference::puissance(n);
        if (e.TableV[k] != v) signaler(bilan, "TableV", e, k, e.TableV[k], v);
        if (e.TableI[k] != i) signaler(bilan, "TableI", e, k, e.TableI[k], i);
        if (e.TableP[k] != p) signaler(bilan, "TableP", e, k, e.TableP[k], p);
        for (const Etendu h : {hauteurV, hauteurI}) {
          const Etendu y = EnEtendu(EnEtendu(s * h) + 250);
          const Etendu ecart = std::fabs(y - std::floor(y) - 0.5L);
          if (ecart == 0)
            ++demis;
          else
            plusPres = std::min(plusPres, static_cast<double>(ecart));
        }
      }
      bilan.etats.fetch_add(1, std::memory_order_relaxed);
    }
  }
  const std::lock_guard<std::mutex> verrou(bilan.sortie);
  bilan.plusPresDunDemi = std::min(bilan.plusPresDunDemi, plusPres);
  bilan.demis += demis;
}

bool lireEntier(const char* texte, int& valeur) {
  const std::string_view t(texte);
  const auto [fin, erreur] = std::from_chars(t.data(), t.data() + t.size(), valeur);
  return erreur == std::errc() && fin == t.data() + t.size() && valeur >= 1;
}

}  // namespace

int main(int argc, char** argv) {
  int pas = 1;
  int fils = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  if (argc > 3 || (argc > 1 && !lireEntier(argv[1], pas)) || (argc > 2 && !lireEntier(argv[2], fils))) {
    std::fprintf(stderr, "usage: %s [pas >= 1] [threads >= 1]\n", argv[0]);
    return 2;
  }

  Bilan bilan;
  std::vector<std::thread> travailleurs;
  for (int t = 0; t < fils; ++t)
    travailleurs.emplace_back([&] {
      for (long w = bilan.prochainePulsation.fetch_add(1);; w = bilan.prochainePulsation.fetch_add(1)) {
        const long pulsation = PlagePulsation.Min + w * pas;
        if (pulsation > PlagePulsation.Max) return;
        verifierPulsation(bilan, static_cast<double>(pulsation), pas);
      }
    });
  for (auto& t : travailleurs) t.join();

  std::printf("states checked: %llu, samples: %llu, mismatches: %llu\n",
              static_cast<unsigned long long>(bilan.etats.load()),
              static_cast<unsigned long long>(bilan.etats.load() * 512 * 3),
              static_cast<unsigned long long>(bilan.ecarts.load()));
  std::printf("rows exactly on a half pixel: %llu; the closest of the others: %.3g pixel from one\n",
              static_cast<unsigned long long>(bilan.demis), bilan.plusPresDunDemi);
  return bilan.ecarts.load() == 0 ? 0 : 1;
}
