// zentavo-cli --find's arguments on any bytes: the point (or meridian), the first day and the
// number of days, then the time setting and the clock's offset. Each reader accepts or refuses
// by name and leaves its value alone when it refuses; an accepted search is refused by name (it
// leaves the tables) or gives stretches in time order over the days asked for, each whole (the
// first may open before them, the last close after), each showing a point asked for, and none
// touching the next with the same points. A WHO code is searched by a classical method instead,
// each double-hour found checked against what its minutes answer alone.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "Classical/Points.h"
#include "cli/MethodReports.h"
#include "cli/MomentArguments.h"
#include "cli/SolarReports.h"
#include "Wording/Wording.h"
#include "Readers/Queries.h"

namespace {

// A search is refused for a moment outside the tables, or for days that run past the tables'
// last day, which it must be right about.
bool RightRefusal(const Cycles::Problem& problem, const ZentavoCli::Date& from, std::int32_t count) {
    if (Wording::Describe(problem).find(" is outside 2002-01-01 00:00..2061-12-31 23:59") != std::string::npos) return true;
    const bool past = Cycles::DaysFromCivil(from.year, from.month, from.day) + count - 1 > Cycles::DaysFromCivil(2061, 12, 31);
    const auto reach = Cycles::CheckSearchReach({from.year, from.month, from.day}, count);
    return past && !reach && problem == reach.Refusal();
}

// The classical search: refused by name, or double-hours in time order over the days asked (only
// the first may open before them, the last close after), none longer than three hours, each
// opening the point by the method at its first and its last minute.
int SearchByMethod(std::uint8_t choice, std::uint8_t place, std::string_view point, std::string_view from, std::string_view days) {
    const auto method = Classical::EveryMethod[choice % 4];
    const auto supplement = choice & 4 ? Classical::NaJiaSupplement::PartnerDay : Classical::NaJiaSupplement::None;
    const auto read = Readers::ReadMethodQuery(Classical::MethodOption(method), point, supplement);
    if (!read) {
        if (Wording::Describe(read.Refusal()).find("never opens by the ") == std::string::npos) std::abort();
        return 0;
    }
    const Classical::MethodQuery& query = read.Value();
    ZentavoCli::Date date{1, 1, 1};
    std::int32_t count = -1;
    const auto readFrom = ZentavoCli::ParseDate(from);
    const auto readDays = ZentavoCli::ParseDays(days);
    if (!readFrom || !readDays) return 0;
    date = readFrom.Value();
    count = readDays.Value();
    // A year at most: the point of the search is its edges, not its length.
    count = std::min(count, 366 / 4);
    const std::int32_t offset = static_cast<std::int32_t>(place % 105) * 15 - 12 * 60;
    const Cycles::TimeSetting setting{static_cast<Cycles::TimeMode>(choice / 8 % 3), static_cast<double>(place) * 1.4 - 178.5};
    ZentavoCli::PractitionerClock clock(offset);
    const auto found = Views::MethodSearch(query, {date.year, date.month, date.day}, count, {setting}, ZentavoCli::ClockOf(clock)).found;
    if (found.problem) {
        if (!found.stretches.empty() || !RightRefusal(*found.problem, date, count)) std::abort();
        return 0;
    }
    const std::int64_t first = Cycles::DaysFromCivil(date.year, date.month, date.day) * 1440 - offset;
    const std::int64_t to = first + std::int64_t{count} * 1440;
    const Cycles::ClockZone zone(offset);
    const auto opens = [&](std::int64_t utcMinute) {
        const auto read = Classical::ReadHour(Cycles::CivilFromSeconds(Cycles::CalculationMinute(utcMinute, setting, zone) * 60));
        return !read.problem && Classical::Answer(method, read.hour, supplement).Names(query.code);
    };
    std::int64_t previousEnd = first - 3 * 60;
    for (std::size_t i = 0; i < found.stretches.size(); ++i) {
        const auto& stretch = found.stretches[i];
        if (stretch.utcFirst < previousEnd || stretch.utcEnd <= stretch.utcFirst || stretch.utcEnd - stretch.utcFirst > 3 * 60) std::abort();
        if (stretch.utcEnd <= first || stretch.utcFirst >= to) std::abort();
        if ((stretch.utcFirst < first && i != 0) || (stretch.utcEnd > to && i + 1 != found.stretches.size())) std::abort();
        if (!opens(stretch.utcFirst) || !opens(stretch.utcEnd - 1)) std::abort();
        previousEnd = stretch.utcEnd;
    }
    return 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) return 0;
    // The first two bytes choose the time setting and the offset; the rest is three texts
    // separated by newlines.
    const auto mode = static_cast<Cycles::TimeMode>(data[0] % 3);
    const std::int32_t offset = static_cast<std::int32_t>(data[1] % 105) * 15 - 12 * 60;
    const std::string_view input(reinterpret_cast<const char*>(data + 2), size - 2);
    const std::size_t a = input.find('\n'), b = a == std::string_view::npos ? a : input.find('\n', a + 1);
    const std::string_view point = input.substr(0, a);
    const std::string_view from = a == std::string_view::npos ? std::string_view{} : input.substr(a + 1, b - a - 1);
    const std::string_view days = b == std::string_view::npos ? std::string_view{"7"} : input.substr(b + 1);

    // A WHO code (LU7) is searched by the classical method the first byte names; anything else by
    // the open point.
    if (!Classical::NormalCode(point).empty()) return SearchByMethod(data[0], data[1], point, from, days);

    const auto read = Readers::ReadPointQuery(point);
    const std::string pointProblem = read ? std::string() : Wording::Describe(read.Refusal());
    if (!read && pointProblem.rfind("point '", 0) != 0) std::abort();
    const Cycles::PointQuery query = read ? read.Value() : Cycles::PointQuery{};
    const auto readFrom = ZentavoCli::ParseDate(from);
    const auto readDays = ZentavoCli::ParseDays(days);
    if (readDays && (readDays.Value() < 1 || readDays.Value() > Cycles::LongestSearchDays)) std::abort();
    if (!pointProblem.empty() || !readFrom || !readDays) return 0;
    const ZentavoCli::Date date = readFrom.Value();
    const std::int32_t count = readDays.Value();

    const Cycles::TimeSetting setting{mode, static_cast<double>(data[1]) * 1.4 - 178.5};
    ZentavoCli::PractitionerClock clock(offset);
    const auto found = Views::PointSearch(query, {date.year, date.month, date.day}, count, {setting}, ZentavoCli::ClockOf(clock)).found;
    if (found.problem) {
        if (!found.stretches.empty() || !RightRefusal(*found.problem, date, count)) std::abort();
        return 0;
    }
    const std::int64_t first = Cycles::DaysFromCivil(date.year, date.month, date.day) * 1440 - offset;
    const std::int64_t to = first + std::int64_t{count} * 1440;
    if (found.utcFrom != first || found.utcTo != to) std::abort();
    // Each stretch whole: only the first may have opened before the days asked, only the last close
    // after them, and neither by more than the longest stretch (two hours and a changed offset).
    constexpr std::int64_t Longest = 4 * 60;
    std::int64_t previousEnd = first - Longest;
    const Cycles::OpenStretch* previous = nullptr;
    for (std::size_t i = 0; i < found.stretches.size(); ++i) {
        const auto& stretch = found.stretches[i];
        if (stretch.utcFirst < previousEnd || stretch.utcEnd <= stretch.utcFirst) std::abort();
        if (stretch.utcEnd <= first || stretch.utcFirst >= to || stretch.utcEnd > to + Longest) std::abort();
        if ((stretch.utcFirst < first && i != 0) || (stretch.utcEnd > to && i + 1 != found.stretches.size())) std::abort();
        if (!query.Wants(stretch.man.pointIndex) || stretch.man.pointIndex != stretch.woman.pointIndex) std::abort();
        if (previous && previous->utcEnd == stretch.utcFirst && previous->man == stretch.man && previous->woman == stretch.woman)
            std::abort();
        previousEnd = stretch.utcEnd;
        previous = &stretch;
    }
    return 0;
}
