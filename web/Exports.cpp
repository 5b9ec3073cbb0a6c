// What the browser page asks of the calculation, as plain C functions of a WebAssembly module:
// no I/O and no exceptions. Each call writes its answer as text into one buffer the page then
// reads: one line per fact, a key, a tab and the value, in ASCII.
//
// Numbers arrive as JavaScript numbers (doubles). The page passes only whole numbers within
// JavaScript's exact integer range; they are checked here against the same ranges as everywhere
// else, as 64-bit integers, so no number is ever wrapped into range on its way in.

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string_view>

#include "Cycles/Cycles.h"

namespace {

// Codes the exported functions return.
constexpr int Answered = 0;
constexpr int Refused = 1;
// The answer did not fit its buffer, or the calculation gave no point for a moment it accepted.
constexpr int Failed = 2;

class AnswerText {
public:
    void Clear() {
        size_ = 0;
        overflow_ = false;
    }

    void Line(std::string_view key, std::string_view value) {
        Append(key);
        Append("\t");
        Append(value);
        Append("\n");
    }

    void Line(std::string_view key, std::int32_t number) {
        char digits[12];
        const auto written = std::to_chars(digits, digits + sizeof digits, number);
        Line(key, std::string_view(digits, static_cast<std::size_t>(written.ptr - digits)));
    }

    // A row of several values, separated by tabs.
    void Row(std::string_view key, std::initializer_list<std::string_view> values) {
        Append(key);
        for (std::string_view value : values) {
            Append("\t");
            Append(value);
        }
        Append("\n");
    }

    int Finish(int code) const { return overflow_ ? Failed : code; }
    const char* Data() const { return text_; }
    std::size_t Size() const { return size_; }

private:
    void Append(std::string_view text) {
        if (overflow_ || text.size() > sizeof text_ - size_) {
            overflow_ = true;
            return;
        }
        std::memcpy(text_ + size_, text.data(), text.size());
        size_ += text.size();
    }

    char text_[8192];
    std::size_t size_ = 0;
    bool overflow_ = false;
};

AnswerText answer;

// A number from the page as a 64-bit integer. One beyond that range, or no number at all, lands
// on an edge of it, which every check refuses.
std::int64_t Whole(double value) {
    if (value >= 9.0e18) return INT64_MAX;
    if (!(value > -9.0e18)) return INT64_MIN;
    return static_cast<std::int64_t>(value);
}

int Refuse(const Cycles::Refusal& refusal) {
    answer.Line("refused", Cycles::FieldName(refusal.field));
    answer.Line("message", Cycles::DescribeRefusal(refusal));
    return answer.Finish(Refused);
}

void PillarLines(const Cycles::PillarSet& pillars, std::size_t count) {
    const auto lines = Cycles::ComposePillarLines(pillars);
    for (std::size_t i = 0; i < count; ++i) answer.Line("line", lines[i].View());
}

}  // namespace

extern "C" {

// The four pillars of a moment and the point open for a man (man = 1) or a woman (man = 0).
// Answered: year, month, day, hour, four "line"s, side, view, code, x, y, pointerFromRight,
// pointLabel, meridianLabel, hand, viewName, description. Refused: refused (the field's name)
// and message ("year 2062 is outside 2002..2061").
__attribute__((export_name("zentavo_moment"))) int ZentavoMoment(double year, double month, double day, double hour,
                                                                  double minutes, int man) {
    answer.Clear();
    if (auto wrong = Cycles::ValidateMoment(Whole(year), Whole(month), Whole(day), Whole(hour), Whole(minutes)))
        return Refuse(*wrong);
    const auto [pillars, refusal] =
        Cycles::PillarsOf(static_cast<std::int32_t>(year), static_cast<std::int32_t>(month),
                          static_cast<std::int32_t>(day), static_cast<std::int32_t>(hour), static_cast<std::int32_t>(minutes));
    if (refusal) return Refuse(*refusal);
    const auto point = Cycles::SelectActivePoint(pillars, man ? Cycles::Sex::Man : Cycles::Sex::Woman);
    if (!point) return answer.Finish(Failed);

    answer.Line("year", pillars.year.View());
    answer.Line("month", pillars.month.View());
    answer.Line("day", pillars.day.View());
    answer.Line("hour", pillars.hour.View());
    PillarLines(pillars, 4);
    answer.Line("side", std::string_view(&point->ChartSide, 1));
    answer.Line("view", std::string_view(&point->ChartView, 1));
    answer.Line("code", Cycles::TrimmedCode(*point));
    answer.Line("x", point->x);
    answer.Line("y", point->y);
    answer.Line("pointerFromRight", point->PointerFromRight ? "1" : "0");
    answer.Line("pointLabel", point->pointLabel.View());
    answer.Line("meridianLabel", point->meridianLabel.View());
    answer.Line("hand", Cycles::HandName(*point));
    answer.Line("viewName", Cycles::ViewName(*point));
    answer.Line("description", Cycles::DescribeChart(*point));
    return answer.Finish(Answered);
}

// A day's plan: the date's year, month and day pairs and lines, then one "stretch" row per
// stretch of the day in clock order: first and last minute as HH:MM, the hour pair, its
// meridian, and for a man then a woman the point's code, side and view.
__attribute__((export_name("zentavo_day_plan"))) int ZentavoDayPlan(double year, double month, double day) {
    answer.Clear();
    Cycles::CalculationState state;
    if (auto wrong = Cycles::ValidateDate(Whole(year), Whole(month), Whole(day))) return Refuse(*wrong);
    if (auto wrong = Cycles::RunDateStep(state, static_cast<std::int32_t>(year), static_cast<std::int32_t>(month),
                                         static_cast<std::int32_t>(day)))
        return Refuse(*wrong);
    answer.Line("year", state.pillars.year.View());
    answer.Line("month", state.pillars.month.View());
    answer.Line("day", state.pillars.day.View());
    PillarLines(state.pillars, 3);

    for (const auto& stretch : Cycles::DayStretches) {
        if (auto wrong = Cycles::RunTimeStep(state, stretch.first / 60, stretch.first % 60)) return Refuse(*wrong);
        const auto man = Cycles::SelectActivePoint(state.pillars, Cycles::Sex::Man);
        const auto woman = Cycles::SelectActivePoint(state.pillars, Cycles::Sex::Woman);
        if (!man || !woman) return answer.Finish(Failed);
        const auto hour = state.pillars.hour.View();
        const auto first = Cycles::ClockText(stretch.first), last = Cycles::ClockText(stretch.last);
        answer.Row("stretch", {first.View(), last.View(), hour.substr(0, 2),
                               Cycles::MeridianName(hour[1]), Cycles::TrimmedCode(*man),
                               std::string_view(&man->ChartSide, 1), std::string_view(&man->ChartView, 1),
                               Cycles::TrimmedCode(*woman), std::string_view(&woman->ChartSide, 1),
                               std::string_view(&woman->ChartView, 1)});
    }
    return answer.Finish(Answered);
}

// Where the last answer lies in the module's memory, and its length in bytes.
__attribute__((export_name("zentavo_answer"))) const char* ZentavoAnswer() { return answer.Data(); }
__attribute__((export_name("zentavo_answer_size"))) std::size_t ZentavoAnswerSize() { return answer.Size(); }

}  // extern "C"
