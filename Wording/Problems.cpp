/*
 * Turns a Problem into the words that explain it. Describe picks a message by the problem's kind
 * and fills it from the members that kind uses, so value, typed and moment carry different things
 * from one kind to the next. FormMessage, OutsideRange and JumpText supply the parts that need a
 * further choice. Refused ends Describe's text as a sentence, while RangeBox builds its own text
 * from the field and its bounds alone.
 */
#include "Wording/Problems.h"

#include "Wording/Methods.h"
#include "Wording/Place.h"
#include "Wording/Points.h"
#include "Cycles/SolarTime.h"
#include "Cycles/Tables.h"
#include "Wording/Messages.h"
#include "Wording/Quoting.h"

namespace Wording {
namespace {

using Cycles::Field;
using Cycles::ProblemKind;

// Picks the message for input that could not be read, by the field it was meant for. Fields
// without a case of their own, such as Year or Month, get the message for a date.
Message FormMessage(Field field) {
    switch (field) {
        case Field::Longitude: return Message::NotALongitude;
        case Field::UtcOffset: return Message::NotAUtcOffset;
        case Field::Point: return Message::NotAPoint;
        case Field::Method: return Message::NotAMethod;
        case Field::MethodPoint: return Message::NotAMethodPoint;
        case Field::Time: return Message::NotATime;
        case Field::Sex: return Message::NotASex;
        case Field::Days: return Message::NotADays;
        default: return Message::NotADate;
    }
}

std::string Number(std::int64_t value) { return std::to_string(value); }

std::string OutsideRange(const Cycles::Problem& problem) {
    // A longitude and an offset are refused as typed, with the range in their own units.
    if (problem.field == Field::Longitude) return Say(Message::LongitudeOutside, {Quoted(problem.typed)});
    if (problem.field == Field::UtcOffset) return Say(Message::UtcOffsetOutside, {Quoted(problem.typed)});
    // Other fields are whole numbers, so the refused value and both bounds are printed from the
    // problem itself.
    return Say(Message::OutsideRange,
               {FieldName(problem.field), Number(problem.value), Number(problem.low), Number(problem.high)});
}

}  // namespace

std::string FieldName(Field field) {
    switch (field) {
        case Field::Year: return Say(Message::FieldYear);
        case Field::Month: return Say(Message::FieldMonth);
        case Field::Day: return Say(Message::FieldDay);
        case Field::Hour: return Say(Message::FieldHour);
        case Field::Minutes: return Say(Message::FieldMinutes);
        // Every field not listed above is called days here, so a new field that can be out of
        // range needs its own case.
        default: return Say(Message::FieldDays);
    }
}

std::string RangeBox(const Cycles::Problem& refusal) {
    // Pads to at least two digits and never shortens: 0 becomes "00", 59 stays, and 2061 keeps all
    // four.
    const auto twoDigits = [](std::int64_t value) {
        std::string digits = std::to_string(value);
        return digits.size() < 2 ? std::string(2 - digits.size(), '0') + digits : digits;
    };
    const std::string field = FieldName(refusal.field);
    // The field is passed twice, once in capitals and once as it stands, because the message uses
    // both forms.
    return Say(Message::RangeBox, {UpperCased(field), field, twoDigits(refusal.low), twoDigits(refusal.high)});
}

std::string ModeName(Cycles::TimeMode mode) {
    switch (mode) {
        case Cycles::TimeMode::MeanSolar: return Say(Message::ModeMeanSolar);
        case Cycles::TimeMode::TrueSolar: return Say(Message::ModeTrueSolar);
        default: return Say(Message::ModeClock);
    }
}

std::string JumpText(const Cycles::ClockJump& jump) {
    // The same instant is read with the offset before and after the jump. A jump at 01:00 UTC from
    // offset 60 to 120 gives 02:00 and 03:00. Offsets are in minutes, and the sum is turned into
    // seconds for the conversion.
    const auto from = Cycles::CivilFromSeconds((jump.utcMinute + jump.offsetBefore) * 60);
    const auto to = Cycles::CivilFromSeconds((jump.utcMinute + jump.offsetAfter) * 60);
    // The times alone, unless the jump crosses a date.
    const std::size_t skip = from.date == to.date ? 11 : 0;
    // The texts viewed here are temporaries that last until the end of this statement, so the
    // views must not be stored for later use.
    return Say(Message::ClocksJump, {Cycles::MinuteText(from).View().substr(skip), Cycles::MinuteText(to).View().substr(skip),
                                     Wording::UtcOffsetText(jump.offsetBefore).View(), Wording::UtcOffsetText(jump.offsetAfter).View()});
}

std::string Describe(const Cycles::Problem& problem) {
    switch (problem.kind) {
        case ProblemKind::OutsideRange: return OutsideRange(problem);
        case ProblemKind::NotInForm:
            // All form messages get the same three arguments, the quoted input and the two bounds,
            // whichever of them the chosen wording uses.
            return Say(FormMessage(problem.field), {Quoted(problem.typed), Number(problem.low), Number(problem.high)});
        case ProblemKind::SixtyOrMore: return Say(Message::LongitudeSixtyOrMore, {Quoted(problem.typed)});
        case ProblemKind::Uncovered:
            // The moment is shown to the second, the limits of the covered span to the minute.
            return Say(Message::Uncovered, {ModeName(problem.mode), Cycles::SecondText(problem.moment).View(),
                                            Cycles::MinuteText(Cycles::FirstCoveredMoment).View(),
                                            Cycles::MinuteText(Cycles::LastCoveredMoment).View()});
        case ProblemKind::ClockSkips:
            return Say(Message::ClockSkips, {Cycles::MinuteText(problem.moment).View(), problem.zone, JumpText(problem.jump)});
        case ProblemKind::DayNeverHappened: {
            const auto date = Cycles::DateText(problem.moment.date);
            // By clock time the zone's jump alone explains the missing date; by a solar mode the
            // message also names that mode.
            if (problem.mode == Cycles::TimeMode::Clock)
                return Say(Message::DayNeverHappened, {date.View(), problem.zone, JumpText(problem.jump)});
            return Say(Message::DayNeverHappenedBySun, {date.View(), ModeName(problem.mode), problem.zone, JumpText(problem.jump)});
        }
        case ProblemKind::NeverOpens:
            // For this kind, value holds a method's number and typed the point, so whoever builds
            // the problem must set both.
            return Say(Message::NeverOpens, {problem.typed, MethodTitle(static_cast<Classical::Method>(problem.value))});
        case ProblemKind::PastTablesEnd:
            // Here value is a number of days: it chooses singular or plural and is printed as
            // well. The first date is the last day of the tables' final year, the second comes
            // from the problem's moment.
            return Say(CountForm(problem.value, Message::PastTablesEndOne, Message::PastTablesEndOther),
                       {Cycles::DateText({Cycles::LastYear, 12, 31}).View(), Cycles::DateText(problem.moment.date).View(),
                        Number(problem.value)});
        case ProblemKind::HandOutsidePlan: return Say(Message::HandOutsidePlan, {Cycles::MinuteText(problem.moment).View()});
        // For the two zone problems only the zone is quoted; typed is passed on as it stands.
        case ProblemKind::UnknownZone: return Say(Message::ZoneTzUnknown, {Quoted(problem.zone), problem.typed});
        case ProblemKind::LeapSecondZone: return Say(Message::ZoneCountsLeapSeconds, {Quoted(problem.zone), problem.typed});
    }
    // Reached only for a kind with no case above, which yields an empty text.
    return {};
}

// Ends the description as a sentence but leaves its first letter small, unlike AsSentence, which
// also capitalises it.
std::string Refused(const Cycles::Problem& problem) { return Say(Message::Sentence, {Describe(problem)}); }

}  // namespace Wording
