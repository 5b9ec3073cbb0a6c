#pragma once
// What a refusal or a reading says, for tests that hold the words a front end shows.

#include <optional>
#include <string>

#include "Cycles/OpenStretches.h"
#include "Wording/Clock.h"
#include "Wording/Problems.h"

namespace Testing {

inline std::string Said(const std::optional<Cycles::Problem>& problem) {
    return problem ? Wording::Describe(*problem) : std::string();
}
template <class T>
std::string Said(const Cycles::Result<T>& result) {
    return result ? std::string() : Wording::Describe(result.Refusal());
}
inline std::string Note(const Cycles::ClockReading& reading) { return Wording::ReadingNote(reading); }

}  // namespace Testing
