/*
 * Reads a typed longitude or UTC offset by moving one position, `at`, through the text; the small
 * readers each take their part and leave `at` just past it. Both public readers trim the outer
 * blanks first and accept a text only when it is used up to its end. The form is settled before
 * the range, and a refusal carries the text as given, outer blanks included.
 */
#include "Readers/Place.h"

#include <cmath>

namespace Readers {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

void SkipBlanks(std::string_view text, std::size_t& at) {
    while (at < text.size() && IsBlank(text[at])) ++at;
}

// Takes `word` at `at` if it is there.
bool Take(std::string_view text, std::size_t& at, std::string_view word) {
    // Near the end substr gives a shorter piece, which compares unequal, so a word cut off there
    // is not taken. `at` may equal the text's length but not pass it, or substr throws.
    if (text.substr(at, word.size()) != word) return false;
    at += word.size();
    return true;
}

// A decimal number with a point or a comma: its digits form one integer below 2^53, divided once
// by an exact power of ten, so the double is the correctly rounded value on every platform.
bool ReadDecimal(std::string_view text, std::size_t& at, double& value, bool& whole) {
    constexpr int mostDigits = 15;
    std::int64_t digits = 0;
    int count = 0, decimals = 0;
    while (at < text.size() && IsDigit(text[at])) {
        digits = digits * 10 + (text[at++] - '0');
        // Digits before and after the point count together, leading zeros too. The sixteenth ends
        // the reading, so a value given has `digits` below 10^15.
        if (++count > mostDigits) return false;
    }
    if (count == 0) return false;
    whole = true;
    // A point or comma is taken only with a digit after it; in "13." it stays unread for the
    // caller.
    if (at + 1 < text.size() && (text[at] == '.' || text[at] == ',') && IsDigit(text[at + 1])) {
        whole = false;
        ++at;
        while (at < text.size() && IsDigit(text[at])) {
            digits = digits * 10 + (text[at++] - '0');
            ++decimals;
            if (++count > mostDigits) return false;
        }
    }
    double scale = 1;
    // For 13,4 `digits` is 134 with one decimal, so the value is 134 / 10 = 13.4.
    for (int i = 0; i < decimals; ++i) scale *= 10;
    value = static_cast<double>(digits) / scale;
    return true;
}

// Degrees, then minutes and seconds after a degree sign: their sum in degrees.
bool ReadAngle(std::string_view text, std::size_t& at, double& degrees, bool& fractionOver60) {
    bool whole = false;
    if (!ReadDecimal(text, at, degrees, whole)) return false;
    SkipBlanks(text, at);
    // Without a degree sign the number is the whole angle, and `fractionOver60` stays as the
    // caller set it.
    if (!Take(text, at, "\u00b0")) return true;
    SkipBlanks(text, at);
    double minutes = 0, seconds = 0;
    // Where to go back to when no number follows, since ReadDecimal may move `at` before it fails.
    // In 13°E the reading goes on at the E.
    std::size_t mark = at;
    bool minutesWhole = false;
    if (ReadDecimal(text, at, minutes, minutesWhole)) {
        SkipBlanks(text, at);
        if (!Take(text, at, "'") && !Take(text, at, "\u2032")) return false;
        if (!whole) return false;  // minutes after a fraction of a degree say it twice
        SkipBlanks(text, at);
        mark = at;
        bool secondsWhole = false;
        if (ReadDecimal(text, at, seconds, secondsWhole)) {
            SkipBlanks(text, at);
            if (!Take(text, at, "\"") && !Take(text, at, "\u2033") && !Take(text, at, "''")) return false;
            // The rule for whole degrees holds for minutes too: 13°24.5'30" is refused.
            if (!minutesWhole) return false;
        } else {
            at = mark;
        }
    } else {
        at = mark;
    }
    // Reported rather than refused here, so that the caller can check the rest of the text first
    // and name this problem apart from a wrong form.
    fractionOver60 = minutes >= 60 || seconds >= 60;
    // 13°24' gives 13 + 24 / 60 = 13.4.
    degrees += minutes / 60 + seconds / 3600;
    return true;
}

Cycles::Problem WrongEntry(Cycles::ProblemKind kind, Cycles::Field field, std::string_view text) {
    Cycles::Problem problem;
    problem.kind = kind;
    problem.field = field;
    problem.typed = std::string(text);
    return problem;
}

Cycles::Problem NotALongitude(std::string_view text) { return WrongEntry(Cycles::ProblemKind::NotInForm, Cycles::Field::Longitude, text); }

}  // namespace

Cycles::Result<double> ReadLongitude(std::string_view text) {
    const std::string_view given = Trimmed(text);
    std::size_t at = 0;
    bool negative = false, signed_ = false;
    if (at < given.size() && (given[at] == '+' || given[at] == '-')) {
        negative = given[at] == '-';
        signed_ = true;
        ++at;
    }
    double value = 0;
    bool fractionOver60 = false;
    if (!ReadAngle(given, at, value, fractionOver60)) return NotALongitude(text);
    SkipBlanks(given, at);
    if (at < given.size() && (Upper(given[at]) == 'E' || Upper(given[at]) == 'W')) {
        // A sign and a letter would give the direction twice, so -3.7W is refused even though they
        // agree.
        if (signed_) return NotALongitude(text);
        negative = Upper(given[at]) == 'W';
        ++at;
    }
    if (at != given.size()) return NotALongitude(text);
    // Named before the range is checked: 180°60' is refused for its minutes, not as beyond 180.
    if (fractionOver60) return WrongEntry(Cycles::ProblemKind::SixtyOrMore, Cycles::Field::Longitude, text);
    // `value` has no sign yet, so one bound serves both east and west.
    if (value > LongestLongitude) return WrongEntry(Cycles::ProblemKind::OutsideRange, Cycles::Field::Longitude, text);
    return negative ? -value : value;
}

Cycles::Result<std::int32_t> ReadUtcOffset(std::string_view text) {
    const std::string_view given = Trimmed(text);
    const Cycles::Problem wrong = WrongEntry(Cycles::ProblemKind::NotInForm, Cycles::Field::UtcOffset, text);
    std::size_t at = 0;
    std::string upper;
    for (char c : given) upper.push_back(Upper(c));
    if (upper == "Z") return 0;
    // The name alone is offset zero. With more behind it `at` stays past the name, and the sign is
    // looked for there: UTC+2. "Z" takes nothing after it.
    if ((Take(upper, at, "UTC") || Take(upper, at, "GMT")) && at == upper.size()) return 0;
    if (at >= upper.size() || (upper[at] != '+' && upper[at] != '-')) return wrong;
    const bool negative = upper[at++] == '-';
    std::int32_t hours = 0, extra = 0;
    const std::size_t hourStart = at;
    while (at < upper.size() && IsDigit(upper[at]) && at - hourStart < 2) hours = hours * 10 + (upper[at++] - '0');
    const std::size_t hourDigits = at - hourStart;
    if (hourDigits == 0) return wrong;
    if (at < upper.size()) {
        // Minutes follow a colon, or straight after a two-digit hour (+0200).
        if (upper[at] == ':') ++at;
        else if (hourDigits != 2) return wrong;
        // Exactly two digits must remain. +200 takes 20 as the hour and has a single 0 left, so it
        // is refused.
        if (upper.size() - at != 2 || !IsDigit(upper[at]) || !IsDigit(upper[at + 1])) return wrong;
        extra = (upper[at] - '0') * 10 + (upper[at + 1] - '0');
        if (extra > 59) return wrong;
    }
    // The sign covers hours and minutes together: -03:30 is -(3 * 60 + 30) = -210.
    const std::int32_t total = (negative ? -1 : 1) * (hours * 60 + extra);
    // +14:30 is 870 minutes, above the 840 of +14:00: well formed, but outside the range.
    if (total < LowestUtcOffset || total > HighestUtcOffset) return WrongEntry(Cycles::ProblemKind::OutsideRange, Cycles::Field::UtcOffset, text);
    return total;
}

}  // namespace Readers
