#pragma once
// For start-up measurements: with DEPHASAGE_EXIT_AFTER_FIRST_FRAME=1 in the environment, the
// program prints "first-frame-epoch-ns <N>" (CLOCK_REALTIME nanoseconds) once the panels' first
// frame is on the screen, and quits with status 0. Without it nothing changes.

class FenetreDephasage;

bool PremiereImageDemandee();
void QuitterApresPremiereImage(FenetreDephasage& fenetre);
