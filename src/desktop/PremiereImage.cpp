/*
 * Finds the moment when a window's visible paint zones have all painted, and prints clock readings
 * for start-up timing. RepeintDuSysteme fills zonesAttendues_, the ApresPeinture hooks empty it,
 * and quandVue_ is called once, on the paint that leaves it empty.
 */
#include "PremiereImage.h"

#include <cstdio>
#include <ctime>

#include <QCoreApplication>
#include <QTimer>

#include "FenetreDephasage.h"
#include "ZonePeinture.h"

PremiereImage::PremiereImage(FenetreDephasage& fenetre, std::function<void()> quandVue)
    : QObject(&fenetre), zones_(fenetre.findChildren<ZonePeinture*>()), quandVue_(std::move(quandVue)) {
  for (ZonePeinture* zone : zones_) zone->ApresPeinture = [this, zone] { ZonePeinte(zone); };
  connect(&fenetre, &FenetreDephasage::RepeintDuSysteme, this, [this] { RepeintDuSysteme(); });
}

// Only the zones shown then: a drawing area of a side panel that is closed paints nothing.
void PremiereImage::RepeintDuSysteme() {
  if (repeintFait_) return;
  repeintFait_ = true;
  for (ZonePeinture* zone : zones_)
    if (zone->isVisible()) zonesAttendues_.append(zone);
}

void PremiereImage::ZonePeinte(ZonePeinture* zone) {
  // Paints before the system's repaint do not count, and later ones must not call quandVue_ again.
  if (!repeintFait_ || premiereImageVue_) return;
  zonesAttendues_.removeAll(zone);
  if (!zonesAttendues_.empty()) return;
  premiereImageVue_ = true;
  quandVue_();
}

namespace {

long long epocheNs() {
  timespec maintenant{};
  clock_gettime(CLOCK_REALTIME, &maintenant);
  return static_cast<long long>(maintenant.tv_sec) * 1000000000LL + maintenant.tv_nsec;
}

}  // namespace

bool PremiereImageDemandee() { return qgetenv("DEPHASAGE_EXIT_AFTER_FIRST_FRAME") == "1"; }

void NoterEtapeDemarrage(const char* etape) {
  // Static, so the environment is read at the first call only.
  static const bool demandee = PremiereImageDemandee() && qgetenv("DEPHASAGE_STARTUP_STEPS") == "1";
  if (demandee) std::printf("startup-epoch-ns %s %lld\n", etape, epocheNs());
}

void QuitterApresPremiereImage(FenetreDephasage& fenetre) {
  // No delete is needed: the window is the QObject parent and destroys it.
  new PremiereImage(fenetre, [] {
    // The backing store reaches the screen right after the paint events: look at the clock then.
    QTimer::singleShot(0, [] {
      std::printf("first-frame-epoch-ns %lld\n", epocheNs());
      // Written out at once, since stdout is block-buffered when it goes to a pipe.
      std::fflush(stdout);
      QCoreApplication::exit(0);
    });
  });
}
