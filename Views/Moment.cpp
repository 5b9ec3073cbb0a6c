#include "Views/Moment.h"

#include "Cycles/ActivePointSelection.h"
#include "Cycles/PointText.h"
#include "Wording/Clock.h"
#include "Wording/PillarText.h"
#include "Wording/Place.h"
#include "Wording/Plans.h"
#include "Wording/Points.h"
#include "Wording/Problems.h"
#include "Wording/Reports.h"

namespace Views {
namespace {

SolarShown SolarOf(const MomentView& view, const MomentShown& shown) {
    const auto& setting = shown.setting;
    return {std::string(Cycles::SecondText(view.calculated).View()), Wording::ModeName(setting.mode),
            Wording::LongitudeText(setting.longitude),
            Wording::SolarMomentLine(view.calculated, setting, view.clock, view.reading.offsetMinutes,
                                     Wording::ClockNamedAfterOffset(shown.fixedClock, shown.described))};
}

// What the clock's reading adds: its offset, the solar moment, its note, the next stretch within
// five minutes, the window's line, and the stretch after this one where a zone is given for it.
void ReadOnClock(MomentView& view, const Cycles::MomentOnClock& found, const MomentShown& shown) {
    view.reading = found.reading;
    view.calculated = found.moment;
    view.daysToNextDay = found.daysToNextDay;
    view.offset = std::string(Wording::UtcOffsetText(found.reading.offsetMinutes).View());
    if (shown.setting.mode != Cycles::TimeMode::Clock) view.solar = SolarOf(view, shown);
    view.note = Wording::ReadingNote(found.reading);
    if (found.next) view.next = Wording::NextStretchText(*found.next, found.reading.utcMinute, shown.sex);
    view.momentLine = Wording::MomentLine(view.clock, found, shown.setting, shown.estimatedLongitude, shown.zone);
    if (!shown.then) return;
    if (const auto coming = Cycles::StretchAfter(found.reading.utcMinute, shown.setting, *shown.then))
        view.then = Wording::ComingStretchText(*coming, shown.sex);
}

}  // namespace

std::optional<PointShown> PointOf(const Cycles::PillarSet& pillars, Cycles::Sex sex) {
    const auto point = Cycles::SelectActivePoint(pillars, sex);
    if (!point) return std::nullopt;
    return PointShown{*point,
                      std::string(Cycles::TrimmedCode(*point)),
                      Wording::PointLabel(*point),
                      Wording::MeridianLabel(*point),
                      Wording::HandName(*point),
                      Wording::ViewName(*point),
                      Wording::DescribeChart(*point),
                      Wording::ChartLine(*point)};
}

MomentView MomentOf(const Cycles::PillarSet& pillars, std::optional<Cycles::Sex> sex) {
    MomentView view;
    view.pillars = pillars;
    view.lines = Wording::ComposePillarLines(pillars);
    view.point = PointOf(pillars, sex.value_or(Cycles::Sex::Man));
    return view;
}

MomentView MomentOnClock(const Cycles::MomentOnClock& found, const Cycles::CivilMoment& clock, const MomentShown& shown) {
    if (found.problem) {
        MomentView refused;
        refused.problem = found.problem;
        refused.reading = found.reading;
        return refused;
    }
    MomentView view = MomentOf(found.pillars, shown.sex);
    view.clock = clock;
    ReadOnClock(view, found, shown);
    return view;
}

}  // namespace Views
