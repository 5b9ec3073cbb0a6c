#pragma once
// Start-up: the six windows, created in order and owned by the application until it ends.

#include "Cycles/Types.h"

class TChartForm;

namespace Forms {

// Creates Form1 .. Form6 in that order; only Form1 will be shown.
void CreateWindowSet();
// Destroys them, last created first, and clears the global references.
void DestroyWindowSet();

// The chart window of the set that shows a point's chart (Form2 .. Form5); the set must exist.
TChartForm& ChartWindow(Cycles::ChartWindow window);

// Everything the program does: the window set, the message loop until the main window closes,
// and the standard error box for anything that escapes. Returns 0.
int RunApplication();

}  // namespace Forms
