#include "Classical/Points.h"

#include <algorithm>
#include <cctype>

namespace Classical {
namespace {

using enum Phase;

// Transporting points from the well inwards; the yin meridians' stream point is their source.
constexpr std::array<MeridianPoints, MeridianCount> Meridians = {{
    {"LU", Metal, true, {"LU11", "LU10", "LU9", "LU8", "LU5"}, "LU9", "LU7"},
    {"LI", Metal, false, {"LI1", "LI2", "LI3", "LI5", "LI11"}, "LI4", "LI6"},
    {"ST", Earth, false, {"ST45", "ST44", "ST43", "ST41", "ST36"}, "ST42", "ST40"},
    {"SP", Earth, true, {"SP1", "SP2", "SP3", "SP5", "SP9"}, "SP3", "SP4"},
    {"HT", Fire, true, {"HT9", "HT8", "HT7", "HT4", "HT3"}, "HT7", "HT5"},
    {"SI", Fire, false, {"SI1", "SI2", "SI3", "SI5", "SI8"}, "SI4", "SI7"},
    {"BL", Water, false, {"BL67", "BL66", "BL65", "BL60", "BL40"}, "BL64", "BL58"},
    {"KI", Water, true, {"KI1", "KI2", "KI3", "KI7", "KI10"}, "KI3", "KI4"},
    {"PC", Fire, true, {"PC9", "PC8", "PC7", "PC5", "PC3"}, "PC7", "PC6"},
    {"TE", Fire, false, {"TE1", "TE2", "TE3", "TE6", "TE10"}, "TE4", "TE5"},
    {"GB", Wood, false, {"GB44", "GB43", "GB41", "GB38", "GB34"}, "GB40", "GB37"},
    {"LR", Wood, true, {"LR1", "LR2", "LR3", "LR4", "LR8"}, "LR3", "LR5"},
}};

// The WHO codes of every point the methods name, by meridian: its transporting points from the
// well inwards, then its source, connecting and confluent points not among them.
// WHO Standard Acupuncture Point Locations in the Western Pacific Region (2008).
constexpr std::array<std::string_view, 80> Codes = {
    "LU11", "LU10", "LU9", "LU8", "LU5", "LU7", "LI1", "LI2", "LI3", "LI5", "LI11", "LI4", "LI6", "ST45",
    "ST44", "ST43", "ST41", "ST36", "ST42", "ST40", "SP1", "SP2", "SP3", "SP5", "SP9", "SP4", "HT9", "HT8",
    "HT7", "HT4", "HT3", "HT5", "SI1", "SI2", "SI3", "SI5", "SI8", "SI4", "SI7", "BL67", "BL66", "BL65",
    "BL60", "BL40", "BL64", "BL58", "BL62", "KI1", "KI2", "KI3", "KI7", "KI10", "KI4", "KI6", "PC9", "PC8",
    "PC7", "PC5", "PC3", "PC6", "TE1", "TE2", "TE3", "TE6", "TE10", "TE4", "TE5", "GB44", "GB43", "GB41",
    "GB38", "GB34", "GB40", "GB37", "LR1", "LR2", "LR3", "LR4", "LR8", "LR5",
};

}  // namespace

// Row order in Meridians must match the Meridian enum, because the value is used as the index with
// no check.
const MeridianPoints& PointsOf(Meridian meridian) { return Meridians[static_cast<std::size_t>(meridian)]; }

// Walks the steps from the well until the phase matches. For metal on LU, a yin meridian, the
// steps run wood, fire, earth, metal, so step 3 gives LU8; on LI, a yang meridian, the well is
// already metal and gives LI1.
std::string_view PointOfPhase(Meridian meridian, Phase phase) {
    const auto& points = PointsOf(meridian);
    for (int step = 0; step < 5; ++step)
        if (PhaseOfTransporting(points.yin, static_cast<Transporting>(step)) == phase)
            return points.transporting[static_cast<std::size_t>(step)];
    return {};  // not reached: the five steps carry the five phases
}

bool IsNamedCode(std::string_view code) { return std::find(Codes.begin(), Codes.end(), code) != Codes.end(); }

const std::array<std::string_view, 80>& NamedCodes() { return Codes; }

std::string NormalCode(std::string_view text) {
    std::string code;
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '-' || c == '.') continue;
        code.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
        if (code.size() > 8) return {};
    }
    // "lu07" is LU7: leading zeros of the number dropped.
    const auto digits = std::find_if(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; });
    while (digits != code.end() && *digits == '0' && digits + 1 != code.end()) code.erase(digits);
    return IsNamedCode(code) ? code : std::string();
}

}  // namespace Classical
