#pragma once
// The day as a wheel: the clock's twenty-four hours round a dial, midnight at the top, and on it
// the day's double-hours with the meridian at its peak, the open point of each stretch, one
// classical method's points, and a hand at the moment shown. The picture is computed once here,
// as shapes in the dial's own units (the centre at 0,0, y downwards), and every front end shows
// these same shapes: written as SVG (Formats/Svg.h) or painted from them, never laid out again.
//
// Angles are degrees clockwise from the top; a clock minute of the day stands at a quarter of a
// degree per minute. The outer rings hold the date's own clock times, each minute once; the second
// pass of an hour the clock repeats, and the clock times of the day before or after that a day by
// the sun reaches into, go on an inner ring of their own, marked, never drawn over the date's own.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Classical/Methods.h"
#include "Cycles/OpenStretches.h"
#include "Wheel/Words.h"

namespace Wheel {

// What a shape is painted with, by its part in the picture; a Palette gives each its colour.
enum class Ink : std::uint8_t {
    Paper,     // the picture's ground
    Text,      // every text and the rim
    Rule,      // lines between the stretches
    HourEven,  // the double-hours' ring, alternating
    HourOdd,
    Point,     // the open point's ring
    Now,       // the stretch under the hand, in every ring
    Method,    // the classical method's ring
    Again,     // the inner ring of a clock time shown a second time
    Hand,      // the hand and its hub
    Mark,      // the rim where the clock skips or repeats
};
inline constexpr std::size_t InkCount = 11;

// Colours as "#rrggbb", by Ink.
using Palette = std::array<std::string_view, InkCount>;
// Black on white, for paper and light screens; and light on dark. Every text keeps a contrast of at
// least 4.5:1 against the ring it stands on in both.
const Palette& LightPalette();
const Palette& DarkPalette();
// WCAG 2's contrast ratio of two "#rrggbb" colours (1 to 21).
double ContrastRatio(std::string_view colour, std::string_view other);

// Which of the dial's rings a sector stands on.
enum class Ring : std::uint8_t {
    None,    // not a sector
    Hour,    // the double-hours and the meridian at its peak
    Point,   // the open point
    Method,  // the classical method's points
    Again,   // the inner ring: another date's clock time, or one the dial already shows
    Mark,    // the rim, where the clock skips or repeats
};

struct Shape {
    enum class Kind : std::uint8_t { Sector, Line, Circle, Text };
    Kind kind = Kind::Sector;
    Ink fill = Ink::Paper;
    Ink stroke = Ink::Rule;
    double strokeWidth = 0;  // none when 0
    // Sector: the ring between `inner` and `outer` from angle `from` to `to` (to > from; a whole
    // turn at most). Circle: centre (x1, y1), radius `outer`. Line: (x1, y1) to (x2, y2).
    double inner = 0, outer = 0, from = 0, to = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // Text: its baseline's middle at (x1, y1), turned by `turn` degrees about it; `size` in the
    // dial's units; drawn in `fill`, and read against `ground`.
    std::string text;
    double size = 0;
    bool bold = false;
    double turn = 0;
    Ink ground = Ink::Paper;
    // What a sector stands for: its ring, the dial's clock minutes it spans (from the date's
    // midnight: 60 to 180), and its lap (1, or 2 for the inner ring); and the same for a reader of
    // the picture, as text: "minutes" ("60 180"), "lap" ("1").
    Ring ring = Ring::None;
    std::int64_t dialFirst = 0, dialEnd = 0;
    int lap = 0;
    std::vector<std::pair<std::string, std::string>> data;
};

// A part of the picture a screen reader names as one: a stretch of the plan, the rim, the hand.
struct Group {
    std::string role;         // "stretch", "rim", "hand", "centre"
    std::string name;         // what a screen reader says
    std::string description;  // said after it, where there is more
    std::vector<std::pair<std::string, std::string>> data;
    // What it stands for, as numbers: a stretch's row of the plan; the hand's minute on the dial.
    std::size_t row = 0;
    std::int64_t dialMinute = 0;
    std::vector<Shape> shapes;
    // A stretch the reader presses to open its row of the plan (the phone's wheel): a button
    // reached by the keyboard, rather than a picture only named.
    bool action = false;
};

struct Picture {
    double radius = 0;  // the picture spans -radius..radius each way: PictureRadius, or more for asides
    std::string name;   // the picture named by the plan's heading (Words::Picture)
    std::vector<Group> groups;
};

// How the wheel is laid out. Full: every text of every ring, for a screen of some size and for
// paper. Phone: a dial a phone's screen can read, the hours, each stretch's double-hour and open
// point, a hand from the centre to the rim, and each stretch a button to its row of the plan.
enum class Layout : std::uint8_t { Full, Phone };

// One day's wheel. `day` is the plan of that calculation day (Cycles::DayOfStretches), `zone` the
// clock it is read by, known from two days before the day to two days after; `heading` the plan's
// heading as the front end gives it.
struct DayRequest {
    Cycles::CivilDate date;
    const Cycles::StretchSearch* day = nullptr;
    const Cycles::ClockZone* zone = nullptr;
    std::string heading;
    Classical::Method method = Classical::Method::NaJia;
    Classical::NaJiaSupplement supplement = Classical::NaJiaSupplement::None;
    std::optional<Cycles::Sex> sex;     // the hand and side with each point where known
    std::optional<std::int64_t> hand;   // a UTC minute: the hand, where the day's stretches hold it
    Layout layout = Layout::Full;
    // What the wheel says (Wording::WheelWording()): required.
    const Words* words = nullptr;
};
Picture DrawDay(const DayRequest& request);

// The dial's layout, for the front ends that place something beside it: the picture's half width
// where every text stands in its arc. A text said outside the rings, with a leader line from an
// arc too narrow for it, widens the picture to hold it.
inline constexpr double PictureRadius = 330;

// Where a radius at an angle (degrees clockwise from the top) ends, from the centre, y downwards:
// the one place the dial's angles become coordinates, for the picture and for those who draw it.
struct DialPoint {
    double x, y;
};
DialPoint PointAt(double radius, double angle);

// Text widths as the picture estimates them (Liberation Sans / Arial advances), in the dial's units.
double TextWidth(std::string_view text, double size, bool bold);

}  // namespace Wheel
