// What the browser page asks of the calculation, as plain C functions of a WebAssembly module:
// no I/O and no exceptions. Each call writes its answer as text into one buffer the page then
// reads: one line per fact, a key, a tab and the value, in UTF-8.
//
// Numbers arrive as JavaScript numbers (doubles). The page passes only whole numbers within
// JavaScript's exact integer range; they are checked here against the same ranges as everywhere
// else, as 64-bit integers, so no number is ever wrapped into range on its way in.
//
// Built twice from the same sources. The whole module answers everything the page asks. The first
// answer's module (ZENTAVO_FIRST_ANSWER) answers only what the page's first answer needs: the
// moment's pillars, its point and chart, and the texts the fields are read with; the classical
// methods, the plans, the searches, the calendars and the wheel stay out, so that a phone has far
// less to download and compile before it shows the moment. The page loads the whole module after
// that answer is on the screen.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Cycles/Cycles.h"
#include "Wording/Wording.h"
#if !ZENTAVO_FIRST_ANSWER
#include "Classical/Guide.h"
#include "Classical/MethodSearch.h"
#include "Classical/Points.h"
#include "Wheel/Svg.h"
#include "Wording/WheelWords.h"
#endif

namespace {

// Codes the exported functions return.
constexpr int Answered = 0;
constexpr int Refused = 1;
// The answer did not fit its buffer, or the calculation gave no point for a moment it accepted.
constexpr int Failed = 2;

class AnswerText {
public:
    void Clear() {
        size_ = 0;
        overflow_ = false;
    }

    void Line(std::string_view key, std::string_view value) {
        Append(key);
        Append("\t");
        Append(value);
        Append("\n");
    }

    void Line(std::string_view key, std::int32_t number) {
        char digits[12];
        const auto written = std::to_chars(digits, digits + sizeof digits, number);
        Line(key, std::string_view(digits, static_cast<std::size_t>(written.ptr - digits)));
    }

    // A row of several values, separated by tabs.
    void Row(std::string_view key, std::initializer_list<std::string_view> values) {
        Append(key);
        for (std::string_view value : values) {
            Append("\t");
            Append(value);
        }
        Append("\n");
    }

    // A whole text as the answer, such as a calendar file.
    void Raw(std::string_view text) { Append(text); }

    int Finish(int code) const { return overflow_ ? Failed : code; }
    const char* Data() const { return text_.data(); }
    std::size_t Size() const { return size_; }

private:
    // Grows as an answer needs, up to a bound no answer of the page comes near.
    static constexpr std::size_t Largest = 16u << 20;

    void Append(std::string_view text) {
        if (overflow_ || text.size() > Largest - size_) {
            overflow_ = true;
            return;
        }
        if (size_ + text.size() > text_.size()) text_.resize(std::max(text_.size() * 2, size_ + text.size()));
        std::memcpy(text_.data() + size_, text.data(), text.size());
        size_ += text.size();
    }

    std::string text_ = std::string(8192, '\0');
    std::size_t size_ = 0;
    bool overflow_ = false;
};

AnswerText answer;

// A number from the page as a 64-bit integer. One beyond that range, or no number at all, lands
// on an edge of it, which every check refuses.
std::int64_t Whole(double value) {
    if (value >= 9.0e18) return INT64_MAX;
    if (!(value > -9.0e18)) return INT64_MIN;
    return static_cast<std::int64_t>(value);
}

int Refuse(const Cycles::Problem& refusal) {
    answer.Line("refused", Wording::FieldName(refusal.field));
    answer.Line("message", Wording::Describe(refusal));
    return answer.Finish(Refused);
}

void PillarLines(const Cycles::PillarSet& pillars, std::size_t count) {
    const auto lines = Wording::ComposePillarLines(pillars);
    for (std::size_t i = 0; i < count; ++i) answer.Line("line", lines[i]);
}

// A moment's pillars and the point chosen for it, as zentavo_moment gives them.
void MomentLines(const Cycles::PillarSet& pillars, const Cycles::ActivePoint& point) {
    answer.Line("year", pillars.year.View());
    answer.Line("month", pillars.month.View());
    answer.Line("day", pillars.day.View());
    answer.Line("hour", pillars.hour.View());
    PillarLines(pillars, 4);
    answer.Line("side", std::string_view(&point.ChartSide, 1));
    answer.Line("view", std::string_view(&point.ChartView, 1));
    answer.Line("code", Cycles::TrimmedCode(point));
    answer.Line("x", point.x);
    answer.Line("y", point.y);
    answer.Line("pointerFromRight", point.PointerFromRight ? "1" : "0");
    answer.Line("pointLabel", Wording::PointLabel(point));
    answer.Line("meridianLabel", Wording::MeridianLabel(point));
    answer.Line("hand", Wording::HandName(point));
    answer.Line("viewName", Wording::ViewName(point));
    answer.Line("description", Wording::DescribeChart(point));
}

int RefuseWith(std::string_view field, std::string_view message) {
    answer.Line("refused", field);
    answer.Line("message", message);
    return answer.Finish(Refused);
}

// What the page hands in as text: a longitude, a point's code or name, the zone's name.
char input[512];

std::string_view InputText(double length) {
    const std::int64_t size = Whole(length);
    return std::string_view(input, static_cast<std::size_t>(std::clamp<std::int64_t>(size, 0, sizeof input)));
}

// The clock of the page's chosen time zone, as the page reads it from the browser: pairs of a UTC
// minute and the offset from then on, around the moments asked for.
constexpr std::size_t LongestZone = 4096;
double zoneInput[2 * LongestZone];
Cycles::ClockZone zone(0);
std::string zoneName = "UTC";

// The calculation's time: 0 the clock, 1 local mean solar time, 2 true solar time.
bool ReadSetting(double mode, double longitude, Cycles::TimeSetting& setting) {
    const std::int64_t kind = Whole(mode);
    if (kind < 0 || kind > 2 || !(std::fabs(longitude) <= Cycles::LongestLongitude)) return false;
    setting.mode = static_cast<Cycles::TimeMode>(kind);
    setting.longitude = longitude;
    return true;
}

#if !ZENTAVO_FIRST_ANSWER
// The stretches of the last plan or search, for the calendar file the page makes in the same
// call of its script (see the page's planCalendar and findCalendar).
std::vector<Cycles::OpenStretch> lastFound;
Cycles::TimeSetting lastSetting;
std::optional<Classical::MethodQuery> lastMethodQuery;  // set when the last search was by a classical method
// The last plan whole, with its date and heading, for the day's wheel drawn in the same call of the
// page's script (see the page's wheel).
std::optional<Cycles::StretchSearch> lastPlan;
Cycles::CivilDate lastPlanDate;
std::string lastPlanHeading;

// The stem method's supplement: 1 the partner days, anything else none.
Classical::NaJiaSupplement SupplementOf(double partner) {
    return Whole(partner) == 1 ? Classical::NaJiaSupplement::PartnerDay : Classical::NaJiaSupplement::None;
}

// The four methods in one double-hour: "methodsRead" (the day and hour read), a "method" row per
// method (key, the codes or "closed", how they follow, the method's name) and a "methodPoint" row
// per point (key, code, WHO name, role).
void MethodLines(const Classical::ClassicalHour& hour, Classical::NaJiaSupplement supplement) {
    answer.Line("methodsRead", Classical::ReadingText(hour));
    const auto answers = Classical::AnswersAt(hour, supplement);
    for (const auto& one : answers) {
        const std::string codes = one.Codes(" ");
        answer.Row("method", {Classical::MethodKey(one.method), codes, one.how, Classical::MethodTitle(one.method)});
    }
    for (const auto& one : answers)
        for (const auto& point : one.points)
            answer.Row("methodPoint", {Classical::MethodKey(one.method), point.code, Classical::PointName(point.code), point.role});
}

// One stretch: the clock's date and time at its first and last minute (with the offset beside a
// time the clock shows twice), the hour pair and its meridian, for a man then a woman the point's
// code, side and view, its UTC minutes, whether it opened before the minutes asked for and closes
// after them (1 or 0: a stretch is given whole), and the marks a table gives it (StretchMarks:
// those two, and a cut by the tables' edge). Then a "methods" row (the day and hour the
// classical methods read, their four answers) and, for a search by one of them, a "role" line: what
// the point searched for is in that double-hour.
void AnswerStretchRows(const Cycles::StretchSearch& found, Classical::NaJiaSupplement supplement,
                       const Classical::MethodQuery* searched = nullptr) {
    for (const auto& stretch : found.stretches) {
        const auto hour = stretch.pillars.hour.View();
        const std::string first = Wording::TableClockTime(stretch.clockFirst, stretch.offsetFirst, stretch.firstShownTwice);
        const std::string last = Wording::TableClockTime(stretch.clockLast, stretch.offsetLast, stretch.lastShownTwice);
        char utcFirst[24], utcEnd[24];
        const auto firstEnd = std::to_chars(utcFirst, utcFirst + sizeof utcFirst, stretch.utcFirst).ptr;
        const auto endEnd = std::to_chars(utcEnd, utcEnd + sizeof utcEnd, stretch.utcEnd).ptr;
        answer.Row("row", {Cycles::DateText(stretch.clockFirst.date).View(), first,
                           Cycles::DateText(stretch.clockLast.date).View(), last,
                           hour.substr(0, 2), Cycles::MeridianName(hour[1]), Cycles::TrimmedCode(stretch.man),
                           std::string_view(&stretch.man.ChartSide, 1), std::string_view(&stretch.man.ChartView, 1),
                           Cycles::TrimmedCode(stretch.woman), std::string_view(&stretch.woman.ChartSide, 1),
                           std::string_view(&stretch.woman.ChartView, 1),
                           std::string_view(utcFirst, static_cast<std::size_t>(firstEnd - utcFirst)),
                           std::string_view(utcEnd, static_cast<std::size_t>(endEnd - utcEnd)),
                           stretch.utcFirst < found.utcFrom ? "1" : "0", stretch.utcEnd > found.utcTo ? "1" : "0",
                           Wording::StretchMarks(stretch, found.utcFrom, found.utcTo)});
        // The classical methods in the stretch: the day and hour read, then each method's codes.
        const auto methods = Classical::MethodsOf(stretch, supplement);
        const auto& a = methods.answers;
        answer.Row("methods", {Classical::PillarName(methods.hour.day), Classical::PillarName(methods.hour.hour), a[0].Codes(" "),
                               a[1].Codes(" "), a[2].Codes(" "), a[3].Codes(" ")});
        if (searched) answer.Line("role", Classical::RoleFound(methods, *searched));
    }
}

#endif

// A moment the clock shows, as zentavo_moment_at and zentavo_moment_at_instant answer it.
// `man`: 1 a man, 0 a woman, 2 no patient chosen yet (the chart's fields are a man's; the next
// stretch is said without its hand).
int AnswerMomentOnClock(const Cycles::MomentOnClock& found, const Cycles::CivilMoment& clock, int man,
                        const Cycles::TimeSetting& setting, double partner) {
    if (found.problem) return RefuseWith(found.reading.problem ? "time" : "date", Wording::Describe(*found.problem));
    const auto sex = man == 0 ? Cycles::Sex::Woman : Cycles::Sex::Man;
    const auto point = Cycles::SelectActivePoint(found.pillars, sex);
    if (!point) return answer.Finish(Failed);
    MomentLines(found.pillars, *point);
    char utc[24];
    const auto utcEnd = std::to_chars(utc, utc + sizeof utc, found.reading.utcMinute).ptr;
    answer.Row("clock", {Cycles::MinuteText(clock).View(), Cycles::UtcOffsetText(found.reading.offsetMinutes).View(),
                         std::string_view(utc, static_cast<std::size_t>(utcEnd - utc))});
    if (setting.mode != Cycles::TimeMode::Clock)
        answer.Row("solar", {Cycles::SecondText(found.moment).View(), Wording::ModeName(setting.mode),
                             Cycles::LongitudeText(setting.longitude)});
    if (const std::string note = Wording::ReadingNote(found.reading); !note.empty()) answer.Line("note", note);
    const auto patient = man == 2 ? std::nullopt : std::optional<Cycles::Sex>(sex);
    if (found.next) answer.Line("next", Wording::NextStretchText(*found.next, found.reading.utcMinute, patient));
    // The stretch after this one however far off, for the page's quiet line under the chart on the
    // minutes before the notice. A stretch lasts at most three hours of the clock (on the day the
    // clock goes back): an hour more at a time, so that near the tables' end the search stops at
    // the first stretch past them, not at one still within them. A clock time skipped, answered as
    // entered, has no instant to count from.
    if (!found.reading.problem) {
        const std::int64_t from = found.reading.utcMinute;
        for (std::int64_t hours = 1; hours <= 4; ++hours) {
            const auto coming = Cycles::FindOpenStretches(Cycles::EveryPointQuery(), from, from + hours * 60 + 1, setting, zone);
            if (coming.problem) break;
            if (coming.stretches.size() > 1) {
                answer.Line("then", Wording::ComingStretchText(coming.stretches[1], patient));
                break;
            }
        }
    }
#if ZENTAVO_FIRST_ANSWER
    static_cast<void>(partner);  // the methods come with the whole module
#else
    const auto read = Classical::ReadHour(found.moment, found.daysToNextDay);
    if (read.problem) return answer.Finish(Failed);  // not reached: the pillars were read
    MethodLines(read.hour, SupplementOf(partner));
#endif
    return answer.Finish(Answered);
}

}  // namespace

extern "C" {

// The four pillars of a moment and the point open for a man (man = 1) or a woman (man = 0).
// Answered: year, month, day, hour, four "line"s, side, view, code, x, y, pointerFromRight,
// pointLabel, meridianLabel, hand, viewName, description. Refused: refused (the field's name)
// and message ("year 2062 is outside 2002..2061").
__attribute__((export_name("zentavo_moment"))) int ZentavoMoment(double year, double month, double day, double hour,
                                                                  double minutes, int man) {
    answer.Clear();
    if (auto checked = Cycles::ValidateMoment(Whole(year), Whole(month), Whole(day), Whole(hour), Whole(minutes)); !checked)
        return Refuse(checked.Refusal());
    const auto calculated =
        Cycles::PillarsOf(static_cast<std::int32_t>(year), static_cast<std::int32_t>(month),
                          static_cast<std::int32_t>(day), static_cast<std::int32_t>(hour), static_cast<std::int32_t>(minutes));
    if (!calculated) return Refuse(calculated.Refusal());
    const Cycles::PillarSet& pillars = calculated.Value();
    const auto point = Cycles::SelectActivePoint(pillars, man ? Cycles::Sex::Man : Cycles::Sex::Woman);
    if (!point) return answer.Finish(Failed);
    MomentLines(pillars, *point);
    return answer.Finish(Answered);
}

// The page's text input: where it writes a text of up to zentavo_input_size bytes, whose length
// it then passes to the call that reads it.
__attribute__((export_name("zentavo_input"))) char* ZentavoInput() { return input; }
__attribute__((export_name("zentavo_input_size"))) std::size_t ZentavoInputSize() { return sizeof input; }

// What a person typed, from the input text, quoted back as every message quotes it ("quoted"): its
// first 32 characters, what would steer the message shown as '?'. A text longer than the input
// holds is cut there, and so quoted as cut.
__attribute__((export_name("zentavo_quoted"))) int ZentavoQuoted(double length) {
    answer.Clear();
    answer.Line("quoted", Wording::Quoted(InputText(length)));
    return answer.Finish(Answered);
}

// A longitude as people write it, from the input text: its degrees east, or NaN with the refusal
// as the answer (refused "longitude", message).
__attribute__((export_name("zentavo_longitude"))) double ZentavoLongitude(double length) {
    answer.Clear();
    const auto read = Cycles::ReadLongitude(InputText(length));
    if (!read) {
        RefuseWith("longitude", Wording::Describe(read.Refusal()));
        return NAN;
    }
    const double degrees = read.Value();
    answer.Line("longitude", Cycles::LongitudeText(degrees));
    return degrees;
}

// The page's clock: `count` pairs (UTC minute, offset in minutes) in the zone input, in time
// order, named by the input text of `nameLength` bytes ("Europe/Madrid").
__attribute__((export_name("zentavo_zone_input"))) double* ZentavoZoneInput() { return zoneInput; }
__attribute__((export_name("zentavo_zone_capacity"))) std::size_t ZentavoZoneCapacity() { return LongestZone; }
__attribute__((export_name("zentavo_set_zone"))) int ZentavoSetZone(double count, double nameLength) {
    answer.Clear();
    const std::int64_t pairs = Whole(count);
    if (pairs < 1 || pairs > static_cast<std::int64_t>(LongestZone)) return answer.Finish(Failed);
    std::vector<Cycles::OffsetChange> changes;
    for (std::int64_t i = 0; i < pairs; ++i) {
        const std::int64_t minute = Whole(zoneInput[2 * i]), offset = Whole(zoneInput[2 * i + 1]);
        if (offset < -24 * 60 || offset > 24 * 60 || (!changes.empty() && minute <= changes.back().utcMinute))
            return answer.Finish(Failed);
        changes.push_back({minute, static_cast<std::int32_t>(offset)});
    }
    zone = Cycles::ClockZone(std::move(changes));
    zoneName = std::string(InputText(nameLength));
    return answer.Finish(Answered);
}

// A moment by the clock of the page's zone, computed by the clock or by solar time at a longitude
// (mode 0, 1, 2), for a man (1), a woman (0) or a patient not yet chosen (2): the lines of
// zentavo_moment, then "clock" (the clock's moment, its offset and its UTC minute), "solar" (the
// solar moment, for solar time), "note" (a clock time shown twice, or skipped), "next" when the
// next stretch begins within five minutes, as every front end says it (NextStretchText), and "then",
// that stretch however far off (ComingStretchText). By the clock
// alone a time the clock skips is answered as entered, and "note" says so. Then the classical
// methods of the moment (see MethodLines), the stem method with the partner days when `partner` is 1.
__attribute__((export_name("zentavo_moment_at"))) int ZentavoMomentAt(double year, double month, double day, double hour,
                                                                      double minutes, int man, double mode, double longitude,
                                                                      double partner) {
    answer.Clear();
    Cycles::TimeSetting setting;
    if (!ReadSetting(mode, longitude, setting)) return answer.Finish(Failed);
    if (auto checked = Cycles::ValidateMoment(Whole(year), Whole(month), Whole(day), Whole(hour), Whole(minutes)); !checked)
        return Refuse(checked.Refusal());
    const Cycles::CivilMoment clock{{static_cast<std::int32_t>(year), static_cast<std::int32_t>(month),
                                     static_cast<std::int32_t>(day)},
                                    static_cast<std::int32_t>(hour), static_cast<std::int32_t>(minutes), 0};
    return AnswerMomentOnClock(Cycles::ReadMomentOnClock(clock, setting, zone, zoneName), clock, man, setting, partner);
}

// The same at an instant, a UTC minute, as the clock shows it then: what the page answers while it
// follows now. In the hour the clock shows twice, the pass the instant is in.
__attribute__((export_name("zentavo_moment_at_instant"))) int ZentavoMomentAtInstant(double utcMinute, int man, double mode,
                                                                                      double longitude, double partner) {
    answer.Clear();
    Cycles::TimeSetting setting;
    if (!ReadSetting(mode, longitude, setting)) return answer.Finish(Failed);
    // Any number lands within two centuries around the tables, whose years the clock's date is then
    // checked against as a typed one is.
    const std::int64_t minute = std::clamp(Whole(utcMinute), Cycles::DaysFromCivil(1900, 1, 1) * Cycles::MinutesPerDay,
                                           Cycles::DaysFromCivil(2200, 1, 1) * Cycles::MinutesPerDay);
    const auto found = Cycles::ReadMomentAtInstant(minute, setting, zone, zoneName);
    const auto clock = Cycles::CivilFromSeconds((minute + found.reading.offsetMinutes) * 60);
    if (auto checked = Cycles::ValidateMoment(clock.date.year, clock.date.month, clock.date.day, clock.hour, clock.minute); !checked)
        return Refuse(checked.Refusal());
    return AnswerMomentOnClock(found, clock, man, setting, partner);
}

#if !ZENTAVO_FIRST_ANSWER
// The plan of one day of the calculation (the clock's day, or the solar day) in the page's
// clock: the day's year, month and day lines, "offsets" (the clock's, see DescribeOffsets), "heading"
// (the plan's, as every front end gives it; `estimated` 1 says the longitude is the zone's estimate),
// then a "row" and a "methods" row per stretch (see AnswerStretchRows). A day the clock skipped is
// refused, naming the jump.
__attribute__((export_name("zentavo_plan"))) int ZentavoPlan(double year, double month, double day, double mode,
                                                             double longitude, double partner, double estimated) {
    answer.Clear();
    lastFound.clear();
    lastMethodQuery.reset();
    lastPlan.reset();
    Cycles::TimeSetting setting;
    if (!ReadSetting(mode, longitude, setting)) return answer.Finish(Failed);
    if (auto checked = Cycles::ValidateDate(Whole(year), Whole(month), Whole(day)); !checked) return Refuse(checked.Refusal());
    const Cycles::CivilDate date{static_cast<std::int32_t>(year), static_cast<std::int32_t>(month),
                                 static_cast<std::int32_t>(day)};
    if (auto happens = Cycles::CheckDayHappens(date, setting, zone, zoneName); !happens)
        return RefuseWith("date", Wording::Describe(happens.Refusal()));
    auto found = Cycles::StretchesOfDay(date, setting, zone);
    if (found.problem || found.stretches.empty()) return RefuseWith("date", found.problem ? Wording::Describe(*found.problem) : "");
    PillarLines(found.stretches.front().pillars, 3);
    answer.Line("offsets", found.offsets ? Wording::OffsetsText(*found.offsets) : "");
    const std::string heading = Wording::PlanHeading(date, setting, Whole(estimated) == 1, Wording::ClockHeading(zoneName, found));
    answer.Line("heading", heading);
    AnswerStretchRows(found, SupplementOf(partner));
    lastPlan = found;
    lastPlanDate = date;
    lastPlanHeading = heading;
    lastFound = std::move(found.stretches);
    lastSetting = setting;
    return answer.Finish(Answered);
}

// When a point or meridian (the input text of `queryLength` bytes) is open, `days` clock days
// from a date, by the clock or by solar time: "name" (F1, or the meridian's name), "offsets",
// "heading" (the search's, as every front end gives it), then a "row" and a "methods" row per stretch. With `method` 1 to 4 (the stem method, the branch method,
// the Sacred Tortoise, the Flying Eight) the text is a WHO point code and the rows are the
// double-hours that method opens it in. Refused: "point", "date" or "days", with the message.
__attribute__((export_name("zentavo_find"))) int ZentavoFind(double queryLength, double year, double month, double day,
                                                             double days, double mode, double longitude, double method,
                                                             double partner, double estimated) {
    answer.Clear();
    lastFound.clear();
    lastMethodQuery.reset();
    Cycles::TimeSetting setting;
    if (!ReadSetting(mode, longitude, setting)) return answer.Finish(Failed);
    const std::int64_t methodNumber = Whole(method);
    if (methodNumber < 0 || methodNumber > 4) return answer.Finish(Failed);
    const auto supplement = SupplementOf(partner);
    Cycles::PointQuery query;
    Classical::MethodQuery methodQuery;
    if (methodNumber == 0) {
        const auto read = Cycles::ReadPointQuery(InputText(queryLength));
        if (!read) return RefuseWith("point", Wording::Describe(read.Refusal()));
        query = read.Value();
    } else {
        const auto chosen = Classical::EveryMethod[static_cast<std::size_t>(methodNumber - 1)];
        const auto read = Classical::ReadMethodQuery(Classical::MethodOption(chosen), InputText(queryLength), supplement);
        if (!read) return RefuseWith("point", Wording::Describe(read.Refusal()));
        methodQuery = read.Value();
    }
    if (auto checked = Cycles::ValidateDate(Whole(year), Whole(month), Whole(day)); !checked) return Refuse(checked.Refusal());
    const std::int64_t count = Whole(days);
    if (auto checked = Cycles::CheckSearchDays(count); !checked) return RefuseWith("days", Wording::Describe(checked.Refusal()));
    const Cycles::CivilDate from{static_cast<std::int32_t>(year), static_cast<std::int32_t>(month),
                                 static_cast<std::int32_t>(day)};
    if (auto reach = Cycles::CheckSearchReach(from, count); !reach) return RefuseWith("days", Wording::Describe(reach.Refusal()));
    const auto span = Cycles::UtcSpanOfClockDays(from, count, zone);
    if (span.first == span.end) {
        const auto happens = Cycles::CheckDayHappens(from, {}, zone, zoneName);
        return RefuseWith("date", happens ? std::string() : Wording::Describe(happens.Refusal()));
    }
    auto found = methodNumber == 0 ? Cycles::FindOpenStretches(query, span.first, span.end, setting, zone)
                                   : Classical::FindMethodStretches(methodQuery, span.first, span.end, setting, zone);
    if (found.problem) return RefuseWith("date", Wording::Describe(*found.problem));
    answer.Line("name", methodNumber == 0 ? query.name : methodQuery.code);
    if (methodNumber != 0) answer.Line("title", Wording::QueryTitle(methodQuery));
    answer.Line("offsets", found.offsets ? Wording::OffsetsText(*found.offsets) : "");
    answer.Line("heading", Wording::SearchHeading(methodNumber == 0 ? query.name + " open" : Wording::QueryTitle(methodQuery), from,
                                                 static_cast<std::int32_t>(count), setting, Whole(estimated) == 1,
                                                 Wording::ClockHeading(zoneName, found)));
    AnswerStretchRows(found, supplement, methodNumber != 0 ? &methodQuery : nullptr);
    lastFound = std::move(found.stretches);
    lastSetting = setting;
    if (methodNumber != 0) lastMethodQuery = methodQuery;
    return answer.Finish(Answered);
}

// The classical methods and the points each can open: a "classicalMethod" row per method (its
// number for zentavo_find, key, name) and a "classicalPoint" row per point it opens (the method's
// number, code, WHO name), in the WHO table's order; then the guide's "methodGuide" paragraphs and
// "partnerDays", what the stem method's partner days do.
__attribute__((export_name("zentavo_classical"))) int ZentavoClassical() {
    answer.Clear();
    for (std::size_t m = 0; m < Classical::EveryMethod.size(); ++m) {
        const auto method = Classical::EveryMethod[m];
        const char number[2] = {static_cast<char>('1' + m), '\0'};
        answer.Row("classicalMethod", {number, Classical::MethodKey(method), Classical::MethodTitle(method)});
        for (const auto code : Classical::PointsNamedBy(method)) answer.Row("classicalPoint", {number, code, Classical::PointName(code)});
    }
    for (const auto& paragraph : Classical::GuideToTheMethods()) answer.Line("methodGuide", paragraph);
    answer.Line("partnerDays", Classical::PartnerDaysText());
    return answer.Finish(Answered);
}

// What can be searched for, from the tables: a "meridian" row per meridian (letter, name) and a
// "point" row per point (code, its meridian's name), in the tables' order.
__attribute__((export_name("zentavo_points"))) int ZentavoPoints() {
    answer.Clear();
    for (std::size_t row = 0; row < Cycles::MeridianNames.size(); ++row)
        answer.Row("meridian", {Cycles::MeridianLetters.substr(row, 1), Cycles::MeridianNames[row]});
    for (std::size_t index = 0; index < 60; ++index) {
        std::string_view code = Cycles::PointCodes.substr(3 * index, 3);
        if (code.back() == ' ') code.remove_suffix(1);
        answer.Row("point", {code, Cycles::MeridianNames[index / 5]});
    }
    return answer.Finish(Answered);
}

#endif

// Every point a chart shows: a "dot" row (x, y) for each of the thirty points of the rows its side
// of the fingers holds (the palm: the yin rows; the back: the yang rows), on the left hand's
// positions (side 0) or the right hand's (side 1). The page keeps its marks clear of them.
__attribute__((export_name("zentavo_chart_dots"))) int ZentavoChartDots(int side, int back) {
    answer.Clear();
    const auto& xs = side == 0 ? Cycles::LeftX : Cycles::RightX;
    const auto& ys = side == 0 ? Cycles::LeftY : Cycles::RightY;
    const std::size_t rows = Cycles::MeridianLetters.size() / 2, first = back ? rows : 0;
    for (std::size_t index = 5 * first; index < 5 * (first + rows); ++index) {
        char x[12], y[12];
        const auto xEnd = std::to_chars(x, x + sizeof x, xs[index]).ptr;
        const auto yEnd = std::to_chars(y, y + sizeof y, ys[index]).ptr;
        answer.Row("dot", {std::string_view(x, static_cast<std::size_t>(xEnd - x)),
                           std::string_view(y, static_cast<std::size_t>(yEnd - y))});
    }
    return answer.Finish(Answered);
}

#if !ZENTAVO_FIRST_ANSWER
// How to read the codes, for the page's guide: "letters" (what the letters are), a "letter" row per
// meridian letter, a to l (letter, meridian), then a "paragraph" row per further paragraph.
__attribute__((export_name("zentavo_reading_guide"))) int ZentavoReadingGuide() {
    answer.Clear();
    const auto guide = Wording::GuideToTheCodes();
    answer.Line("letters", guide.letters);
    for (const auto& meaning : guide.meanings) answer.Row("letter", {std::string_view(&meaning.letter, 1), meaning.meridian});
    for (const auto& paragraph : guide.paragraphs) answer.Line("paragraph", paragraph);
    return answer.Finish(Answered);
}

// The last plan's or search's stretches as an iCalendar file, made at a UTC instant (seconds).
__attribute__((export_name("zentavo_calendar"))) int ZentavoCalendar(double stampSeconds) {
    answer.Clear();
    const auto events = lastMethodQuery ? Wording::MethodEventsOf({lastFound, {}, 0, 0, {}}, *lastMethodQuery, lastSetting)
                                        : Wording::CalendarEventsOf(lastFound, lastSetting);
    answer.Raw(Cycles::WriteCalendar(events, Whole(stampSeconds)));
    return answer.Finish(Answered);
}

// The last plan as the day's wheel, an SVG document (see Wheel/DayWheel.h): `method` 1 to 4 as for
// zentavo_find, the stem method's partner days when `partner` is 1, the hand and side for a man (1)
// or a woman (0) or neither (2), a hand at the UTC minute `hand` where the day's stretches hold it,
// in the dark palette when `dark` is 1, laid out for a phone when `phone` is 1 (Wheel::Layout).
// Failed without a plan.
__attribute__((export_name("zentavo_wheel"))) int ZentavoWheel(double method, double partner, int man, double hand, double dark,
                                                               double phone) {
    answer.Clear();
    const std::int64_t methodNumber = Whole(method);
    if (!lastPlan || methodNumber < 1 || methodNumber > 4) return answer.Finish(Failed);
    Wheel::DayRequest request;
    request.date = lastPlanDate;
    request.day = &*lastPlan;
    request.zone = &zone;
    request.heading = lastPlanHeading;
    request.method = Classical::EveryMethod[static_cast<std::size_t>(methodNumber - 1)];
    request.supplement = SupplementOf(partner);
    if (man == 0 || man == 1) request.sex = man == 1 ? Cycles::Sex::Man : Cycles::Sex::Woman;
    if (std::isfinite(hand)) request.hand = Whole(hand);
    if (Whole(phone) == 1) request.layout = Wheel::Layout::Phone;
    request.words = &Wording::WheelWording();
    answer.Raw(Wheel::WriteSvg(Wheel::DrawDay(request), Whole(dark) == 1 ? Wheel::DarkPalette() : Wheel::LightPalette()));
    return answer.Finish(Answered);
}

#endif

// Where the last answer lies in the module's memory, and its length in bytes.
__attribute__((export_name("zentavo_answer"))) const char* ZentavoAnswer() { return answer.Data(); }
__attribute__((export_name("zentavo_answer_size"))) std::size_t ZentavoAnswerSize() { return answer.Size(); }

}  // extern "C"
