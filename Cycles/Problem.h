#pragma once
// Why an entry or a request cannot be answered, as facts for the wording to say: the kind of
// refusal, the field it concerns, the value as it was typed or given, the range accepted, and for a
// clock the jump the time falls into. Every reader and every check returns its answer as a Result:
// the value, or the one Problem that stands in its way.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include "Cycles/CivilTime.h"
#include "Cycles/TimeMode.h"

namespace Cycles {

// What a problem concerns: a field of the moment, or an entry of a search or a place.
enum class Field : std::uint8_t { Year, Month, Day, Hour, Minutes, Date, Time, Sex, Days, Longitude, UtcOffset, Point, Method, Supplement, MethodPoint };

enum class ProblemKind : std::uint8_t {
    OutsideRange,        // `value` lies outside `low`..`high`
    NotInForm,           // `typed` is not in the form the field accepts
    SixtyOrMore,         // `typed` has minutes or seconds of 60 or more (a longitude)
    Uncovered,           // `moment`, taken by `mode`, lies outside the moments the tables cover
    ClockSkips,          // the clock never shows `moment` in `zone`: it jumps over it (`jump`)
    DayNeverHappened,    // the date of `moment` never happened by `mode` in `zone`: `jump`
    PastTablesEnd,       // a search from the date of `moment` runs past the tables; `value` days fit
    NeverOpens,          // the point `typed` never opens by the classical method numbered `value`
    HandOutsidePlan,     // the clock time `moment` lies in none of the stretches of its day's plan
    UnknownZone,         // the zone `zone` is none of the zone files in the directory `typed`
    LeapSecondZone,      // the zone `zone` counts leap seconds; `typed` is one like it without them
};

// A change of the clock at a UTC minute: the offsets before and after it.
struct ClockJump {
    std::int64_t utcMinute = 0;
    std::int32_t offsetBefore = 0;
    std::int32_t offsetAfter = 0;

    friend bool operator==(const ClockJump&, const ClockJump&) = default;
};

struct Problem {
    ProblemKind kind = ProblemKind::OutsideRange;
    Field field = Field::Year;
    std::string typed;        // the entry as typed, for a refusal of its form
    std::int64_t value = 0;   // the number refused, or what fits
    std::int64_t low = 0;     // the range accepted, both ends included
    std::int64_t high = 0;
    CivilMoment moment;       // the moment or the date refused
    TimeMode mode = TimeMode::Clock;
    std::string zone;         // the clock's zone as the front end names it
    ClockJump jump;

    friend bool operator==(const Problem&, const Problem&) = default;
};

// A text that is not in the form its field accepts.
inline Problem NotInForm(Field field, std::string_view typed) {
    Problem problem;
    problem.kind = ProblemKind::NotInForm;
    problem.field = field;
    problem.typed = std::string(typed);
    return problem;
}

// A value outside the range low..high of its field.
inline Problem OutsideRange(Field field, std::int64_t value, std::int64_t low, std::int64_t high) {
    Problem problem;
    problem.field = field;
    problem.value = value;
    problem.low = low;
    problem.high = high;
    return problem;
}

// A clock time of a day's plan that none of its stretches holds.
inline Problem HandOutsidePlan(const CivilMoment& at) {
    Problem problem;
    problem.kind = ProblemKind::HandOutsidePlan;
    problem.moment = at;
    return problem;
}

// What a check returns when nothing stands in the way.
struct Done {
    friend bool operator==(Done, Done) = default;
};

// A value, or the problem that stands in its way. A refusal is rare and its problem large (the text
// as typed, the zone's name): it is kept apart, so that an answer that passes carries no more than its
// value (the batch and the searches make millions of them).
template <class T = Done>
class [[nodiscard]] Result {
public:
    // Written out rather than defaulted: `return {};` then builds the empty value alone, with no
    // zeroing of the rest.
    Result() requires std::is_same_v<T, Done> : state_(std::in_place_index<0>) {}
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    Result(Problem problem) : state_(std::in_place_index<1>, std::make_unique<Problem>(std::move(problem))) {}
    Result(const Result& other)
        : state_(other.Ok() ? State(std::in_place_index<0>, other.Value())
                            : State(std::in_place_index<1>, std::make_unique<Problem>(other.Refusal()))) {}
    Result(Result&&) noexcept = default;
    Result& operator=(const Result& other) {
        if (this != &other) *this = Result(other);
        return *this;
    }
    Result& operator=(Result&&) noexcept = default;

    bool Ok() const { return state_.index() == 0; }
    explicit operator bool() const { return Ok(); }
    const T& Value() const { return std::get<0>(state_); }
    T& Value() { return std::get<0>(state_); }
    const Problem& Refusal() const { return *std::get<1>(state_); }

private:
    using State = std::variant<T, std::unique_ptr<Problem>>;
    State state_;
};

}  // namespace Cycles
