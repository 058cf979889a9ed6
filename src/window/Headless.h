#pragma once
// The window without a desktop, as the snapshot tool, the benchmarks and the long-run tests drive
// it.

#include <string_view>

#include "window/TForm1.h"

// No desktop to ask: the about box is not shown and no browser is started.
class PlateformeMuette : public TPlateforme {
public:
  void MessageBox(std::string_view, std::string_view, int) override {}
  void OuvrirAdresse(std::string_view) override {}
};

// Start-up in the order the event loop delivers it: the creation handler, the show event and the
// first paint event (each a repaint by the system), then the first tick, which performs the
// deferred redraw.
inline void DemarrerCommeLaBoucle(TForm1& f) {
  f.FormCreate();
  f.RepeintSysteme();  // the show event
  f.RepeintSysteme();  // the first paint event
  f.Timer1.Tick();
}
