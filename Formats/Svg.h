#pragma once
// The wheel as an SVG document: the picture's shapes in its palette's colours, each stretch a group
// a screen reader names (its title, its description), and what each stands for in data- attributes,
// so that a program can read the wheel back. Paths, lines, circles and text only: the plainest
// renderer draws it.

#include <string>

#include "Wheel/DayWheel.h"

namespace Formats {

std::string WriteSvg(const Wheel::Picture& picture, const Wheel::Palette& palette);

}  // namespace Formats
