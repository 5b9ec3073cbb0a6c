#include "Classical/Points.h"

#include <algorithm>
#include <cctype>

namespace Classical {
namespace {

using enum Phase;

// Transporting points from the well inwards; the yin meridians' stream point is their source.
constexpr std::array<MeridianPoints, MeridianCount> Meridians = {{
    {"LU", "Lung", Metal, true, {"LU11", "LU10", "LU9", "LU8", "LU5"}, "LU9", "LU7"},
    {"LI", "Large Intestine", Metal, false, {"LI1", "LI2", "LI3", "LI5", "LI11"}, "LI4", "LI6"},
    {"ST", "Stomach", Earth, false, {"ST45", "ST44", "ST43", "ST41", "ST36"}, "ST42", "ST40"},
    {"SP", "Spleen", Earth, true, {"SP1", "SP2", "SP3", "SP5", "SP9"}, "SP3", "SP4"},
    {"HT", "Heart", Fire, true, {"HT9", "HT8", "HT7", "HT4", "HT3"}, "HT7", "HT5"},
    {"SI", "Small Intestine", Fire, false, {"SI1", "SI2", "SI3", "SI5", "SI8"}, "SI4", "SI7"},
    {"BL", "Bladder", Water, false, {"BL67", "BL66", "BL65", "BL60", "BL40"}, "BL64", "BL58"},
    {"KI", "Kidney", Water, true, {"KI1", "KI2", "KI3", "KI7", "KI10"}, "KI3", "KI4"},
    {"PC", "Pericardium", Fire, true, {"PC9", "PC8", "PC7", "PC5", "PC3"}, "PC7", "PC6"},
    {"TE", "Triple Energizer", Fire, false, {"TE1", "TE2", "TE3", "TE6", "TE10"}, "TE4", "TE5"},
    {"GB", "Gallbladder", Wood, false, {"GB44", "GB43", "GB41", "GB38", "GB34"}, "GB40", "GB37"},
    {"LR", "Liver", Wood, true, {"LR1", "LR2", "LR3", "LR4", "LR8"}, "LR3", "LR5"},
}};

struct NamedPoint {
    std::string_view code;
    std::string_view name;
};
// WHO Standard Acupuncture Point Locations in the Western Pacific Region (2008).
constexpr std::array<NamedPoint, 80> Names = {{
    {"LU11", "Shaoshang"}, {"LU10", "Yuji"}, {"LU9", "Taiyuan"}, {"LU8", "Jingqu"}, {"LU5", "Chize"}, {"LU7", "Lieque"},
    {"LI1", "Shangyang"}, {"LI2", "Erjian"}, {"LI3", "Sanjian"}, {"LI5", "Yangxi"}, {"LI11", "Quchi"}, {"LI4", "Hegu"},
    {"LI6", "Pianli"},
    {"ST45", "Lidui"}, {"ST44", "Neiting"}, {"ST43", "Xiangu"}, {"ST41", "Jiexi"}, {"ST36", "Zusanli"},
    {"ST42", "Chongyang"}, {"ST40", "Fenglong"},
    {"SP1", "Yinbai"}, {"SP2", "Dadu"}, {"SP3", "Taibai"}, {"SP5", "Shangqiu"}, {"SP9", "Yinlingquan"}, {"SP4", "Gongsun"},
    {"HT9", "Shaochong"}, {"HT8", "Shaofu"}, {"HT7", "Shenmen"}, {"HT4", "Lingdao"}, {"HT3", "Shaohai"}, {"HT5", "Tongli"},
    {"SI1", "Shaoze"}, {"SI2", "Qiangu"}, {"SI3", "Houxi"}, {"SI5", "Yanggu"}, {"SI8", "Xiaohai"}, {"SI4", "Wangu"},
    {"SI7", "Zhizheng"},
    {"BL67", "Zhiyin"}, {"BL66", "Zutonggu"}, {"BL65", "Shugu"}, {"BL60", "Kunlun"}, {"BL40", "Weizhong"},
    {"BL64", "Jinggu"}, {"BL58", "Feiyang"}, {"BL62", "Shenmai"},
    {"KI1", "Yongquan"}, {"KI2", "Rangu"}, {"KI3", "Taixi"}, {"KI7", "Fuliu"}, {"KI10", "Yingu"}, {"KI4", "Dazhong"},
    {"KI6", "Zhaohai"},
    {"PC9", "Zhongchong"}, {"PC8", "Laogong"}, {"PC7", "Daling"}, {"PC5", "Jianshi"}, {"PC3", "Quze"}, {"PC6", "Neiguan"},
    {"TE1", "Guanchong"}, {"TE2", "Yemen"}, {"TE3", "Zhongzhu"}, {"TE6", "Zhigou"}, {"TE10", "Tianjing"}, {"TE4", "Yangchi"},
    {"TE5", "Waiguan"},
    {"GB44", "Zuqiaoyin"}, {"GB43", "Xiaxi"}, {"GB41", "Zulinqi"}, {"GB38", "Yangfu"}, {"GB34", "Yanglingquan"},
    {"GB40", "Qiuxu"}, {"GB37", "Guangming"},
    {"LR1", "Dadun"}, {"LR2", "Xingjian"}, {"LR3", "Taichong"}, {"LR4", "Zhongfeng"}, {"LR8", "Ququan"}, {"LR5", "Ligou"},
}};

constexpr std::array<std::string_view, 80> Codes = [] {
    std::array<std::string_view, 80> codes{};
    for (std::size_t i = 0; i < Names.size(); ++i) codes[i] = Names[i].code;
    return codes;
}();

}  // namespace

const MeridianPoints& PointsOf(Meridian meridian) { return Meridians[static_cast<std::size_t>(meridian)]; }

std::string_view PointOfPhase(Meridian meridian, Phase phase) {
    const auto& points = PointsOf(meridian);
    for (int step = 0; step < 5; ++step)
        if (PhaseOfTransporting(points.yin, static_cast<Transporting>(step)) == phase)
            return points.transporting[static_cast<std::size_t>(step)];
    return {};  // not reached: the five steps carry the five phases
}

std::string_view PointName(std::string_view code) {
    for (const auto& point : Names)
        if (point.code == code) return point.name;
    return {};
}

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
    return PointName(code).empty() ? std::string() : code;
}

}  // namespace Classical
