/*
 * Looks up the names of meridians, points, stems and branches and says them in the current
 * language. The tables hold message identifiers rather than text, so a change of language needs no
 * change here. Meridians, stems and branches are found by position, which ties the order of each
 * table to the numbering its callers use, while WHO points are searched by code. Lookups by
 * letter, code or calculation row return an empty string when nothing matches; those by enum, stem
 * or branch number expect a valid value.
 */
#include "Wording/Names.h"

#include <array>
#include <cstddef>
#include <utility>

#include "Cycles/Tables.h"
#include "Wording/Messages.h"

namespace Wording {
namespace {

// In the calculation's row order, the letters a..l of Cycles::MeridianLetters.
constexpr std::array<Message, 12> DesignedMeridians = {
    Message::MeridianLung,          Message::MeridianSpleen,  Message::MeridianHeart,          Message::MeridianKidney,
    Message::MeridianLiver,         Message::MeridianPericardium, Message::MeridianLargeIntestine, Message::MeridianStomach,
    Message::MeridianSmallIntestine, Message::MeridianUrinaryBladder, Message::MeridianGallBladder, Message::MeridianTripleHeater,
};

// In the order of Classical::Meridian.
constexpr std::array<Message, Classical::MeridianCount> WhoMeridians = {
    Message::WhoMeridianLU, Message::WhoMeridianLI, Message::WhoMeridianST, Message::WhoMeridianSP,
    Message::WhoMeridianHT, Message::WhoMeridianSI, Message::WhoMeridianBL, Message::WhoMeridianKI,
    Message::WhoMeridianPC, Message::WhoMeridianTE, Message::WhoMeridianGB, Message::WhoMeridianLR,
};

// Searched by code, so the order does not affect the result. Codes must match exactly, capitals
// included: "LU11" is found, "lu11" is not. A code added here needs its own message in the
// catalogue.
constexpr std::pair<std::string_view, Message> WhoPoints[] = {
    {"LU11", Message::PointLU11}, {"LU10", Message::PointLU10}, {"LU9", Message::PointLU9},
    {"LU8", Message::PointLU8}, {"LU5", Message::PointLU5}, {"LU7", Message::PointLU7},
    {"LI1", Message::PointLI1}, {"LI2", Message::PointLI2}, {"LI3", Message::PointLI3},
    {"LI5", Message::PointLI5}, {"LI11", Message::PointLI11}, {"LI4", Message::PointLI4},
    {"LI6", Message::PointLI6}, {"ST45", Message::PointST45}, {"ST44", Message::PointST44},
    {"ST43", Message::PointST43}, {"ST41", Message::PointST41}, {"ST36", Message::PointST36},
    {"ST42", Message::PointST42}, {"ST40", Message::PointST40}, {"SP1", Message::PointSP1},
    {"SP2", Message::PointSP2}, {"SP3", Message::PointSP3}, {"SP5", Message::PointSP5},
    {"SP9", Message::PointSP9}, {"SP4", Message::PointSP4}, {"HT9", Message::PointHT9},
    {"HT8", Message::PointHT8}, {"HT7", Message::PointHT7}, {"HT4", Message::PointHT4},
    {"HT3", Message::PointHT3}, {"HT5", Message::PointHT5}, {"SI1", Message::PointSI1},
    {"SI2", Message::PointSI2}, {"SI3", Message::PointSI3}, {"SI5", Message::PointSI5},
    {"SI8", Message::PointSI8}, {"SI4", Message::PointSI4}, {"SI7", Message::PointSI7},
    {"BL67", Message::PointBL67}, {"BL66", Message::PointBL66}, {"BL65", Message::PointBL65},
    {"BL60", Message::PointBL60}, {"BL40", Message::PointBL40}, {"BL64", Message::PointBL64},
    {"BL58", Message::PointBL58}, {"BL62", Message::PointBL62}, {"KI1", Message::PointKI1},
    {"KI2", Message::PointKI2}, {"KI3", Message::PointKI3}, {"KI7", Message::PointKI7},
    {"KI10", Message::PointKI10}, {"KI4", Message::PointKI4}, {"KI6", Message::PointKI6},
    {"PC9", Message::PointPC9}, {"PC8", Message::PointPC8}, {"PC7", Message::PointPC7},
    {"PC5", Message::PointPC5}, {"PC3", Message::PointPC3}, {"PC6", Message::PointPC6},
    {"TE1", Message::PointTE1}, {"TE2", Message::PointTE2}, {"TE3", Message::PointTE3},
    {"TE6", Message::PointTE6}, {"TE10", Message::PointTE10}, {"TE4", Message::PointTE4},
    {"TE5", Message::PointTE5}, {"GB44", Message::PointGB44}, {"GB43", Message::PointGB43},
    {"GB41", Message::PointGB41}, {"GB38", Message::PointGB38}, {"GB34", Message::PointGB34},
    {"GB40", Message::PointGB40}, {"GB37", Message::PointGB37}, {"LR1", Message::PointLR1},
    {"LR2", Message::PointLR2}, {"LR3", Message::PointLR3}, {"LR4", Message::PointLR4},
    {"LR8", Message::PointLR8}, {"LR5", Message::PointLR5},
};

// The place is the stem's number, 0 for Jia to 9 for Gui. As the size is fixed, a dropped entry
// would still compile: the later names would move up and the last place would hold the first
// message of the enum.
constexpr std::array<Message, 10> Stems = {
    Message::StemJia, Message::StemYi,   Message::StemBing, Message::StemDing, Message::StemWu,
    Message::StemJi,  Message::StemGeng, Message::StemXin,  Message::StemRen,  Message::StemGui,
};
// Numbered from 0 for Zi to 11 for Hai. BranchWu, at 6, is a different message from StemWu, at 4
// among the stems.
constexpr std::array<Message, 12> Branches = {
    Message::BranchZi, Message::BranchChou, Message::BranchYin,  Message::BranchMao, Message::BranchChen, Message::BranchSi,
    Message::BranchWu, Message::BranchWei,  Message::BranchShen, Message::BranchYou, Message::BranchXu,   Message::BranchHai,
};

}  // namespace

std::string MeridianName(char letter) {
    // The row is a place in DesignedMeridians, not in the alphabet: Small Intestine, the name for
    // f, stands at row 8. A negative row means the character is no meridian's letter.
    const int row = Cycles::PositionIn(Cycles::MeridianPositions, Cycles::LowerCase(letter));
    return row < 0 ? std::string() : Say(DesignedMeridians[static_cast<std::size_t>(row)]);
}

std::string MeridianOfPoint(const Cycles::ActivePoint& point) {
    // Five points a meridian, the rows in the meridians' order.
    const auto row = static_cast<std::size_t>(point.pointIndex / 5);
    // Indices 0 to 4 are row 0, and 12 is row 2, the Heart. Going through the row's letter leaves
    // the naming to MeridianName; a row past the last letter gives an empty name.
    return row < Cycles::MeridianLetters.size() ? MeridianName(Cycles::MeridianLetters[row]) : std::string();
}

// The enum's value is used as the index unchecked, so the table must follow the enum's order.
std::string WhoMeridianName(Classical::Meridian meridian) { return Say(WhoMeridians[static_cast<std::size_t>(meridian)]); }

std::string WhoPointName(std::string_view code) {
    // An empty result lets a caller tell an unknown code from a known one.
    for (const auto& [named, message] : WhoPoints)
        if (named == code) return Say(message);
    return {};
}

// The number must already be within 0 to 9, and a branch's within 0 to 11; neither is brought into
// range here.
std::string StemName(int stem) { return Say(Stems[static_cast<std::size_t>(stem)]); }
std::string BranchName(int branch) { return Say(Branches[static_cast<std::size_t>(branch)]); }

}  // namespace Wording
