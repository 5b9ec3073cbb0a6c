#pragma once
// What zentavo-cli prints: one moment, a day's plan, and batch lines.

#include <string>
#include <string_view>

#include "Cycles/ActivePointSelection.h"
#include "Cycles/PointText.h"
#include "Views/MomentMethods.h"
#include "cli/MomentArguments.h"
#include "cli/PractitionerClock.h"

namespace ZentavoCli {

// The moment as entered, read on no clock: its pillars and the point, or the refusal of a moment
// outside the tables.
Views::MomentView DesignedMoment(const Moment& moment);

// A moment's answer, one per line: by the sun the solar moment on the clock, then the four pillar
// lines, where the point is and the chart's two labels, the clock's note, the next stretch within
// five minutes, and the classical methods where they were read.
std::string MomentText(const Views::MomentView& view, PractitionerClock& clock, const Views::MethodsShown* methods);

// The columns a text fills on a terminal: one for each character, two for a wide East Asian one.
std::size_t DisplayWidth(std::string_view text);
// A table's cell: the text, then spaces up to `width`.
std::string PadTo(std::string text, std::size_t width);
// The date column's width: "2026-12-16" and two spaces.
inline constexpr std::size_t DateWidth = 12;

// The columns of a day's plan, which a search's table shares: the heading, and one stretch: its
// time, the hour pair and meridian, and the point's code, hand and side for a man and a woman.
// The time column is at least `timeWidth` wide (14 characters, or more for a longer time).
std::string StretchTableHeading(std::size_t timeWidth = 0);
std::string StretchRow(std::string_view time, std::string_view hourTriple, const Cycles::ActivePoint& man,
                       const Cycles::ActivePoint& woman, std::size_t timeWidth = 0);

}  // namespace ZentavoCli
