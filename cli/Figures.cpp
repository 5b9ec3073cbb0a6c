/*
 * Fills texts that carry @NAME@ marks with figures taken from the calculation's own constants and
 * functions.
 */
#include "cli/Figures.h"

#include "Classical/Methods.h"
#include "Cycles/OpenStretches.h"
#include "Cycles/Tables.h"

namespace ZentavoCli {

std::array<Figure, 4> Figures() {
    return {{{"FIRST_YEAR", Cycles::FirstYear},
             {"LAST_YEAR", Cycles::LastYear},
             {"LONGEST_SEARCH_DAYS", Cycles::LongestSearchDays},
             {"HOUR_PILLARS_CLOSED", Classical::HourPillarsClosedOnBothDays()}}};
}

std::string WithFigures(std::string text) {
    for (const auto& figure : Figures()) {
        const std::string mark = "@" + std::string(figure.name) + "@", value = std::to_string(figure.value);
        // The search resumes after the inserted value, so a replacement is not scanned again; a
        // mark that matches no figure stays as typed.
        for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
            text.replace(at, mark.size(), value);
    }
    return text;
}

}  // namespace ZentavoCli
