#include "PremiereImage.h"

#include <cstdio>
#include <ctime>

#include <QCoreApplication>
#include <QTimer>

#include "FenetreDephasage.h"

bool PremiereImageDemandee() { return qgetenv("DEPHASAGE_EXIT_AFTER_FIRST_FRAME") == "1"; }

void QuitterApresPremiereImage(FenetreDephasage& fenetre) {
  QObject::connect(&fenetre, &FenetreDephasage::PremiereImage, &fenetre, [] {
    // The backing store reaches the screen right after the paint events: look at the clock then.
    QTimer::singleShot(0, [] {
      timespec maintenant{};
      clock_gettime(CLOCK_REALTIME, &maintenant);
      const long long ns = static_cast<long long>(maintenant.tv_sec) * 1000000000LL + maintenant.tv_nsec;
      std::printf("first-frame-epoch-ns %lld\n", ns);
      std::fflush(stdout);
      QCoreApplication::exit(0);
    });
  });
}
