#pragma once
// One action of the command line (or of the page's address) carried out as a student's action on
// its control: a slider's position, a check box's state, a button's click, timer ticks. Through the
// control, so the handlers run and nest as in the window, and a control already at the value runs
// nothing.

#include "actions/Action.h"
#include "window/TForm1.h"

void AppliquerAction(TForm1& fenetre, const Action& action);
