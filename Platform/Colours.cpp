#include "Colours.h"

namespace Platform {

QColor ToQColor(TColor colour) {
    const auto bits = static_cast<std::uint32_t>(colour);
    if ((bits & 0xFF000000u) == 0xFF000000u) {
        // The classic values of the system colours the windows use.
        switch (bits & 0xFFu) {
            case 15: return QColor(240, 240, 240);  // button face
            case 24: return QColor(255, 255, 225);  // tooltip background
            default: return QColor(Qt::black);
        }
    }
    return QColor(static_cast<int>(bits & 0xFF), static_cast<int>((bits >> 8) & 0xFF), static_cast<int>((bits >> 16) & 0xFF));
}

}  // namespace Platform
