#pragma once
// A moment as every front end shows it: one call makes all that is shown of it (the pillars and
// their lines, the open point with its labels, hand, view and description, the clock's reading and
// the solar moment with their lines, the note, the next stretch and the one after it), from the one
// calculation and the one wording; the classical methods are added by a call of their own
// (Views/MomentMethods.h), so that the page's first answer carries the moment without them. The
// command line prints it, the windows lay it out, the page is given it.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "Cycles/OpenStretches.h"

namespace Views {

// The point open at a moment for a patient, and what is said of it.
struct PointShown {
    Cycles::ActivePoint point;
    std::string code;           // "F1"
    std::string label;          // the chart's two labels
    std::string meridianLabel;
    std::string hand;           // "right hand"
    std::string viewName;       // "back of the fingers"
    std::string description;    // what the chart shows, for a screen reader
    std::string chartLine;      // "right hand, back of the fingers: F1 at 114,119, pointer from the right"
};

// One classical method's answer: its codes ("closed" for none), how they follow, its title, its
// points with their WHO names and roles, and its line under a moment ("na jia: ...").
struct MethodShown {
    struct Point {
        std::string code;
        std::string name;
        std::string role;
    };
    std::string key;  // "na jia"
    std::string codes;
    std::string how;
    std::string title;
    std::string line;
    std::vector<Point> points;
};

// The four methods of the double-hour a moment falls in, and the day and hour they read.
struct MethodsShown {
    std::string read;
    std::vector<MethodShown> answers;
};

// How a moment read on a clock is shown: the time followed, the patient (none yet: the point is a
// man's and the next stretch is said without its hand), the clock's names, and the zone on which
// the stretch after this one is found (none: not looked for).
struct MomentShown {
    Cycles::TimeSetting setting;
    std::optional<Cycles::Sex> sex;
    bool estimatedLongitude = false;
    std::string zone;        // the zone's name in the window's line, "Europe/Madrid"
    bool fixedClock = false;  // the command line's clock: a fixed offset, or a zone described
    std::string described;   // "Europe/Madrid (from TZ)"
    const Cycles::ClockZone* then = nullptr;
};

// The solar moment of a moment followed by the sun.
struct SolarShown {
    std::string moment;     // "2014-03-14 08:38:28"
    std::string mode;       // "true solar time"
    std::string longitude;  // "123.1 W"
    std::string line;       // the command line's "solar time ... (...; clock ... at UTC-07:00, ...)"
};

struct MomentView {
    std::optional<Cycles::Problem> problem;  // refused: nothing else is to be read
    Cycles::PillarSet pillars;
    std::array<std::string, 4> lines;  // the year, month, day and hour lines
    std::optional<PointShown> point;  // none only where the tables give the pillars no point
    // A moment read on a clock: the clock time answered, its reading, the moment the calculation
    // took (by the sun, the solar one) and from it the days to the next day the place lives.
    Cycles::CivilMoment clock;
    Cycles::ClockReading reading;
    Cycles::CivilMoment calculated;
    std::int32_t daysToNextDay = 1;
    std::string offset;                // "UTC+02:00"
    std::optional<SolarShown> solar;
    std::string momentLine;  // the window's line under the pillars: the moment, its note, the next point
    std::string note;        // a time the clock shows twice or skips; empty otherwise
    std::string next;        // the next stretch when it begins within five minutes; empty otherwise
    std::string then;        // the stretch after this one however far off, where looked for
    std::optional<MethodsShown> methods;
};

// The point open at the pillars for a patient, said; none where the pillars have no point.
std::optional<PointShown> PointOf(const Cycles::PillarSet& pillars, Cycles::Sex sex);

// The moment of pillars already computed (the designed answer, which reads no clock): the lines and
// the point, a man's when no patient is chosen.
MomentView MomentOf(const Cycles::PillarSet& pillars, std::optional<Cycles::Sex> sex);

// A moment read on a clock (Cycles::ReadMomentOnClock, ReadMomentAtInstant) at the clock time
// `clock`, or its refusal.
MomentView MomentOnClock(const Cycles::MomentOnClock& found, const Cycles::CivilMoment& clock, const MomentShown& shown);

}  // namespace Views
