#include "Readers/Queries.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "Classical/Points.h"
#include "Cycles/Tables.h"

namespace Readers {
namespace {

std::string Folded(std::string_view text) {
    // Lower case, blanks, hyphens and underscores as one space: "small-intestine" is the meridian.
    std::string folded;
    for (char c : text) {
        const bool gap = c == ' ' || c == '\t' || c == '-' || c == '_';
        if (gap) {
            if (!folded.empty() && folded.back() != ' ') folded.push_back(' ');
        } else {
            folded.push_back(Cycles::LowerCase(c));
        }
    }
    while (!folded.empty() && folded.back() == ' ') folded.pop_back();
    return folded;
}

// The meridians' names a search may be typed as, in the rows of Cycles::MeridianLetters: what is
// read, not what is shown (the wording names a meridian in the language chosen).
constexpr std::array<std::string_view, 12> TypedMeridianNames = {
    "Lung",    "Spleen",          "Heart",   "Kidney",          "Liver",           "Pericardium",
    "Large Intestine", "Stomach", "Small Intestine", "Urinary Bladder", "Gall Bladder", "Triple Heater",
};

Cycles::PointQuery MeridianQuery(std::size_t row) {
    Cycles::PointQuery query;
    for (std::size_t n = 0; n < 5; ++n) query.points[5 * row + n] = true;
    return query;
}

}  // namespace

Cycles::Result<Cycles::PointQuery> ReadPointQuery(std::string_view text) {
    const std::string folded = Folded(text);
    if (folded.size() == 1) {
        if (const int row = Cycles::PositionIn(Cycles::MeridianPositions, folded[0]); row >= 0) {
            return MeridianQuery(static_cast<std::size_t>(row));
        }
    }
    for (std::size_t row = 0; row < TypedMeridianNames.size(); ++row) {
        if (folded == Folded(TypedMeridianNames[row])) {
            return MeridianQuery(row);
        }
    }
    for (std::size_t index = 0; index < 60; ++index) {
        std::string_view code = Cycles::PointCodes.substr(3 * index, 3);
        if (code.back() == ' ') code.remove_suffix(1);
        if (folded == Folded(code)) {
            Cycles::PointQuery query;
            query.points[index] = true;
            return query;
        }
    }
    return Cycles::NotInForm(Cycles::Field::Point, text);
}

Cycles::Result<Classical::Method> ReadMethod(std::string_view text) {
    const auto refused = Cycles::NotInForm(Cycles::Field::Method, text);
    // Lower case, each space or hyphen a word's end: "Ling-Gui Ba Fa" is "ling gui ba fa". Two in
    // a row, or any other sign, make no name.
    std::string words;
    for (const char c : text) {
        if (c == ' ' || c == '-') words.push_back(' ');
        else if (std::isalpha(static_cast<unsigned char>(c))) words.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
        else return refused;
    }
    for (Classical::Method candidate : Classical::EveryMethod) {
        // The key, and the key with the rest of the method's Chinese name: "na jia fa", "ling gui ba fa".
        const std::string key(Classical::MethodKey(candidate));
        const std::string suffix = candidate == Classical::Method::LingGui || candidate == Classical::Method::FeiTeng ? " ba fa" : " fa";
        if (words == key || words == key + suffix) return candidate;
    }
    return refused;
}

Cycles::Result<Classical::NaJiaSupplement> ReadSupplement(std::string_view text) {
    if (text == "xu") return Classical::NaJiaSupplement::None;
    if (text == "partner") return Classical::NaJiaSupplement::PartnerDay;
    return Cycles::NotInForm(Cycles::Field::Supplement, text);
}

Cycles::Result<Classical::MethodQuery> ReadMethodQuery(std::string_view method, std::string_view point, Classical::NaJiaSupplement supplement) {
    Classical::MethodQuery read;
    const auto named = ReadMethod(method);
    if (!named) return named.Refusal();
    read.method = named.Value();
    read.supplement = supplement;
    read.code = Classical::NormalCode(point);
    if (read.code.empty()) return Cycles::NotInForm(Cycles::Field::MethodPoint, point);
    const auto opened = Classical::PointsNamedBy(read.method);
    if (std::find(opened.begin(), opened.end(), read.code) == opened.end()) {
        auto never = Cycles::NotInForm(Cycles::Field::MethodPoint, read.code);
        never.kind = Cycles::ProblemKind::NeverOpens;
        never.value = static_cast<std::int64_t>(read.method);
        return never;
    }
    return read;
}

}  // namespace Readers
