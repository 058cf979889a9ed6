#pragma once
// One action of the command line (or of the page's address) carried out as a student's action on
// its control: a slider's position, a check box's state, a button's click, timer ticks. Through the
// control, so the handlers run and nest as in the window, and a control already at the value runs
// nothing.

#include "actions/Action.h"
#include "window/TForm1.h"

void AppliquerAction(TForm1& fenetre, const Action& action);

// The window's slider an action names.
TScrollBar& GlissiereDe(TForm1& fenetre, Glissiere glissiere);
const TScrollBar& GlissiereDe(const TForm1& fenetre, Glissiere glissiere);

// How many of `nombre` ticks must run to leave the window exactly as all of them would: the
// controls, the state and the panels' pixels. The animated cursor comes back to its place every
// PeriodeAnimation ticks, and a tick without the animation or a pending redraw changes nothing,
// so a long run is cut by whole periods once the cursor is on its cycle. Only the instrumentation
// (the handler trace, the redraw count) would tell; with a trace observer attached nothing is cut.
inline constexpr int PeriodeAnimation = 160;  // 480 / 3 steps from 0 back to 0
int TicsUtiles(const TForm1& fenetre, int nombre);
