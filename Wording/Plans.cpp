/*
 * Puts a day's plan and a point search into words: titles, headings, table rows, the coming
 * stretch, and rows as spoken or written. An OpenStretch supplies the clock times, and its man and
 * woman points supply code, meridian and place; Say then sets these pieces into a catalogue
 * message. Tables and written spans end on the stretch's last open minute, while spoken spans end
 * on the first minute after it. The functions keep no state, so they may be called in any order.
 */
#include "Wording/Plans.h"

#include <algorithm>

#include "Wording/Place.h"
#include "Cycles/PointText.h"
#include "Wording/Clock.h"
#include "Wording/Messages.h"
#include "Wording/Names.h"
#include "Wording/Points.h"
#include "Wording/Problems.h"

namespace Wording {
namespace {

using Cycles::ActivePoint;
using Cycles::CivilDate;
using Cycles::OpenStretch;

// A running day count, so that subtracting two dates works across month and year ends: 2026-12-31
// to 2027-01-01 is 1.
std::int64_t DayNumber(const CivilDate& date) { return Cycles::DaysFromCivil(date.year, date.month, date.day); }
std::string DateWords(const CivilDate& date) { return std::string(Cycles::DateText(date).View()); }
std::string Number(std::int64_t value) { return std::to_string(value); }

// "23:47-00:46+1": a stretch's first and last clock minutes, with the days its end lies after
// its start, and the offset beside a time the clock shows twice.
std::string ClockSpan(const OpenStretch& stretch) {
    // The offset and the shown-twice flag travel with each end separately, since a clock change
    // inside the stretch can leave its two ends at different offsets.
    std::string text = TableClockTime(stretch.clockFirst, stretch.offsetFirst, stretch.firstShownTwice) + "-" +
                       TableClockTime(stretch.clockLast, stretch.offsetLast, stretch.lastShownTwice);
    const std::int64_t days = DayNumber(stretch.clockLast.date) - DayNumber(stretch.clockFirst.date);
    // Only a later end needs a plus sign written; a negative count brings its own minus from
    // to_string, and an end on the same date adds nothing. An end one day later gives "+1".
    if (days > 0) text += '+';
    if (days != 0) text += std::to_string(days);
    return text;
}

// "F1 (Small Intestine) opens at 13:00 on the clock", for the patient's point (a man's when none
// is chosen: the code and meridian are the same for both).
std::string OpensAtText(const OpenStretch& next, std::optional<Cycles::Sex> sex) {
    // An empty optional never equals Woman, so an unknown sex falls to the man's point.
    const ActivePoint& point = sex == Cycles::Sex::Woman ? next.woman : next.man;
    return Say(Message::OpensAt, {Cycles::TrimmedCode(point), MeridianOfPoint(point),
                                  TableClockTime(next.clockFirst, next.offsetFirst, next.firstShownTwice)});
}

// Adds the place on the hand to a finished text. It differs between a man's and a woman's point,
// so without a sex the text goes back unchanged.
std::string WithHand(std::string text, const OpenStretch& next, std::optional<Cycles::Sex> sex) {
    if (!sex) return text;
    const ActivePoint& point = *sex == Cycles::Sex::Woman ? next.woman : next.man;
    return Say(Message::OpensOnHand, {text, ChartPlace(point)});
}

}  // namespace

std::string SettingText(const Cycles::TimeSetting& setting, bool estimatedLongitude) {
    // Clock time does not depend on a longitude, so in this mode both the longitude and the
    // estimate flag are ignored.
    if (setting.mode == Cycles::TimeMode::Clock) return Say(Message::SettingClock);
    return Say(estimatedLongitude ? Message::SettingSunEstimated : Message::SettingSun,
               {ModeName(setting.mode), Wording::LongitudeText(setting.longitude)});
}

std::string PlanHeading(const CivilDate& day, const Cycles::TimeSetting& setting, bool estimatedLongitude, std::string_view clock) {
    return Say(Message::PlanHeading, {DateWords(day), SettingText(setting, estimatedLongitude), clock});
}

std::string SearchHeading(std::string_view what, const CivilDate& from, std::int32_t days, const Cycles::TimeSetting& setting,
                          bool estimatedLongitude, std::string_view clock) {
    // The number of days both picks the singular or plural message and is printed in it.
    return Say(CountForm(days, Message::SearchHeadingOne, Message::SearchHeadingOther),
               {what, Number(days), DateWords(from), SettingText(setting, estimatedLongitude), clock});
}

std::string PlanTitle(const CivilDate& day) { return Say(Message::PlanTitle, {DateWords(day)}); }
std::string SearchTitle(std::string_view searched, const CivilDate& from) { return Say(Message::SearchTitle, {searched, DateWords(from)}); }
std::string PointOpen(std::string_view point) { return Say(Message::PointOpen, {point}); }
// Names a query by how many points it marks: all, none, one, or else the row of its first marked
// point. An empty query gives an empty string.
std::string QueryName(const Cycles::PointQuery& query) {
    const auto wanted = std::count(query.points.begin(), query.points.end(), true);
    // With nothing marked this equals the size of the array, so the check for zero must come
    // before it is used as an index.
    const auto first = static_cast<std::size_t>(std::find(query.points.begin(), query.points.end(), true) - query.points.begin());
    if (wanted == static_cast<std::ptrdiff_t>(query.points.size())) return Say(Message::EveryPoint);
    if (wanted == 0) return {};
    // Rows hold five points in sequence, so dividing the index gives the row: points 5 to 9 start
    // at 5, and 5 / 5 is row 1. Any count that reaches this line is taken to be such a row; only
    // its first point is looked at.
    if (wanted != 1) return MeridianName(Cycles::MeridianLetters[first / 5]);  // the five of its row
    // Codes sit end to end, three characters each: point 7 starts at character 21. A two-character
    // code is padded with a space, which is dropped.
    std::string_view code = Cycles::PointCodes.substr(3 * first, 3);
    if (code.back() == ' ') code.remove_suffix(1);
    return std::string(code);
}
std::string FixedClockHeading(std::string_view described) { return Say(Message::ClockHeadingFixed, {described}); }
std::string NotOpenInTheseDays() { return Say(Message::NotOpenInTheseDays); }

std::string ClockHeading(std::string_view zone, const Cycles::StretchSearch& found) {
    // A search without offsets can only name the zone; the check also guards the dereference
    // below.
    if (!found.offsets) return Say(Message::ClockHeading, {zone});
    return Say(Message::ClockHeadingWithOffsets, {zone, OffsetsText(*found.offsets)});
}

std::vector<StretchRowText> StretchRows(const Cycles::StretchSearch& found) {
    std::vector<StretchRowText> rows;
    rows.reserve(found.stretches.size());
    for (const auto& stretch : found.stretches) {
        StretchRowText row;
        row.date = DateWords(stretch.clockFirst.date);
        row.time = ClockSpan(stretch);
        const std::string_view hour = stretch.pillars.hour.View();
        // The pair fills the hour's cell and its second letter names the meridian: "Gk" gives
        // "Gall Bladder" from k. The hour's text must hold at least two characters.
        row.hour = std::string(hour.substr(0, 2));
        row.meridian = MeridianName(hour[1]);
        row.manCode = std::string(Cycles::TrimmedCode(stretch.man));
        row.manPlace = TablePlace(stretch.man);
        row.womanCode = std::string(Cycles::TrimmedCode(stretch.woman));
        row.womanPlace = TablePlace(stretch.woman);
        // The marks compare the stretch with the bounds of the search itself, so rows must be
        // built from the same result that found them.
        row.reach = StretchMarks(stretch, found.utcFrom, found.utcTo);
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string PointAtPlace(std::string_view code, std::string_view place) { return Say(Message::PointAtPlace, {code, place}); }
std::string PointOfMeridian(std::string_view code, std::string_view meridian) { return Say(Message::PointOfMeridian, {code, meridian}); }

std::string NextStretchText(const OpenStretch& next, std::int64_t utcMinute, std::optional<Cycles::Sex> sex) {
    // Counted in UTC minutes, so a clock change before the opening does not distort the wait. From
    // a moment three minutes before utcFirst this is 3.
    const std::int64_t wait = next.utcFirst - utcMinute;
    // The wait is joined on before the hand, so the place comes last in the sentence.
    return WithHand(Say(CountForm(wait, Message::OpensInOne, Message::OpensInOther), {OpensAtText(next, sex), Number(wait)}),
                    next, sex);
}

std::string ComingStretchText(const OpenStretch& next, std::optional<Cycles::Sex> sex) {
    return WithHand(OpensAtText(next, sex), next, sex);
}

std::string SpokenSpan(const OpenStretch& stretch) {
    // Days are counted to the end minute, not the last open one: a stretch whose last minute is
    // 23:59 ends at 00:00 and is spoken with the next day, though its table cell carries no "+1".
    const std::int64_t days = DayNumber(stretch.clockEnd.date) - DayNumber(stretch.clockFirst.date);
    const std::string first = TableClockTime(stretch.clockFirst, stretch.offsetFirst, stretch.firstShownTwice);
    const std::string end = TableClockTime(stretch.clockEnd, stretch.offsetEnd, stretch.endShownTwice);
    if (days == 1) return Say(Message::SpokenSpanNextDay, {first, end});
    if (days > 1) return Say(Message::SpokenSpanDaysLater, {first, end, Number(days)});
    // Reached for an end on the same date, and also for one the clock puts on an earlier date;
    // neither gets a day note.
    return Say(Message::SpokenSpan, {first, end});
}

std::string SpokenPoints(const OpenStretch& stretch) {
    const auto man = Cycles::TrimmedCode(stretch.man), woman = Cycles::TrimmedCode(stretch.woman);
    // When both share a code, the code and meridian are said once, followed by the two places;
    // otherwise each point is said in full.
    if (woman == man)
        return Say(Message::SpokenPointForBoth,
                   {man, MeridianOfPoint(stretch.man), SpokenPlace(stretch.man), SpokenPlace(stretch.woman)});
    return Say(Message::SpokenPointsEach, {man, MeridianOfPoint(stretch.man), SpokenPlace(stretch.man), woman,
                                           MeridianOfPoint(stretch.woman), SpokenPlace(stretch.woman)});
}

std::string SpokenRow(const OpenStretch& stretch) { return JoinList(SpokenSpan(stretch), SpokenPoints(stretch)); }

std::string WrittenSpan(const OpenStretch& stretch, const CivilDate& day, std::int64_t utcFrom, std::int64_t utcTo) {
    std::string text = Say(Message::WrittenSpan, {TableClockTime(stretch.clockFirst, stretch.offsetFirst, stretch.firstShownTwice),
                                                  TableClockTime(stretch.clockLast, stretch.offsetLast, stretch.lastShownTwice)});
    const std::int64_t first = DayNumber(stretch.clockFirst.date), own = DayNumber(day);
    // One day note at most, and the start decides first. That the end falls on the next day is
    // noted only for a stretch starting on the plan's own day, so 23:20 to 01:19 gets it, while
    // 00:06 to 01:05 a day later is noted as next day.
    std::string notes = first > own ? Say(Message::NoteNextDay)
                        : first < own ? Say(Message::NoteDayBefore)
                        : DayNumber(stretch.clockLast.date) > first ? Say(Message::NoteEndsNextDay)
                                                                    : std::string();
    // The marks for the asked range join the day note, and either may be empty; with both empty
    // the span is returned bare.
    notes = JoinClauses(notes, StretchMarks(stretch, utcFrom, utcTo));
    return notes.empty() ? text : Say(Message::SpanWithNotes, {text, notes});
}

}  // namespace Wording
