/*
 * Answers the wheel's questions with text, turning dial minutes, offsets, clock changes and
 * stretches into strings. Most answers go through Say, and times of day pass through Hhmm, which
 * brings minutes outside the date back onto the clock. Rim and Centre grow their text by handing
 * what they have so far back to Say as an argument, which leaves the joining to the message. The
 * class has no fields, so calls need no order and one shared object serves all callers.
 */
#include "Wording/WheelWords.h"

#include "Classical/Reading.h"
#include "Cycles/Tables.h"
#include "Cycles/Pillars.h"
#include "Wording/Place.h"
#include "Cycles/Planning.h"
#include "Wording/Messages.h"
#include "Wording/Names.h"
#include "Wording/Methods.h"
#include "Wording/Plans.h"
#include "Wording/Points.h"
#include "Wording/Problems.h"

namespace Wording {
namespace {

using Cycles::MinutesPerDay;

// "HH:MM" of a dial minute, whichever day's clock it lies on.
std::string Hhmm(std::int64_t dialMinute) {
    // The remainder of a negative number is negative in C++, hence the added day and second
    // remainder: -30 becomes 1410, "23:30", and 1500 becomes 60, "01:00". 1440 becomes "00:00".
    const std::int64_t minute = ((dialMinute % MinutesPerDay) + MinutesPerDay) % MinutesPerDay;
    return std::string(Cycles::ClockText(static_cast<std::int32_t>(minute)).View());
}

std::string Offset(std::int32_t minutes) { return std::string(Wording::UtcOffsetText(minutes).View()); }

}  // namespace

std::string WheelWords::Picture(std::string_view heading) const { return Say(Message::WheelPicture, {heading}); }

std::string WheelWords::Hour(int hour) const { return Say(Message::WheelHour, {std::to_string(hour)}); }

// Starts from the plain sentence and appends a note for each change in the order given, then the
// day's length if it is not the usual one. A day of 1380 minutes gets that last note, one of 1440
// does not.
std::string WheelWords::Rim(const std::vector<Wheel::ClockChange>& changes, const Cycles::ClockZone& zone, std::int64_t dayMinutes) const {
    std::string text = Say(Message::WheelRim);
    for (const auto& change : changes) {
        std::string note;
        // A jump is looked up in the zone by its UTC minute; low and high serve the other kinds.
        if (change.kind == Wheel::ClockChange::Kind::Jumps) {
            note = JumpText(Cycles::JumpAt(zone, change.utcMinute));
        } else {
            // The date's end is "24:00", as the skip of its last half hour is said: "23:30-24:00".
            const std::string upTo = change.high == MinutesPerDay ? Say(Message::WheelDateEnd) : Hhmm(change.high);
            note = Say(change.kind == Wheel::ClockChange::Kind::Skips ? Message::WheelClockSkips : Message::WheelClockRepeats,
                       {Hhmm(change.low), upTo});
        }
        text = Say(Message::WheelRimNote, {text, note});
    }
    if (dayMinutes != MinutesPerDay) text = Say(Message::WheelRimLength, {text, DayLength(dayMinutes)});
    return text;
}

std::vector<Wheel::RowCells> WheelWords::Rows(const Cycles::StretchSearch& day) const {
    std::vector<Wheel::RowCells> cells;
    // The strings are moved out of the rows, which are not used again; the cells keep the rows'
    // order.
    for (auto& row : StretchRows(day)) cells.push_back({std::move(row.date), std::move(row.time), std::move(row.hour)});
    return cells;
}

std::string WheelWords::Stretch(const Cycles::StretchSearch& day, std::size_t row, const Cycles::CivilDate& date, bool now) const {
    // The row is not checked here: it must be below day.stretches.size().
    const auto& stretch = day.stretches[row];
    return Say(now ? Message::WheelStretchNow : Message::WheelStretch,
               {WrittenSpan(stretch, date, day.utcFrom, day.utcTo), SpokenPoints(stretch)});
}

std::string WheelWords::StretchMethod(const Classical::MethodAnswer& answer, const Classical::ClassicalHour& hour) const {
    return Wording::MethodLine(answer, hour);
}

std::string WheelWords::Branch(int branch) const { return BranchName(branch); }

std::string WheelWords::Meridian(const Cycles::OpenStretch& stretch) const {
    // The meridian of the hour's branch, as the plan's row names it.
    return MeridianName(stretch.pillars.hour.View()[1]);
}

Wheel::PlaceWords WheelWords::Place(const Cycles::ActivePoint& point) const {
    Wheel::PlaceWords place;
    place.hand = HandName(point);
    // Any view other than 'd' is worded as the palm. The hand, the joining text and the side are
    // also kept apart, and whole is exactly the three put together.
    place.side = Say(point.ChartView == 'd' ? Message::WheelBack : Message::WheelPalm);
    place.between = Say(Message::WheelHandThenSide);
    place.whole = place.hand + place.between + place.side;
    return place;
}

// whole is filled for every answer, a closed hour included. first and last stay empty unless there
// are at least two points, so a caller must be ready for that.
Wheel::MethodWords WheelWords::MethodPoints(const Classical::MethodAnswer& answer) const {
    const std::string between = Between();
    Wheel::MethodWords words;
    words.whole = answer.Codes(between, Say(Message::WheelClosed));
    if (answer.points.size() < 2) return words;
    // Joins all points but the last: with three, first holds two codes and the text between them,
    // and last the third. The text between first and last is in neither.
    for (std::size_t i = 0; i + 1 < answer.points.size(); ++i) words.first += (i == 0 ? "" : between) + std::string(answer.points[i].code);
    words.last = std::string(answer.points.back().code);
    return words;
}

// Read back by programs (the SVG's data-method): the same in every language, English's word for a
// closed hour.
std::string WheelWords::Codes(const Classical::MethodAnswer& answer) const {
    return answer.Codes(" ", English(Message::MethodClosed));
}

std::string WheelWords::InnerNote(Wheel::InnerPass pass, std::int32_t offset) const {
    switch (pass) {
        case Wheel::InnerPass::DayBefore: return Say(Message::NoteDayBefore);
        case Wheel::InnerPass::NextDay: return Say(Message::NoteNextDay);
        // Leaves the switch for the return below, the one case that uses the offset: two passes of
        // 02:30 differ in nothing else.
        case Wheel::InnerPass::Again: break;
    }
    // The time shown twice: its offset.
    return Offset(offset);
}

std::string WheelWords::Between() const { return Say(Message::WheelBetween); }

std::string WheelWords::Date(const Cycles::CivilDate& date) const { return std::string(Cycles::DateText(date).View()); }

std::string WheelWords::DayLength(std::int64_t minutes) const {
    // 1380 minutes are 23 hours exactly; 1470 take the second message, with 24 and 30.
    if (minutes % 60 == 0) return Say(Message::WheelHoursLong, {std::to_string(minutes / 60)});
    return Say(Message::WheelHoursAndMinutesLong, {std::to_string(minutes / 60), std::to_string(minutes % 60)});
}

// A skip from 02:00 to 03:00 reads low to high; every other kind reads high to low, 03:00 back to
// 02:00. An end at minute 1440 reads "00:00" here, unlike in Rim.
std::string WheelWords::CentreChange(const Wheel::ClockChange& change) const {
    if (change.kind == Wheel::ClockChange::Kind::Skips) return Say(Message::WheelClockOnTo, {Hhmm(change.low), Hhmm(change.high)});
    return Say(Message::WheelClockBackTo, {Hhmm(change.high), Hhmm(change.low)});
}

std::string WheelWords::InnerLegend(Wheel::InnerPass pass) const {
    switch (pass) {
        case Wheel::InnerPass::DayBefore: return Say(Message::WheelLegendDayBefore);
        case Wheel::InnerPass::NextDay: return Say(Message::WheelLegendNextDay);
        case Wheel::InnerPass::Again: break;
    }
    return Say(Message::WheelLegendAgain);
}

std::string WheelWords::Centre(const std::vector<std::string>& lines) const {
    std::string text;
    // The test is on the text so far, so empty lines at the start add nothing, and no lines give
    // an empty text.
    for (const auto& line : lines) text = text.empty() ? line : Say(Message::WheelCentreNext, {text, line});
    return text;
}

std::string WheelWords::Hand(std::int64_t dialMinute, std::int32_t offset) const {
    return Say(Message::WheelHand, {Hhmm(dialMinute), Offset(offset)});
}

const Wheel::Words& WheelWording() {
    // Made at the first call and kept for the rest of the run, so callers may hold the reference;
    // C++ makes this first construction happen once even with several threads.
    static const WheelWords words;
    return words;
}

}  // namespace Wording
