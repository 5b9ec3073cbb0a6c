#include "Wording/Clock.h"

#include "Wording/Place.h"
#include "Wording/Messages.h"
#include "Wording/Plans.h"
#include "Wording/Points.h"
#include "Wording/Problems.h"

namespace Wording {
namespace {

std::string OffsetText(std::int32_t minutes) { return std::string(Wording::UtcOffsetText(minutes).View()); }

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

std::string MomentLine(const Cycles::CivilMoment& clock, const Cycles::MomentOnClock& answer, const Cycles::TimeSetting& setting,
                       bool estimatedLongitude, std::string_view zone) {
    const std::string offset = OffsetText(answer.reading.offsetMinutes);
    const std::string shown(Cycles::MinuteText(clock).View().substr(11));
    std::string line;
    if (setting.mode == Cycles::TimeMode::Clock) {
        line = Say(Message::MomentByClock, {shown, offset, zone});
    } else {
        const auto& solar = answer.moment;
        // The date only where the sun's differs from the clock's.
        const auto seconds = Cycles::SecondText(solar);
        const std::string_view when = solar.date == clock.date ? seconds.View().substr(11) : seconds.View();
        line = Say(estimatedLongitude ? Message::MomentBySunEstimated : Message::MomentBySun,
                   {Capitalised(ModeName(setting.mode)), when, Wording::LongitudeText(setting.longitude), shown, offset, zone});
    }
    line = AsSentence(line);
    if (const std::string note = ReadingNote(answer.reading); !note.empty())
        line = Say(Message::SentenceAfterSentence, {line, AsSentence(note)});
    // No patient is chosen yet when the moment is answered: the next point without its hand.
    if (answer.next)
        line = Say(Message::SentenceAfterSentence,
                   {line, Say(Message::MomentNext, {NextStretchText(*answer.next, answer.reading.utcMinute, std::nullopt)})});
    return line;
}

std::string FollowedSummary(const std::optional<Cycles::TimeSetting>& chosen, bool estimatedLongitude, std::string_view zone) {
    if (!chosen) return Say(Message::FollowedNothingChosen);
    if (chosen->mode == Cycles::TimeMode::Clock) return Say(Message::FollowedClock, {zone});
    return Say(estimatedLongitude ? Message::FollowedSunEstimated : Message::FollowedSun,
               {Capitalised(ModeName(chosen->mode)), Wording::LongitudeText(chosen->longitude), zone});
}

std::string PrincipalCityBasis(std::string_view zone) { return Say(Message::PrincipalCityBasis, {zone}); }
std::string MeridianBasis(std::int32_t offsetMinutes) { return Say(Message::MeridianBasis, {OffsetText(offsetMinutes)}); }
std::string EstimatedLongitude(double degrees, std::string_view basis) {
    return Say(Message::LongitudeEstimatedFrom, {Wording::LongitudeText(degrees), basis});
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
