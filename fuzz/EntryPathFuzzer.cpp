// From entry texts to results, as the main window takes them: the integer conversion, the time
// field's reading, the range checks, both steps, the lines and labels and the point. Whatever
// the texts, nothing may crash, read outside a table, or leave a refused step's state changed.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "Cycles/Cycles.h"
#include "Platform/IntegerConversion.h"
#include "Wording/Wording.h"
#include "Readers/TimeEntry.h"

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

// Fields are UTF-16 texts separated by the unit 0xFFFF; the last byte chooses the sex.
std::vector<std::u16string> Fields(const std::uint8_t* data, std::size_t size) {
    std::vector<std::u16string> fields(1);
    for (std::size_t i = 0; i + 1 < size; i += 2) {
        const auto unit = static_cast<char16_t>(data[i] | (data[i + 1] << 8));
        if (unit == 0xFFFF) fields.emplace_back();
        else fields.back().push_back(unit);
    }
    fields.resize(4);
    return fields;
}

bool Convert(const std::u16string& text, std::int32_t& value) {
    bool converted = Platform::TryStrToInt(text, value);
    // The throwing form agrees with the asking form.
    try {
        Require(Platform::StrToInt(text) == value && converted);
    } catch (const Platform::ConversionError&) {
        Require(!converted);
    }
    return converted;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto fields = Fields(data, size);
    const auto sex = (size > 0 && (data[size - 1] & 1)) ? Cycles::Sex::Man : Cycles::Sex::Woman;

    // A state from an earlier, accepted sequence: a refusal must leave it exactly so.
    Cycles::CalculationState state;
    Require(Cycles::RunDateStep(state, 2003, 10, 5) && Cycles::RunTimeStep(state, 14, 30));

    std::int32_t year = 0, month = 0, day = 0;
    if (!Convert(fields[0], year) || !Convert(fields[1], month) || !Convert(fields[2], day)) return 0;
    const auto before = state;
    if (auto step = Cycles::RunDateStep(state, year, month, day); !step) {
        Require(state == before);
        Require(!Wording::Describe(step.Refusal()).empty());
        return 0;
    }
    Require(state.YearIndex >= 0 && state.YearIndex < 60 && state.MonthIndex >= 0 && state.MonthIndex < 60);
    Require(state.DayIndex >= 0 && state.DayIndex < 60);

    const auto time = Readers::NormaliseTimeEntry(fields[3], u"09:45");
    Require(time.fieldText.size() <= 5 && time.hourText.size() <= 2 && time.minuteText.size() <= 2);
    std::int32_t hour = 0, minutes = 0;
    if (!Convert(time.hourText, hour) || !Convert(time.minuteText, minutes)) return 0;
    const auto dated = state;
    if (!Cycles::RunTimeStep(state, hour, minutes)) {
        Require(state == dated);
        return 0;
    }
    Require(state.HourIndex >= 0 && state.HourIndex < 60);

    for (const auto& line : Wording::ComposePillarLines(state.pillars)) Require(line.size() >= 8 && line.size() <= 40);
    const auto point = Cycles::SelectActivePoint(state.pillars, sex);
    Require(point.has_value());
    Require(point->pointIndex >= 0 && point->pointIndex < 60);
    Require(point->x >= 0 && point->x < Cycles::ChartWidth && point->y >= 0 && point->y < Cycles::ChartHeight);
    Require(Wording::PointLabel(*point).starts_with("zentavo - ") && Wording::MeridianLabel(*point).starts_with("meridian - "));
    return 0;
}
