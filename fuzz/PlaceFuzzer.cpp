// The longitude and UTC-offset readers on any bytes: a value in range or a refusal naming the
// field, never both, and a refused text leaves the value alone. An accepted longitude written
// back as the answers write it reads again to the same place, to the nearest 0.0001 degree.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "Cycles/PlaceEntry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    double degrees = 1000;
    const std::string problem = Cycles::ReadLongitude(text, degrees);
    if (problem.empty()) {
        if (!(std::fabs(degrees) <= Cycles::LongestLongitude)) std::abort();
        double again = 1000;
        if (!Cycles::ReadLongitude(Cycles::LongitudeText(degrees), again).empty()) std::abort();
        if (!(std::fabs(again - degrees) <= 0.00005 + 1e-12)) std::abort();
    } else if (degrees != 1000 || problem.rfind("longitude '", 0) != 0) {
        std::abort();
    }

    std::int32_t minutes = 100000;
    const std::string wrong = Cycles::ReadUtcOffset(text, minutes);
    if (wrong.empty()) {
        if (minutes < Cycles::LowestUtcOffset || minutes > Cycles::HighestUtcOffset) std::abort();
        std::int32_t again = 100000;
        if (!Cycles::ReadUtcOffset(Cycles::UtcOffsetText(minutes).View(), again).empty() || again != minutes) std::abort();
    } else if (minutes != 100000 || wrong.rfind("UTC offset '", 0) != 0) {
        std::abort();
    }
    return 0;
}
