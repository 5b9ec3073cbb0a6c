#include "Classical/Methods.h"

#include <algorithm>
#include <cctype>

#include "Classical/Points.h"

namespace Classical {
namespace {

using enum Meridian;

// The meridian each stem rules in the stem method, and the stem's phase (two stems to a phase).
constexpr std::array<Meridian, 10> StemMeridians = {GB, LR, SI, HT, ST, SP, LI, LU, BL, KI};
// Stems 0 and 1 give the first phase, 8 and 9 the fifth; the cast relies on the Phase enum listing
// the phases in the order of the stems.
constexpr Phase StemPhase(int stem) { return static_cast<Phase>(stem / 2); }

// The last double-hour of a day that carries the day's stem: its branch.
constexpr int WellBranch(int stem) {
    // The hour's stem equals the day's where the branch is minus the stem, modulo 10. Twelve
    // branches hold a second such hour only when the first is 0 or 1: stem 0 gives branch 0 and
    // then 10, stem 9 gives 1 and then 11, while stem 1 has only 9.
    const int branch = (10 - stem) % 10;
    return branch + 10 <= 11 ? branch + 10 : branch;
}

// The points of one step of a day's sequence in the stem method, with their roles.
std::vector<OpenPoint> NaJiaPoints(int stem, int step) {
    std::vector<OpenPoint> points;
    const Meridian own = StemMeridians[static_cast<std::size_t>(stem)];
    if (step < 5) {
        const Meridian meridian = StemMeridians[static_cast<std::size_t>((stem + 2 * step) % 10)];
        PointRole role;
        role.kind = RoleKind::Transporting;
        role.meridian = meridian;
        role.transporting = static_cast<Transporting>(step);
        points.push_back({PointsOf(meridian).transporting[static_cast<std::size_t>(step)], role});
        if (step == 2) {
            // The stream step returns to the origin: the source point of the day's own meridian
            // opens with it, and on the last two days the source of the meridian each lodges in.
            PointRole source;
            source.kind = RoleKind::DaySource;
            source.meridian = own;
            source.stem = stem;
            points.push_back({PointsOf(own).source, source});
            PointRole lodged;
            lodged.kind = RoleKind::LodgedSource;
            lodged.meridian = stem == 8 ? TE : PC;
            if (stem == 8 || stem == 9) points.push_back({PointsOf(lodged.meridian).source, lodged});
        }
        return points;
    }
    // The day's stem back in the hour: on yang days the Triple Energizer's point of the phase that
    // generates the day's, on yin days the Pericardium's point of the phase the day's generates.
    PointRole role;
    role.dayPhase = StemPhase(stem);
    if (IsYangStem(stem)) {
        role.kind = RoleKind::MotherOfDay;
        role.meridian = TE;
        role.phase = Generating(role.dayPhase);
    } else {
        role.kind = RoleKind::ChildOfDay;
        role.meridian = PC;
        role.phase = Generated(role.dayPhase);
    }
    points.push_back({PointOfPhase(role.meridian, role.phase), role});
    return points;
}

MethodAnswer NaJia(const ClassicalHour& hour, NaJiaSupplement supplement) {
    MethodAnswer answer;
    answer.method = Method::NaJia;
    const int tenDayHour = TenDayHour(hour);
    StemReckoning reckoning;
    reckoning.place = NaJiaPlaceOf(tenDayHour);
    reckoning.partnerDays = supplement == NaJiaSupplement::PartnerDay;
    reckoning.partnerStem = (hour.day.stem + 5) % 10;
    if (reckoning.place.step < 0 && reckoning.partnerDays) {
        // The partner day, five days on or back, has the same hour pillar sixty double-hours away.
        reckoning.place = NaJiaPlaceOf((tenDayHour + 60) % 120);
        reckoning.fromPartner = reckoning.place.step >= 0;
    }
    if (reckoning.place.step >= 0) answer.points = NaJiaPoints(reckoning.place.sequenceStem, reckoning.place.step);
    answer.reckoning = reckoning;
    return answer;
}

// A double-hour of that branch on a Jia-Zi day: for the answers that read the branch alone.
ClassicalHour HourOf(int branch) { return {{0, 0}, {HourStem(0, branch), branch}, false}; }

MethodAnswer NaZi(const ClassicalHour& hour) {
    // Yin (03:00) is the Lung's peak; the meridians follow in the clock's order.
    const auto peak = static_cast<Meridian>((hour.hour.branch + 10) % 12);
    const auto past = static_cast<Meridian>((hour.hour.branch + 9) % 12);
    const auto role = [](RoleKind kind, Meridian meridian, Phase phase) {
        PointRole made;
        made.kind = kind;
        made.meridian = meridian;
        made.phase = phase;
        return made;
    };
    const Phase child = Generated(PointsOf(peak).phase), mother = Generating(PointsOf(past).phase);
    MethodAnswer answer;
    answer.method = Method::NaZi;
    answer.points.push_back({PointOfPhase(peak, child), role(RoleKind::Sedate, peak, child)});
    answer.points.push_back({PointOfPhase(past, mother), role(RoleKind::Tonify, past, mother)});
    answer.named.push_back({PointOfPhase(peak, PointsOf(peak).phase), role(RoleKind::Horary, peak, PointsOf(peak).phase)});
    answer.named.push_back({PointsOf(peak).source, role(RoleKind::Source, peak, PointsOf(peak).phase)});
    answer.reckoning = BranchReckoning{};
    return answer;
}

// The confluent points by the Sacred Tortoise's remainder 1..9 and by the hour's stem.
constexpr std::array<std::string_view, 10> TortoisePoints = {"", "BL62", "KI6", "TE5", "GB41", "KI6", "SP4", "SI3", "PC6", "LU7"};
// Indexed by stem 0 to 9. There are eight points for ten stems, so stems 8 and 9 repeat the points
// of 0 and 1.
constexpr std::array<std::string_view, 10> FlyingPoints = {"SP4", "BL62", "PC6", "KI6", "GB41", "LU7", "TE5", "SI3", "SP4", "BL62"};

MethodAnswer Confluent(Method method, std::string_view point, Reckoning reckoning) {
    MethodAnswer answer;
    answer.method = method;
    PointRole role;
    role.kind = RoleKind::HoursPoint;
    answer.points.push_back({point, role});
    role.kind = RoleKind::Couple;
    answer.points.push_back({CoupleOf(point), role});
    answer.reckoning = reckoning;
    return answer;
}

MethodAnswer LingGui(const ClassicalHour& hour) {
    const auto numbers = TortoiseNumbersOf(hour);
    return Confluent(Method::LingGui, TortoisePoints[static_cast<std::size_t>(numbers.remainder)],
                     TortoiseReckoning{hour.day, hour.hour, numbers});
}

MethodAnswer FeiTeng(const ClassicalHour& hour) {
    return Confluent(Method::FeiTeng, FlyingPoints[static_cast<std::size_t>(hour.hour.stem)], FlyingReckoning{hour.hour.stem});
}

}  // namespace

// The three name tables below are indexed by the enum's value; a new or moved Method has to be
// changed in each of them.
std::string_view MethodKey(Method method) {
    constexpr std::array<std::string_view, 4> keys = {"na jia", "na zi", "ling gui", "fei teng"};
    return keys[static_cast<std::size_t>(method)];
}

std::string_view MethodOption(Method method) {
    constexpr std::array<std::string_view, 4> options = {"na-jia", "na-zi", "ling-gui", "fei-teng"};
    return options[static_cast<std::size_t>(method)];
}

int HourPillarsClosedOnBothDays() {
    // Each hour pillar comes twice in the ten days of the table, sixty double-hours apart, once on
    // each of two partner days.
    int closed = 0;
    // Half the table is enough, since each step looks at both partner hours; going on to 120 would
    // count every pair twice. Double-hours 6 and 66, for example, are both closed and count as
    // one.
    for (int tenDayHour = 0; tenDayHour < 60; ++tenDayHour)
        if (NaJiaPlaceOf(tenDayHour).step < 0 && NaJiaPlaceOf(tenDayHour + 60).step < 0) ++closed;
    return closed;
}

std::string MethodAnswer::Codes(std::string_view separator, std::string_view closed) const {
    if (points.empty()) return std::string(closed);
    std::string codes;
    for (const auto& point : points) {
        if (!codes.empty()) codes += separator;
        codes += point.code;
    }
    return codes;
}

std::vector<PointRole> MethodAnswer::RolesOf(std::string_view code) const {
    std::vector<PointRole> roles;
    for (const auto* list : {&points, &named})
        for (const auto& point : *list)
            if (point.code == code && point.role.kind != RoleKind::Couple) roles.push_back(point.role);
    return roles;
}

bool MethodAnswer::Names(std::string_view code) const {
    // RolesOf without making its list: a search asks this of every double-hour.
    for (const auto* list : {&points, &named})
        for (const auto& point : *list)
            if (point.code == code && point.role.kind != RoleKind::Couple) return true;
    return false;
}

MethodAnswer Answer(Method method, const ClassicalHour& hour, NaJiaSupplement supplement) {
    switch (method) {
    case Method::NaJia: return NaJia(hour, supplement);
    case Method::NaZi: return NaZi(hour);
    case Method::LingGui: return LingGui(hour);
    case Method::FeiTeng: return FeiTeng(hour);
    }
    // Reached only with a value outside the enum; the answer is then an empty one, which reads as
    // closed.
    return {};
}

NaJiaPlace NaJiaPlaceOf(int tenDayHour) {
    for (int stem = 0; stem < 10; ++stem) {
        // The wells fall at 10, 21, 32 and so on to 98, eleven apart, and the last at 119. A
        // sequence ends ten after its well, so no two sequences share a double-hour and the first
        // match is the only one. The last sequence wraps round to 1, 3, 5, 7 and 9 of the first
        // day, and 109 to 118 stay closed.
        const int well = 12 * stem + WellBranch(stem);
        for (int step = 0; step < 6; ++step)
            if ((well + 2 * step) % 120 == tenDayHour) return {stem, step};
    }
    // The default place has step -1, closed; a number outside 0 to 119 ends here too.
    return {};
}

TortoiseNumbers TortoiseNumbersOf(const ClassicalHour& hour) {
    // A Jia-Zi day at its Jia-Zi hour gives 10 + 7 + 9 + 9 = 35; divided by 9 on this yang day it
    // leaves 8, which is PC6.
    constexpr std::array<int, 10> dayStems = {10, 9, 7, 8, 7, 10, 9, 7, 8, 7};
    constexpr std::array<int, 12> dayBranches = {7, 10, 8, 8, 10, 7, 7, 10, 9, 9, 10, 7};
    constexpr std::array<int, 10> hourStems = {9, 8, 7, 6, 5, 9, 8, 7, 6, 5};
    constexpr std::array<int, 12> hourBranches = {9, 8, 7, 6, 5, 4, 9, 8, 7, 6, 5, 4};
    TortoiseNumbers n{};
    n.dayStem = dayStems[static_cast<std::size_t>(hour.day.stem)];
    n.dayBranch = dayBranches[static_cast<std::size_t>(hour.day.branch)];
    n.hourStem = hourStems[static_cast<std::size_t>(hour.hour.stem)];
    n.hourBranch = hourBranches[static_cast<std::size_t>(hour.hour.branch)];
    n.sum = n.dayStem + n.dayBranch + n.hourStem + n.hourBranch;
    n.divisor = IsYangStem(hour.day.stem) ? 9 : 6;
    // A Yi-Chou day at Xin-Si gives 9 + 10 + 7 + 4 = 30, which 6 divides evenly, so the remainder
    // counts as 6 and the point is SP4.
    n.remainder = n.sum % n.divisor == 0 ? n.divisor : n.sum % n.divisor;
    return n;
}

std::vector<std::string_view> PointsNamedBy(Method method) {
    // What each method can name, from its rules rather than from every hour's answer and text.
    std::vector<std::string_view> opened;
    switch (method) {
    case Method::NaJia:
        for (int stem = 0; stem < 10; ++stem)
            for (int step = 0; step < 6; ++step)
                for (const auto& point : NaJiaPoints(stem, step)) opened.push_back(point.code);
        break;
    case Method::NaZi:
        for (int branch = 0; branch < 12; ++branch) {
            // The branch method reads nothing but the hour's branch, so twelve made-up hours on
            // one day cover all its answers.
            const auto answer = NaZi(HourOf(branch));
            for (const auto* list : {&answer.points, &answer.named})
                for (const auto& point : *list) opened.push_back(point.code);
        }
        break;
    case Method::LingGui:
        // The sixty day pillars are the pairs of day % 10 and day % 12, and the hour's stem
        // follows from the day's, so these 720 cases are all there are. Only the hour's point is
        // listed, as in RoleOf.
        for (int day = 0; day < 60; ++day)
            for (int branch = 0; branch < 12; ++branch) {
                const ClassicalHour hour{{day % 10, day % 12}, {HourStem(day % 10, branch), branch}, false};
                opened.push_back(TortoisePoints[static_cast<std::size_t>(TortoiseNumbersOf(hour).remainder)]);
            }
        break;
    case Method::FeiTeng:
        opened.assign(FlyingPoints.begin(), FlyingPoints.end());
        break;
    }
    std::vector<std::string_view> ordered;
    // Walking the table's codes gives the order, and a code repeated in `opened` adds nothing.
    for (const auto code : NamedCodes())
        if (std::find(opened.begin(), opened.end(), code) != opened.end()) ordered.push_back(code);
    return ordered;
}

// Works from either side of a couple and gives an empty view for any other code. The returned view
// refers to a literal, so it outlives the local table.
std::string_view CoupleOf(std::string_view point) {
    constexpr std::array<std::array<std::string_view, 2>, 4> couples = {{{"SP4", "PC6"}, {"GB41", "TE5"}, {"SI3", "BL62"}, {"LU7", "KI6"}}};
    for (const auto& couple : couples) {
        if (couple[0] == point) return couple[1];
        if (couple[1] == point) return couple[0];
    }
    return {};
}

}  // namespace Classical
