#pragma once
// The window's timer. It shows nothing and has no place in the layout: the front-end that runs the
// window calls Tick every Interval milliseconds (the desktop from its event loop, the page from
// the browser's clock, a headless window when told), and Tick runs OnTimer while Enabled.

#include "controls/TNotifyEvent.h"

class TTimer {
public:
  int Interval = 1000;
  bool Enabled = true;
  TNotifyEvent OnTimer;
  void Tick() {
    const TNotifyEvent& gestionnaire = OnTimer;  // the handler the window bound to the event
    if (Enabled && gestionnaire) gestionnaire();
  }
};
