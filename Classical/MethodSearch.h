#pragma once
// When a point opens by a classical method, and what the four methods say in each stretch of a
// day's plan: the calculation's own walk from stretch to stretch (the clock's moment or solar
// time, the clock's offsets), read double-hour by double-hour.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Classical/Methods.h"
#include "Cycles/Planning.h"

namespace Classical {

struct MethodQuery {
    Method method = Method::NaJia;
    std::string code;  // "LU7"
    NaJiaSupplement supplement = NaJiaSupplement::None;
};

// Every double-hour from `utcFrom` up to `utcTo` (not included) in which the query's point is
// open, each whole as the calculation's stretches are (one open at `utcFrom` from the minute its
// double-hour began, one open at `utcTo` until it ends); refused as the calculation's search is.
Cycles::StretchSearch FindMethodStretches(const MethodQuery& query, std::int64_t utcFrom, std::int64_t utcTo,
                                          const Cycles::TimeSetting& setting, const Cycles::ClockZone& zone);

// The double-hours of `days` clock days from `from` in which the point is open.
Cycles::StretchSearch SearchMethod(const MethodQuery& query, const Cycles::CivilDate& from, std::int32_t days,
                                   const Cycles::TimeSetting& setting, const Cycles::ZoneSource& zone);

// The four answers in one stretch of a plan or a search, read at its first moment.
struct StretchMethods {
    ClassicalHour hour;
    std::array<MethodAnswer, 4> answers;
};
StretchMethods MethodsOf(const Cycles::OpenStretch& stretch, NaJiaSupplement supplement);
std::array<MethodAnswer, 4> AnswersAt(const ClassicalHour& hour, NaJiaSupplement supplement);

}  // namespace Classical
