/*
 * Puts the classical methods' facts into sentences of the spoken language. Small phrases (a
 * pillar, a phase, a role) are said first and handed as values to larger messages, up to
 * MethodLine, which joins a method's codes, its reckoning and the hour read. HowText chooses its
 * explanation by the type the answer's reckoning holds, while ReckoningText chooses the line's
 * shape by the answer's method, so the two must agree. Word order and joining words come from the
 * catalogue, which is why phrases are nested through Say and not glued together here.
 */
#include "Wording/Methods.h"

#include <array>
#include <variant>

#include "Wording/Messages.h"
#include "Wording/Names.h"

namespace Wording {

using namespace Classical;
namespace {

// The index must be 0 to N-1; nothing here checks it, so callers rule out other values first or
// pass an enum whose values match the array.
template <std::size_t N>
Message Of(const std::array<Message, N>& messages, int index) {
    return messages[static_cast<std::size_t>(index)];
}


// Counts from zero: step 0 says StepFirst and step 5 StepSixth. StemHow turns negative steps away
// before calling.
std::string Ordinal(int step) {
    constexpr std::array steps = {Message::StepFirst, Message::StepSecond, Message::StepThird,
                                  Message::StepFourth, Message::StepFifth, Message::StepSixth};
    return Say(Of(steps, step));
}

// The strings made inside the braces live until the whole statement ends, so the views Say
// receives are good for the call. Keeping such a view in a variable for a later statement would
// leave it dangling.
std::string PointInRole(const OpenPoint& point) { return Say(Message::PointInRole, {CodeAndName(point.code), RoleText(point.role)}); }

// A negative step marks a closed hour, and partnerDays then decides whether the partner's stem is
// named as well. Otherwise the point is placed in the sequence of sequenceStem's day: step 2 with
// stem 9 is the third of the Gui day. fromPartner adds the stem of the partner day the point was
// taken from.
std::string StemHow(const StemReckoning& reckoning) {
    if (reckoning.place.step < 0)
        return reckoning.partnerDays ? Say(Message::StemClosedOnPartnerDay, {StemName(reckoning.partnerStem)}) : Say(Message::StemClosed);
    const std::string step = Ordinal(reckoning.place.step);
    const auto day = StemName(reckoning.place.sequenceStem);
    return reckoning.fromPartner ? Say(Message::StemStepFromPartner, {step, day, StemName(reckoning.partnerStem)})
                                 : Say(Message::StemStep, {step, day});
}

std::string TortoiseHow(const TortoiseReckoning& reckoning) {
    const auto& n = reckoning.numbers;
    const auto number = [](int value) { return std::to_string(value); };
    const std::string sum =
        Say(Message::TortoiseSum, {StemName(reckoning.day.stem), number(n.dayStem), BranchName(reckoning.day.branch), number(n.dayBranch),
                                   StemName(reckoning.hour.stem), number(n.hourStem), BranchName(reckoning.hour.branch),
                                   number(n.hourBranch), number(n.sum)});
    // The divisor alone tells the day's kind: 9 is said as a yang day, any other as a yin day.
    const std::string day = Say(n.divisor == 9 ? Message::TortoiseYangDay : Message::TortoiseYinDay);
    // The modulo only chooses the sentence; the number said is the reckoning's own remainder. A
    // sum of 27 with divisor 9 takes TortoiseLeavesNothing, while 20 with divisor 6 takes
    // TortoiseLeaves.
    return Say(n.sum % n.divisor == 0 ? Message::TortoiseLeavesNothing : Message::TortoiseLeaves,
               {sum, number(n.divisor), day, number(n.remainder)});
}

}  // namespace

std::string MethodTitle(Method method) {
    // The method's value is the index, so this list must keep the order of the Method enum. A
    // reordering on one side alone would still compile and give wrong titles; the phase and
    // transporting lists below depend on their enums in the same way.
    constexpr std::array titles = {Message::MethodTitleNaJia, Message::MethodTitleNaZi, Message::MethodTitleLingGui,
                                   Message::MethodTitleFeiTeng};
    return Say(Of(titles, static_cast<int>(method)));
}

std::string PartnerDaysText() {
    // Both numbers come from the calculation, so the text follows if the partner-day rule changes.
    return Say(Message::PartnerDays, {std::to_string(HourPillarsClosedOnBothDays()), std::to_string(Cycles::CycleLength)});
}

std::string PillarName(const StemBranch& pillar) {
    // The two letters have no terminating null, so the view below is given its length. Stem 6 and
    // branch 2 are named Geng and Yin, with the letters at those same places in the code tables.
    const char letters[2] = {StemCode[static_cast<std::size_t>(pillar.stem)], BranchCode[static_cast<std::size_t>(pillar.branch)]};
    return Say(Message::PillarName, {StemName(pillar.stem), BranchName(pillar.branch), std::string_view(letters, 2)});
}

std::string ReadingCell(const ClassicalHour& hour) { return Say(Message::ReadingCell, {PillarName(hour.day), PillarName(hour.hour)}); }

std::string ReadingText(const ClassicalHour& hour) {
    return Say(hour.nextDay ? Message::ReadingNextDayAndHour : Message::ReadingDayAndHour, {PillarName(hour.day), PillarName(hour.hour)});
}

std::string CodeAndName(std::string_view code) { return Say(Message::PointCodeAndName, {code, WhoPointName(code)}); }

std::string PhaseName(Phase phase) {
    constexpr std::array phases = {Message::PhaseWood, Message::PhaseFire, Message::PhaseEarth, Message::PhaseMetal, Message::PhaseWater};
    return Say(Of(phases, static_cast<int>(phase)));
}

std::string TransportingName(Transporting step) {
    constexpr std::array steps = {Message::TransportingWell, Message::TransportingSpring, Message::TransportingStream,
                                  Message::TransportingRiver, Message::TransportingSea};
    return Say(Of(steps, static_cast<int>(step)));
}

// The kind decides which other fields are read: a transporting point uses its step and meridian, a
// mother or child of the day both phases. Sedate and Tonify build their description first and wrap
// it in a second message, since ReckoningText needs the inner one alone.
std::string RoleText(const PointRole& role) {
    switch (role.kind) {
    case RoleKind::Transporting: return Say(Message::RoleTransporting, {TransportingName(role.transporting), WhoMeridianName(role.meridian)});
    case RoleKind::DaySource: return Say(Message::RoleDaySource, {WhoMeridianName(role.meridian), StemName(role.stem)});
    case RoleKind::LodgedSource: return Say(Message::RoleLodgedSource, {WhoMeridianName(role.meridian)});
    case RoleKind::MotherOfDay:
        return Say(Message::RoleMotherOfDay, {PhaseName(role.phase), WhoMeridianName(role.meridian), PhaseName(role.dayPhase)});
    case RoleKind::ChildOfDay:
        return Say(Message::RoleChildOfDay, {PhaseName(role.phase), WhoMeridianName(role.meridian), PhaseName(role.dayPhase)});
    case RoleKind::Sedate:
        return Say(Message::RoleSedateAs, {Say(Message::RoleChildAtPeak, {PhaseName(role.phase), WhoMeridianName(role.meridian)})});
    case RoleKind::Tonify:
        return Say(Message::RoleTonifyAs, {Say(Message::RoleMotherPastPeak, {PhaseName(role.phase), WhoMeridianName(role.meridian)})});
    case RoleKind::Horary: return Say(Message::RoleHorary);
    case RoleKind::Source: return Say(Message::RoleSource);
    case RoleKind::HoursPoint: return Say(Message::RoleHoursPoint);
    case RoleKind::Couple: return Say(Message::RoleCouple);
    }
    return {};
}

// The three source kinds share one word here, though RoleText can tell them apart. Mother and
// child of the day are named by the point's own phase, not the day's.
std::string RoleWord(const PointRole& role) {
    switch (role.kind) {
    case RoleKind::Transporting: return Say(Message::RolePoint, {TransportingName(role.transporting)});
    case RoleKind::MotherOfDay:
    case RoleKind::ChildOfDay: return Say(Message::RolePoint, {PhaseName(role.phase)});
    case RoleKind::DaySource:
    case RoleKind::LodgedSource:
    case RoleKind::Source: return Say(Message::RoleSource);
    case RoleKind::Sedate: return Say(Message::RoleSedate);
    case RoleKind::Tonify: return Say(Message::RoleTonify);
    case RoleKind::Horary: return Say(Message::RoleHorary);
    case RoleKind::HoursPoint: return Say(Message::RoleHoursPoint);
    case RoleKind::Couple: return Say(Message::RoleCouple);
    }
    return {};
}

std::string RoleOf(const MethodAnswer& answer, std::string_view code) {
    std::string roles;
    // Joins from the left, each result becoming the first value of the next RolesJoin: three roles
    // give join(join(a, b), c). The first role is taken bare, so a single one has no joining word.
    for (const auto& role : answer.RolesOf(code)) roles = roles.empty() ? RoleWord(role) : Say(Message::RolesJoin, {roles, RoleWord(role)});
    return roles;
}

// The answers are found by the method's value, so they must stand in the enum's order.
std::string RoleFound(const StretchMethods& methods, const MethodQuery& query) {
    return RoleOf(methods.answers[static_cast<std::size_t>(query.method)], query.code);
}

// The first three kinds are recognised by the type held; whatever remains is taken for the branch
// method and must name two points.
std::string HowText(const MethodAnswer& answer) {
    if (const auto* stem = std::get_if<StemReckoning>(&answer.reckoning)) return StemHow(*stem);
    if (const auto* tortoise = std::get_if<TortoiseReckoning>(&answer.reckoning)) return TortoiseHow(*tortoise);
    if (const auto* flying = std::get_if<FlyingReckoning>(&answer.reckoning)) return Say(Message::FlyingStem, {StemName(flying->hourStem)});
    // The branch method: the points named beside those it opens.
    return Say(Message::BranchNamed, {CodeAndName(answer.named.at(0).code), CodeAndName(answer.named.at(1).code)});
}

std::string ReckoningText(const MethodAnswer& answer) {
    const std::string how = HowText(answer);
    // A closed hour is told by its reason alone. This has to come before the switch, whose cases
    // read points by position.
    if (answer.Closed()) return how;
    switch (answer.method) {
    case Method::NaJia: {
        std::string described;
        for (const auto& point : answer.points)
            described = described.empty() ? PointInRole(point) : Say(Message::PointWithPoint, {described, PointInRole(point)});
        return Say(Message::StemReckoning, {described, how});
    }
    case Method::NaZi: {
        // The line says "sedate" and "tonify" before each point, and so leaves them out of its role.
        const auto& sedate = answer.points.at(0).role;
        // The branch method's points are known by position: the one to sedate first, the one to
        // tonify second.
        const auto& tonify = answer.points.at(1).role;
        return Say(Message::BranchReckoning,
                   {CodeAndName(answer.points[0].code), Say(Message::RoleChildAtPeak, {PhaseName(sedate.phase), WhoMeridianName(sedate.meridian)}),
                    CodeAndName(answer.points[1].code), Say(Message::RoleMotherPastPeak, {PhaseName(tonify.phase), WhoMeridianName(tonify.meridian)}),
                    how});
    }
    case Method::LingGui:
    case Method::FeiTeng:
        return Say(Message::ConfluentReckoning, {CodeAndName(answer.points.at(0).code), CodeAndName(answer.points.at(1).code), how});
    }
    return how;
}

std::string MethodCodes(const MethodAnswer& answer) { return answer.Codes(" ", Say(Message::MethodClosed)); }

std::string MethodLine(const MethodAnswer& answer, const ClassicalHour& hour) {
    return Say(Message::MethodLine, {MethodKey(answer.method), MethodCodes(answer), ReckoningText(answer), ReadingText(hour)});
}

std::vector<std::string> GuideToTheMethods() {
    return {Say(Message::GuideReading), Say(Message::GuideStem, {PartnerDaysText()}), Say(Message::GuideBranch),
            Say(Message::GuideTortoise), Say(Message::GuideFlying)};
}

}  // namespace Wording
