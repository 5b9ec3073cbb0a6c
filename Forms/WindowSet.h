#pragma once
// Start-up: the six windows, created in order and owned by the application until it ends.

#include "Cycles/Types.h"

class TChartForm;

namespace Forms {

// Creates Form1 .. Form6 in that order; only Form1 will be shown.
void CreateWindowSet();
// Destroys them, last created first, and clears the global references.
void DestroyWindowSet();

// The window that shows a point's chart: Form2 the left hand and Form3 the right, back of the
// fingers; Form4 and Form5 the same hands, palm side. The set must exist.
TChartForm& ChartWindow(const Cycles::ActivePoint& point);

// Everything the program does: the window set, the message loop until the main window closes,
// and the standard error box for anything that escapes. Returns 0.
int RunApplication();

}  // namespace Forms
