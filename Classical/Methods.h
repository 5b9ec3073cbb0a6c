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
#include <vector>

#include "Classical/Reading.h"

namespace Classical {

enum class Method : std::uint8_t { NaJia, NaZi, LingGui, FeiTeng };
inline constexpr std::array<Method, 4> EveryMethod = {Method::NaJia, Method::NaZi, Method::LingGui, Method::FeiTeng};

std::string_view MethodKey(Method method);     // "na jia": the key of its line
std::string_view MethodOption(Method method);  // "na-jia": as --method names it
std::string_view MethodTitle(Method method);   // "stem method (Na Jia Fa)", "Sacred Tortoise (Ling Gui Ba Fa)"
// The key as --method names it or as it is written, in any case, with the rest of the method's
// name or without it: "na-jia", "Na Jia", "na jia fa", "ling-gui-ba-fa"; false for anything else.
bool ReadMethod(std::string_view text, Method& method);

// What the stem method does in a closed double-hour: nothing (Xu Feng's table alone), or take the
// point its partner day opens at the same hour pillar (Jia-Ji, Yi-Geng, Bing-Xin, Ding-Ren, Wu-Gui).
enum class NaJiaSupplement : std::uint8_t { None, PartnerDay };
// "xu" or "partner"; false for anything else.
bool ReadSupplement(std::string_view text, NaJiaSupplement& supplement);
// How many of the sixty hour pillars the stem method leaves closed on both partner days: those the
// partner days do not open.
int HourPillarsClosedOnBothDays();
// What the partner days do, in a few words for a choice's help: "a closed double-hour takes the
// point its partner day opens at the same hour pillar; 12 of the 60 hour pillars stay closed on both
// days".
std::string PartnerDaysText();

struct OpenPoint {
    std::string_view code;  // "KI1"
    std::string role;       // "sedate: wood point, child of the Kidney at its peak"
};

struct MethodAnswer {
    Method method = Method::NaJia;
    std::vector<OpenPoint> points;  // none: closed
    std::vector<OpenPoint> named;   // named beside them: the branch method's horary and source points
    std::string reckoning;          // the points described and how they follow, as the method's line says it
    std::string how;                // how they follow alone: the sequence, the numbers, the stem

    bool Closed() const { return points.empty(); }
    // The codes in the line's order joined by `separator`, or `closed` when none is open.
    std::string Codes(std::string_view separator, std::string_view closed = "closed") const;
    // What the answer names `code` as, in a word or two, the roles joined by " and ": "sedate",
    // "tonify", "horary point", "source point" (the branch method), "well point", "source point"
    // (the stem method), "the hour's point" (the Sacred Tortoise and the Flying Eight, whose couple
    // goes with it unnamed); empty where it does not name it.
    std::string RoleOf(std::string_view code) const;
    // Whether a search for `code` finds this double-hour: the answer names it in some role.
    bool Names(std::string_view code) const { return !RoleOf(code).empty(); }
};

MethodAnswer Answer(Method method, const ClassicalHour& hour, NaJiaSupplement supplement = NaJiaSupplement::None);

// "na zi: KI1 BL67; sedate KI1 Yongquan (...), ...; day Jia-Zi (Kk), hour Gui-You (Hh)".
std::string MethodLine(const MethodAnswer& answer, const ClassicalHour& hour);

// The stem method's table as Xu Feng gives it: which day's sequence opens a double-hour of the ten
// days (TenDayHour), and its step: 0..4 the transporting points from the well, 5 the point the
// day's stem opens when it comes back. Step -1: closed.
struct NaJiaPlace {
    int sequenceStem = 0;
    int step = -1;
};
NaJiaPlace NaJiaPlaceOf(int tenDayHour);

// The Sacred Tortoise's four numbers, their sum, the divisor and the remainder.
struct TortoiseNumbers {
    int dayStem, dayBranch, hourStem, hourBranch, sum, divisor, remainder;
};
TortoiseNumbers TortoiseNumbersOf(const ClassicalHour& hour);

// Every code a method names in some double-hour, in any role, in the WHO table's order (NamedCodes):
// what a search by it can find. The partner days open no point their partner days do not.
std::vector<std::string_view> PointsNamedBy(Method method);

// The confluent point's couple: SP4-PC6, GB41-TE5, SI3-BL62, LU7-KI6.
std::string_view CoupleOf(std::string_view confluentPoint);

}  // namespace Classical
