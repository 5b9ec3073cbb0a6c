#pragma once
// The day as a wheel on a phone: the full picture's parts, named and cut as there, set again on a
// dial a phone's screen can read (see Wheel::Layout::Phone).

#include "Wheel/DayWheel.h"

namespace Wheel {

// A text whose middle stands `radius` out at `angle`, turned by `turn` degrees, as the full dial
// sets the texts of its rings.
Shape TextAt(std::string text, double size, bool bold, Ink ground, double radius, double angle, double turn);

// The phone's picture of the day `request` asks for, from its full picture `full`.
Picture PhoneWheel(const DayRequest& request, Picture full);

}  // namespace Wheel
