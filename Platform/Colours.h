#pragma once
// Colours as the designs give them: a 32-bit value with blue in bits 16-23, green in 8-15 and
// red in 0-7, or a named system colour, which the desktop's current palette decides.

#include <QColor>
#include <QPalette>

#include <cstdint>

namespace Platform {

using TColor = std::int32_t;

// System colours carry the top byte 0xFF and the system colour's number in the low byte.
inline constexpr TColor SystemColour(int index) { return static_cast<TColor>(0xFF000000u | static_cast<std::uint32_t>(index)); }

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clOlive = 0x008080;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clAqua = 0xFFFF00;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clWindow = SystemColour(5);
inline constexpr TColor clWindowText = SystemColour(8);
inline constexpr TColor clBtnFace = SystemColour(15);
inline constexpr TColor clBtnText = SystemColour(18);
inline constexpr TColor clInfoText = SystemColour(23);
inline constexpr TColor clInfoBk = SystemColour(24);

// A background and the colour of the text drawn on it. A system colour is a role of the
// palette, and its text that role's partner (clInfoBk: the tool-tip base, with tool-tip text),
// so the two stay readable together on a dark or high-contrast desktop as on a light one. A
// fixed value was designed with black text on it, and keeps it whatever the desktop.
struct ColourPair {
    QColor background;
    QColor text;
};
ColourPair ResolveColour(TColor colour, const QPalette& palette);

// A colour on its own, for drawing: a system colour from the application's palette.
QColor ToQColor(TColor colour);

}  // namespace Platform
