#pragma once
// The four classical opening-point methods, each answering for one double-hour from the day's and
// the hour's stem and branch:
// - the stem method (Na Jia Fa), by Xu Feng's table: the transporting points open in turn, every
//   second double-hour, from the last double-hour that carries the day's stem;
// - the branch method (Na Zi Fa), the meridian clock: sedate the meridian at its peak with its
//   child point, tonify the one just past its peak with its mother point;
// - the Eight Methods of the Sacred Tortoise (Ling Gui Ba Fa): the four pillars' numbers summed,
//   divided by 9 on yang days and 6 on yin days, the remainder naming a confluent point;
// - the Flying Eight Methods (Fei Teng Ba Fa): the hour's stem alone names a confluent point.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Classical/Points.h"
#include "Classical/Reading.h"
#include "Cycles/Problem.h"

namespace Classical {

enum class Method : std::uint8_t { NaJia, NaZi, LingGui, FeiTeng };
inline constexpr std::array<Method, 4> EveryMethod = {Method::NaJia, Method::NaZi, Method::LingGui, Method::FeiTeng};

std::string_view MethodKey(Method method);     // "na jia": the key of its line
std::string_view MethodOption(Method method);  // "na-jia": as --method names it

// What the stem method does in a closed double-hour: nothing (Xu Feng's table alone), or take the
// point its partner day opens at the same hour pillar (Jia-Ji, Yi-Geng, Bing-Xin, Ding-Ren, Wu-Gui).
enum class NaJiaSupplement : std::uint8_t { None, PartnerDay };
// How many of the sixty hour pillars the stem method leaves closed on both partner days: those the
// partner days do not open.
int HourPillarsClosedOnBothDays();

// What a point is in an answer, as facts: the wording says them (Wording/Methods.h).
enum class RoleKind : std::uint8_t {
    Transporting,  // the stem method: `transporting` point of `meridian`
    DaySource,     // the stem method's stream step: source point of `meridian`, the meridian of the day `stem`
    LodgedSource,  // beside it on the Ren and Gui days: source point of `meridian` (TE, PC), where the day lodges
    MotherOfDay,   // the day's stem back on a yang day: `phase` point of `meridian` (TE), mother of the day's `dayPhase`
    ChildOfDay,    // ... on a yin day: `phase` point of `meridian` (PC), child of the day's `dayPhase`
    Sedate,        // the branch method: `phase` point, child of `meridian` at its peak
    Tonify,        // the branch method: `phase` point, mother of `meridian` past its peak
    Horary,        // named beside them: the point of the peak meridian's own phase
    Source,        // named beside them: the peak meridian's source point
    HoursPoint,    // the Sacred Tortoise and the Flying Eight: the confluent point the hour names
    Couple,        // its couple, used with it and not what a search finds
};
struct PointRole {
    RoleKind kind = RoleKind::Transporting;
    Meridian meridian = Meridian::LU;
    Transporting transporting = Transporting::Well;
    Phase phase = Phase::Wood;     // the point's phase, where its role gives it
    Phase dayPhase = Phase::Wood;  // MotherOfDay, ChildOfDay: the phase of the day's stem
    int stem = 0;                  // DaySource: the day whose meridian it is (its sequence's day)
    friend bool operator==(const PointRole&, const PointRole&) = default;
};

struct OpenPoint {
    std::string_view code;  // "KI1"
    PointRole role;
};

// The stem method's table as Xu Feng gives it: which day's sequence opens a double-hour of the ten
// days (TenDayHour), and its step: 0..4 the transporting points from the well, 5 the point the
// day's stem opens when it comes back. Step -1: closed.
struct NaJiaPlace {
    int sequenceStem = 0;
    int step = -1;
    friend bool operator==(const NaJiaPlace&, const NaJiaPlace&) = default;
};
NaJiaPlace NaJiaPlaceOf(int tenDayHour);

// The Sacred Tortoise's four numbers, their sum, the divisor and the remainder.
struct TortoiseNumbers {
    int dayStem, dayBranch, hourStem, hourBranch, sum, divisor, remainder;
    friend bool operator==(const TortoiseNumbers&, const TortoiseNumbers&) = default;
};
TortoiseNumbers TortoiseNumbersOf(const ClassicalHour& hour);

// How each method came to its points, beyond the points themselves.
struct StemReckoning {
    NaJiaPlace place;             // the step of whose day's six; step -1: closed
    bool partnerDays = false;     // the partner days were asked for (closed: on this day and its partner)
    bool fromPartner = false;     // the point is the partner day's, at this hour pillar
    int partnerStem = 0;          // the partner day's stem, five on from the day's
};
struct BranchReckoning {};  // the horary and source points named beside the points are all it adds
struct TortoiseReckoning {
    StemBranch day, hour;  // the pillars read
    TortoiseNumbers numbers;
};
struct FlyingReckoning {
    int hourStem = 0;
};
using Reckoning = std::variant<StemReckoning, BranchReckoning, TortoiseReckoning, FlyingReckoning>;

struct MethodAnswer {
    Method method = Method::NaJia;
    std::vector<OpenPoint> points;  // none: closed
    std::vector<OpenPoint> named;   // named beside them: the branch method's horary and source points
    Reckoning reckoning;            // how they follow: the sequence, the numbers, the stem

    bool Closed() const { return points.empty(); }
    // The codes in the line's order joined by `separator`, or `closed` when none is open: the
    // wording's word for it (Wording::MethodCodes), or a sign such as the batch's "-".
    std::string Codes(std::string_view separator, std::string_view closed) const;
    // The roles the answer names `code` in, the points' before those named beside them: a couple
    // goes with the hour's point unnamed. None where it does not name it.
    std::vector<PointRole> RolesOf(std::string_view code) const;
    // Whether a search for `code` finds this double-hour: the answer names it in some role.
    bool Names(std::string_view code) const;
};

MethodAnswer Answer(Method method, const ClassicalHour& hour, NaJiaSupplement supplement = NaJiaSupplement::None);

// Every code a method names in some double-hour, in any role, in the WHO table's order (NamedCodes):
// what a search by it can find. The partner days open no point their partner days do not.
std::vector<std::string_view> PointsNamedBy(Method method);

// The confluent point's couple: SP4-PC6, GB41-TE5, SI3-BL62, LU7-KI6.
std::string_view CoupleOf(std::string_view confluentPoint);

}  // namespace Classical
