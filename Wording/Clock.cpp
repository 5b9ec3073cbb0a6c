#include "Wording/Clock.h"

#include "Cycles/PlaceEntry.h"
#include "Wording/Messages.h"
#include "Wording/Problems.h"

namespace Wording {
namespace {

std::string OffsetText(std::int32_t minutes) { return std::string(Cycles::UtcOffsetText(minutes).View()); }

std::string ClockMinuteText(std::int64_t minute) {
    return std::string(Cycles::MinuteText(Cycles::CivilFromSeconds(minute * 60)).View());
}

}  // namespace

std::string JoinClauses(const std::string& first, const std::string& second) {
    if (first.empty()) return second;
    if (second.empty()) return first;
    return Say(Message::ClauseJoin, {first, second});
}

std::string JoinList(const std::string& first, const std::string& second) {
    if (first.empty()) return second;
    if (second.empty()) return first;
    return Say(Message::ListJoin, {first, second});
}

std::string OffsetsText(const Cycles::OffsetsKept& offsets) {
    std::string text = OffsetText(offsets.first);
    // A clock that jumps forward at the very start (at the date's midnight) leaves out the first
    // minutes of the range: said, since no row or offset after it shows them missing.
    if (offsets.jumpAtStart) text = JoinClauses(text, JumpText(*offsets.jumpAtStart));
    for (const auto& change : offsets.changes) {
        const auto clock = Cycles::CivilFromSeconds((change.utcMinute + change.offsetMinutes) * 60);
        text = JoinList(text, Say(Message::OffsetFrom, {OffsetText(change.offsetMinutes), Cycles::MinuteText(clock).View()}));
    }
    return text;
}

std::string ReadingNote(const Cycles::ClockReading& reading) {
    if (reading.twice) {
        const auto& twice = *reading.twice;
        return Say(twice.secondTaken ? Message::ShownTwiceSecondUsed : Message::ShownTwiceFirstUsed,
                   {ClockMinuteText(twice.clockMinute), twice.zone, OffsetText(twice.firstOffset), OffsetText(twice.secondOffset)});
    }
    if (reading.answeredAsEntered) return AsEnteredNote(*reading.answeredAsEntered);
    return {};
}

std::string AsEnteredNote(const Cycles::Problem& skipped) {
    return Say(Message::AnsweredAsEntered, {Describe(skipped), Cycles::MinuteText(skipped.moment).View().substr(11)});
}

std::string TableClockTime(const Cycles::CivilMoment& clock, std::int32_t offsetMinutes, bool shownTwice) {
    std::string text(Cycles::MinuteText(clock).View().substr(11));
    if (shownTwice) return Say(Message::TimeWithOffset, {text, OffsetText(offsetMinutes)});
    return text;
}

std::string StretchMarks(const Cycles::OpenStretch& stretch, std::int64_t utcFrom, std::int64_t utcTo) {
    const bool before = stretch.utcFirst < utcFrom, after = stretch.utcEnd > utcTo;
    std::string marks = before && after ? Say(Message::OpenBeforeAndAfter)
                        : before        ? Say(Message::OpenedBefore)
                        : after         ? Say(Message::ClosesAfter)
                                        : std::string();
    if (stretch.cutAtStart) marks = JoinClauses(marks, Say(Message::CutAtTablesStart));
    if (stretch.cutAtEnd) marks = JoinClauses(marks, Say(Message::CutAtTablesEnd));
    return marks;
}

}  // namespace Wording
