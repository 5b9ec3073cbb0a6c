#pragma once
// A moment as every front end shows it: one call makes it (the refusal, or the pillars, the point
// open for the patient, the clock's reading, the moment the calculation took, the next stretch and
// the one after it), and the view says each of its texts from those facts by the one wording: the
// pillar lines, the point's labels, hand, view, description and place on its chart, the solar
// moment and the command line's line of it, the window's line, the note, the next stretch and the
// one after it. The texts are said when a front end asks for them, so that what shows a moment
// carries only the words it shows (the page's first answer, which must stay small, says no line of
// the command line's). The classical methods are shown by a call of their own
// (Views/MomentMethods.h), which the first answer leaves out. The command line prints the view,
// the windows lay it out, the page is given it; no front end composes any of it again.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Cycles/OpenStretches.h"
#include "Cycles/PointText.h"
#include "Wording/Clock.h"
#include "Wording/PillarText.h"
#include "Wording/Place.h"
#include "Wording/Plans.h"
#include "Wording/Points.h"
#include "Wording/Problems.h"
#include "Wording/Reports.h"

namespace Views {

// The point open at a moment for a patient, and what is said of it.
struct PointShown {
    Cycles::ActivePoint point;

    std::string_view Code() const { return Cycles::TrimmedCode(point); }  // "F1"
    std::string Label() const { return Wording::PointLabel(point); }      // the chart's two labels
    std::string MeridianLabel() const { return Wording::MeridianLabel(point); }
    std::string Hand() const { return Wording::HandName(point); }      // "right hand"
    std::string ViewName() const { return Wording::ViewName(point); }  // "back of the fingers"
    std::string Description() const { return Wording::DescribeChart(point); }  // for a screen reader
    // "right hand, back of the fingers: F1 at 114,119, pointer from the right"
    std::string ChartLine() const { return Wording::ChartLine(point); }
};

// How a moment read on a clock is shown: the time followed (and whether its longitude is the zone's
// estimate), and the patient (none yet: the point is a man's and the next stretch is said without
// its hand).
struct MomentShown {
    Cycles::TimeSetting setting;
    std::optional<Cycles::Sex> sex;
    bool estimatedLongitude = false;
};

struct MomentView {
    std::optional<Cycles::Problem> problem;  // refused: nothing else is to be read
    bool clockRefused = false;               // refused as a time the clock never shows, not as a moment
    Cycles::PillarSet pillars;
    std::optional<PointShown> point;  // none only where the tables give the pillars no point
    MomentShown shown;
    // The clock time answered, and its reading: the clock's offset, the moment the calculation took
    // (by the sun, the solar one), the days from it to the next day the place lives, the next
    // stretch when it begins within five minutes. A moment that reads no clock is its own.
    Cycles::CivilMoment clock;
    Cycles::MomentOnClock read;
    std::optional<Cycles::OpenStretch> coming;  // the stretch after this one however far off, where looked for

    const Cycles::CivilMoment& Calculated() const { return read.moment; }
    bool BySun() const { return shown.setting.mode != Cycles::TimeMode::Clock; }

    std::array<std::string, 4> Lines() const { return Wording::ComposePillarLines(pillars); }  // year, month, day, hour
    Cycles::ShortText<9> Offset() const { return Wording::UtcOffsetText(read.reading.offsetMinutes); }  // "UTC+02:00"
    Cycles::ShortText<19> SolarMoment() const { return Cycles::SecondText(read.moment); }  // "2014-03-14 08:38:28"
    std::string ModeName() const { return Wording::ModeName(shown.setting.mode); }           // "true solar time"
    std::string Longitude() const { return Wording::LongitudeText(shown.setting.longitude); }  // "123.1 W"
    // The command line's "solar time ... (...; clock ... at UTC-07:00, Europe/Madrid (from TZ))", on
    // a clock at a fixed offset or of the zone `described`.
    std::string SolarLine(bool fixedClock, std::string_view described) const {
        return Wording::SolarMomentLine(read.moment, shown.setting, clock, read.reading.offsetMinutes,
                                        Wording::ClockNamedAfterOffset(fixedClock, described));
    }
    // The window's line under the pillars: the moment on the clock of `zone` ("Europe/Madrid"), its
    // note, the next point without its hand.
    std::string MomentLine(std::string_view zone) const {
        return Wording::MomentLine(clock, read, shown.setting, shown.estimatedLongitude, zone);
    }
    // A time the clock shows twice or skips; empty otherwise.
    std::string Note() const { return Wording::ReadingNote(read.reading); }
    // The next stretch when it begins within five minutes, and the stretch after this one; empty without.
    std::string Next() const { return read.next ? Wording::NextStretchText(*read.next, read.reading.utcMinute, shown.sex) : std::string(); }
    std::string Then() const { return coming ? Wording::ComingStretchText(*coming, shown.sex) : std::string(); }
};

// The point open at the pillars for a patient; none where the pillars have no point.
std::optional<PointShown> PointOf(const Cycles::PillarSet& pillars, Cycles::Sex sex);

// The moment of pillars already computed (the designed answer, which reads no clock), taken at
// `moment`: the point a man's when no patient is chosen.
MomentView MomentOf(const Cycles::PillarSet& pillars, const Cycles::CivilMoment& moment, std::optional<Cycles::Sex> sex);

// A moment read on a clock (Cycles::ReadMomentOnClock, ReadMomentAtInstant) at the clock time
// `clock`, or its refusal; where a zone is given, the stretch after this one is found on it.
MomentView MomentOnClock(Cycles::MomentOnClock&& found, const Cycles::CivilMoment& clock, const MomentShown& shown,
                         const Cycles::ClockZone* comingOn = nullptr);

}  // namespace Views
