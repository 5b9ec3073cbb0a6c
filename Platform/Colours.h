#pragma once
// Colours as the designs give them: a 32-bit value with blue in bits 16-23, green in 8-15 and
// red in 0-7, or a named system colour.

#include <QColor>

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
inline constexpr TColor clBtnFace = SystemColour(15);
inline constexpr TColor clInfoBk = SystemColour(24);

QColor ToQColor(TColor colour);

}  // namespace Platform

class QWidget;

namespace Platform {

// The colour of a control: the writing area of a text field or text box, the background of
// anything else (a window, a panel, a static text).
void SetControlColour(QWidget& control, TColor colour);
TColor ControlColour(const QWidget& control);

}  // namespace Platform
