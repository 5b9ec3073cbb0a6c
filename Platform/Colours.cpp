/*
 * Turns a design's colour value into a background and a matching text colour. Top byte 0xFF means
 * a lookup in SystemColours, answered from the given palette; other values are unpacked as fixed
 * colours with black text.
 */
#include "Platform/Colours.h"

#include <QGuiApplication>

namespace Platform {
namespace {

struct SystemRoles {
    int index;
    QPalette::ColorRole background;
    QPalette::ColorRole text;
};

// The system colours the windows name, with the palette roles the desktop gives them.
constexpr SystemRoles SystemColours[] = {
    {5, QPalette::Base, QPalette::Text},                 // clWindow: the writing area
    {8, QPalette::WindowText, QPalette::Window},         // clWindowText
    {15, QPalette::Window, QPalette::WindowText},        // clBtnFace: a dialog's face
    {18, QPalette::ButtonText, QPalette::Button},        // clBtnText
    {23, QPalette::ToolTipText, QPalette::ToolTipBase},  // clInfoText
    {24, QPalette::ToolTipBase, QPalette::ToolTipText},  // clInfoBk
};

}  // namespace

ColourPair ResolveColour(TColor colour, const QPalette& palette) {
    const auto bits = static_cast<std::uint32_t>(colour);
    if ((bits & 0xFF000000u) == 0xFF000000u) {
        // clInfoBk is 0xFF000018: its low byte, 24, finds the tool-tip pair.
        for (const auto& system : SystemColours)
            if (static_cast<std::uint32_t>(system.index) == (bits & 0xFFu))
                return {palette.color(QPalette::Active, system.background), palette.color(QPalette::Active, system.text)};
        // A system number missing from the table falls back to the window's colours.
        return {palette.color(QPalette::Active, QPalette::Window), palette.color(QPalette::Active, QPalette::WindowText)};
    }
    // Red is the lowest byte: clOlive, 0x008080, gives red 128, green 128, blue 0.
    const QColor value(static_cast<int>(bits & 0xFF), static_cast<int>((bits >> 8) & 0xFF), static_cast<int>((bits >> 16) & 0xFF));
    return {value, QColor(Qt::black)};
}

QColor ToQColor(TColor colour) { return ResolveColour(colour, QGuiApplication::palette()).background; }

}  // namespace Platform
