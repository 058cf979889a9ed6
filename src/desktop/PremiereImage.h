#pragma once
// For start-up measurements: with DEPHASAGE_EXIT_AFTER_FIRST_FRAME=1 in the environment, the
// program prints "first-frame-epoch-ns <N>" (CLOCK_REALTIME nanoseconds) once the panels' first
// frame is on the screen, and quits with status 0. Without it nothing changes. With
// DEPHASAGE_STARTUP_STEPS=1 as well, it also prints "startup-epoch-ns <STEP> <N>" at each step of
// the start-up, so that the time can be split between them.

#include <functional>

#include <QList>
#include <QObject>

class FenetreDephasage;
class ZonePeinture;

// Watches a window for its panels' first frame: from the window system's first repaint of it,
// each paint box's widget shown then must have painted once. It belongs to the window it watches.
class PremiereImage : public QObject {
public:
  PremiereImage(FenetreDephasage& fenetre, std::function<void()> quandVue);

private:
  void RepeintDuSysteme();
  void ZonePeinte(ZonePeinture* zone);

  QList<ZonePeinture*> zones_;
  QList<ZonePeinture*> zonesAttendues_;  // not yet painted since the first system repaint
  std::function<void()> quandVue_;
  bool repeintFait_ = false;
  bool premiereImageVue_ = false;
};

bool PremiereImageDemandee();
void NoterEtapeDemarrage(const char* etape);
void QuitterApresPremiereImage(FenetreDephasage& fenetre);
