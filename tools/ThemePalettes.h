#pragma once
// The desktop themes Zentavo is checked and shown in, as palettes of Qt's Fusion style, which
// follows a palette in full: the tests measure every text's contrast in them, and
// take-screenshots shows the windows in them.

#include <QPalette>

namespace Themes {

QPalette Light();         // Fusion's own light palette
QPalette Dark();          // the colours of qt6ct's "darker" scheme
QPalette HighContrast();  // the system colours of Windows' "High Contrast Black"

}  // namespace Themes
