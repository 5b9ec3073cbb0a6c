// What the browser page asks of the calculation, as plain C functions of a WebAssembly module: no
// I/O and no exceptions. Each export takes one request, a JSON object the page writes into the
// module's request buffer (zentavo_request), and leaves one answer, a JSON object in UTF-8 the page
// reads back (zentavo_answer, zentavo_answer_size). web/protocol.schema.json declares every
// request and every answer; an answer is the facts asked for, a refusal as one "problem" (the field
// it concerns, the text every front end says and the kind of problem by name), or, where the page
// asked what it never should, a "failure". A moment's answer is its view (Views/Moment.h), which
// the first answer's module links too; its classical methods (Views/MomentMethods.h) it does not.
//
// A call computes everything it answers from its own request: nothing is kept from one call to the
// next. The clock of the page's zone comes from the page as the zone's offset at an instant (the
// import zentavo.offset_at, which the page answers from the browser's zone data); the module probes
// its changes around the moments asked, as every front end does (Cycles::ProbeClockZone).
//
// Numbers arrive as JSON numbers (doubles). The page passes only whole numbers within JavaScript's
// exact integer range; they are checked here against the same ranges as everywhere else, as 64-bit
// integers, so no number is ever wrapped into range on its way in.
//
// Built twice from the same sources. The whole module answers everything the page asks. The first
// answer's module (ZENTAVO_FIRST_ANSWER) answers only what the page's first answer needs: the
// moment's pillars, its point and chart, and the texts the fields are read with; the classical
// methods, the plans, the searches, the calendars and the wheel stay out, so that a phone has far
// less to download and compile before it shows the moment. The page loads the whole module after
// that answer is on the screen.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Cycles/Cycles.h"
#include "Readers/Place.h"
#include "Cycles/ZoneProbe.h"
#include "Views/Moment.h"
#include "Wording/Languages.h"
#include "Wording/Wording.h"
#if !ZENTAVO_FIRST_ANSWER
#include "Views/MomentMethods.h"
#include "Classical/MethodSearch.h"
#include "Classical/Points.h"
#include "Formats/Svg.h"
#include "Views/Stretches.h"
#include "Views/Wheel.h"
#include "Wording/FileNames.h"
#include "Wording/Names.h"
#include "Readers/Queries.h"
#endif

// The offset of the request's zone at an instant, in minutes: the page answers it from the
// browser's zone data for the zone the request names.
__attribute__((import_module("zentavo"), import_name("offset_at"))) std::int32_t HostOffsetAt(double utcSeconds);

namespace {

// ---- The request: a small JSON reader, enough for what the page sends. ----

// A JSON number as the nearest double, as any JSON reader gives it, without the C library's
// strtod, a tenth of the first answer's module. The page writes numbers as JavaScript does, in
// their shortest digits: whole numbers, and degrees of up to 17 digits. Below 2^53 and with a power
// of ten up to 22, one exact operation rounds correctly. Otherwise a close double is moved to the
// nearest by comparing the exact value with its midpoints beside its neighbours, in 128-bit
// integers; a number too long for them is refused.
bool NearestDouble(std::string_view text, double& value) {
    using Wide = unsigned __int128;
    std::size_t at = 0;
    const bool negative = at < text.size() && text[at] == '-';
    if (negative) ++at;
    std::uint64_t digits = 0;
    int kept = 0, exponent = 0;
    bool any = false;
    // Up to 19 digits are kept; a further one must be a zero.
    const auto take = [&](char c, bool fraction) {
        any = true;
        if (kept == 19) {
            if (!fraction) ++exponent;
            return c == '0';
        }
        if (fraction) --exponent;
        if (digits != 0 || c != '0') {
            digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
            ++kept;
        }
        return true;
    };
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at)
        if (!take(text[at], false)) return false;
    if (at < text.size() && text[at] == '.')
        for (++at; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at)
            if (!take(text[at], true)) return false;
    if (!any) return false;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        const bool down = at < text.size() && text[at] == '-';
        if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
        int power = 0;
        bool read = false;
        for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
            read = true;
            if (power < 10000) power = power * 10 + (text[at] - '0');
        }
        if (!read) return false;
        exponent += down ? -power : power;
    }
    if (at != text.size()) return false;
    if (digits == 0) {
        value = negative ? -0.0 : 0.0;
        return true;
    }
    constexpr double Powers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (digits < (std::uint64_t{1} << 53) && exponent >= -22 && exponent <= 22) {
        const double whole = static_cast<double>(digits);
        value = exponent < 0 ? whole / Powers[-exponent] : whole * Powers[exponent];
        if (negative) value = -value;
        return true;
    }
    // The exact value is digits / 10^places = digits / (5^places 2^places).
    if (exponent >= 0 || exponent < -50) return false;
    const int places = -exponent;
    Wide five = 1;
    for (int i = 0; i < places; ++i) five *= 5;
    const auto shifted = [](Wide number, int bits, Wide& out) {
        if (bits >= 128 || (bits > 0 && (number >> (128 - bits)) != 0)) return false;
        out = number << bits;
        return true;
    };
    double close = static_cast<double>(digits) / (static_cast<double>(five) * std::ldexp(1.0, places));
    for (int step = 0; step < 4; ++step) {
        int binary = 0;
        const double fraction = std::frexp(close, &binary);
        // close = whole 2^shift with a whole of 53 bits. At the scale of 2^(shift - 2) it is 4 whole,
        // and its midpoints beside its neighbours are 4 whole - 2 (- 1 at a power of two) and
        // 4 whole + 2; the exact value there is digits 2^(2 - shift) / (5^places 2^places).
        const auto whole = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
        const int twos = 2 - binary + 53 - places;  // 2^twos: on the exact side when positive
        Wide exact = 0, below = 0, above = 0;
        if (!shifted(digits, twos > 0 ? twos : 0, exact)) return false;
        const bool power = whole == (std::uint64_t{1} << 52);
        if (__builtin_mul_overflow(static_cast<Wide>(4 * whole - (power ? 1 : 2)), five, &below) ||
            __builtin_mul_overflow(static_cast<Wide>(4 * whole + 2), five, &above) || !shifted(below, twos < 0 ? -twos : 0, below) ||
            !shifted(above, twos < 0 ? -twos : 0, above))
            return false;
        if (exact < below || (exact == below && whole % 2 == 1)) {
            close = std::nextafter(close, 0.0);
        } else if (exact > above || (exact == above && whole % 2 == 1)) {
            close = std::nextafter(close, 1e308);
        } else {
            value = negative ? -close : close;
            return true;
        }
    }
    return false;
}


struct Json {
    enum class Type : std::uint8_t { Missing, Null, Boolean, Number, Text, List, Object };
    Type type = Type::Missing;
    bool boolean = false;
    double number = 0;
    std::string text;
    std::vector<Json> items;
    std::vector<std::pair<std::string, Json>> members;

    const Json& operator[](std::string_view key) const {
        for (const auto& [name, value] : members)
            if (name == key) return value;
        return Nothing();
    }
    static const Json& Nothing() {
        static const Json missing;
        return missing;
    }
    bool Is(Type wanted) const { return type == wanted; }
};

class JsonReader {
public:
    explicit JsonReader(std::string_view text) : text_(text) {}

    bool Read(Json& value) {
        if (!Value(value, 0)) return false;
        Space();
        return at_ == text_.size();
    }

private:
    static constexpr int Deepest = 16;

    void Space() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\n' || text_[at_] == '\r' || text_[at_] == '\t')) ++at_;
    }
    bool Take(char wanted) {
        Space();
        if (at_ < text_.size() && text_[at_] == wanted) {
            ++at_;
            return true;
        }
        return false;
    }
    bool Word(std::string_view word) {
        if (text_.substr(at_, word.size()) != word) return false;
        at_ += word.size();
        return true;
    }

    bool Value(Json& value, int depth) {
        if (depth > Deepest) return false;
        Space();
        if (at_ >= text_.size()) return false;
        const char c = text_[at_];
        if (c == '{') {
            ++at_;
            value.type = Json::Type::Object;
            if (Take('}')) return true;
            do {
                std::string key;
                Space();
                if (!String(key) || !Take(':')) return false;
                value.members.emplace_back(std::move(key), Json());
                if (!Value(value.members.back().second, depth + 1)) return false;
            } while (Take(','));
            return Take('}');
        }
        if (c == '[') {
            ++at_;
            value.type = Json::Type::List;
            if (Take(']')) return true;
            do {
                value.items.emplace_back();
                if (!Value(value.items.back(), depth + 1)) return false;
            } while (Take(','));
            return Take(']');
        }
        if (c == '"') {
            value.type = Json::Type::Text;
            return String(value.text);
        }
        if (Word("true") || Word("false")) {
            value.type = Json::Type::Boolean;
            value.boolean = text_[at_ - 2] == 'u';  // "true", not "false"
            return true;
        }
        if (Word("null")) {
            value.type = Json::Type::Null;
            return true;
        }
        return Number(value);
    }

    bool Number(Json& value) {
        const std::size_t first = at_;
        while (at_ < text_.size() && text_[at_] != '\0' && std::strchr("+-0123456789.eE", text_[at_])) ++at_;
        value.type = Json::Type::Number;
        return NearestDouble(text_.substr(first, at_ - first), value.number);
    }

    void Utf8(std::string& out, std::uint32_t code) {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    bool Hex(std::uint32_t& code) {
        if (text_.size() - at_ < 4) return false;
        code = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = text_[at_++];
            const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
            if (digit < 0) return false;
            code = code * 16 + static_cast<std::uint32_t>(digit);
        }
        return true;
    }

    // A string, its escapes undone. A surrogate without its partner becomes U+FFFD, as the
    // browser's encoder makes of it, so that a text reaches the calculation as it did as UTF-8.
    bool String(std::string& out) {
        if (at_ >= text_.size() || text_[at_] != '"') return false;
        ++at_;
        while (at_ < text_.size()) {
            const char c = text_[at_++];
            if (c == '"') return true;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (at_ >= text_.size()) return false;
            const char escaped = text_[at_++];
            switch (escaped) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': {
                    std::uint32_t code = 0;
                    if (!Hex(code)) return false;
                    if (code >= 0xD800 && code < 0xDC00 && text_.substr(at_, 2) == "\\u") {
                        const std::size_t back = at_;
                        at_ += 2;
                        std::uint32_t low = 0;
                        if (Hex(low) && low >= 0xDC00 && low < 0xE000) {
                            Utf8(out, 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00));
                            break;
                        }
                        at_ = back;
                    }
                    Utf8(out, code >= 0xD800 && code < 0xE000 ? 0xFFFD : code);
                    break;
                }
                default: return false;
            }
        }
        return false;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

// ---- The answer: JSON written as it is made. ----

class AnswerText {
public:
    void Clear() {
        text_.clear();
        overflow_ = false;
        comma_ = false;
    }

    AnswerText& Open() { return Put('{'); }
    AnswerText& Close() { return End('}'); }
    AnswerText& OpenList() { return Put('['); }
    AnswerText& CloseList() { return End(']'); }
    AnswerText& Key(std::string_view key) {
        Separate();
        Quote(key);
        Append(":");
        comma_ = false;
        return *this;
    }
    AnswerText& Text(std::string_view value) {
        Separate();
        Quote(value);
        comma_ = true;
        return *this;
    }
    AnswerText& Number(std::int64_t value) {
        char digits[24];
        const auto written = std::to_chars(digits, digits + sizeof digits, value);
        return Bare(std::string_view(digits, static_cast<std::size_t>(written.ptr - digits)));
    }
    // A finite double's exact decimal value, which reads back as the same double in any JSON
    // reader. The shortest digits would need a table far larger than the first answer's module.
    AnswerText& Number(double value) {
        int exponent = 0;
        const double fraction = std::frexp(std::fabs(value), &exponent);
        // value = whole * 2^shift, whole below 2^53.
        auto whole = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
        int shift = exponent - 53;
        for (; whole != 0 && whole % 2 == 0 && shift < 0; whole /= 2) ++shift;
        std::vector<std::uint8_t> digits;  // least significant first
        for (std::uint64_t rest = whole; rest != 0 || digits.empty(); rest /= 10) digits.push_back(static_cast<std::uint8_t>(rest % 10));
        // Each halving is a multiplication by five and one decimal place more.
        const auto multiply = [&digits](unsigned by) {
            unsigned carry = 0;
            for (auto& digit : digits) {
                const unsigned product = digit * by + carry;
                digit = static_cast<std::uint8_t>(product % 10);
                carry = product / 10;
            }
            for (; carry != 0; carry /= 10) digits.push_back(static_cast<std::uint8_t>(carry % 10));
        };
        for (int i = shift; i > 0; --i) multiply(2);
        const std::size_t places = shift < 0 ? static_cast<std::size_t>(-shift) : 0;
        for (std::size_t i = 0; i < places; ++i) multiply(5);
        while (digits.size() <= places) digits.push_back(0);
        std::string text = std::signbit(value) && whole != 0 ? "-" : "";
        for (std::size_t i = digits.size(); i-- > 0;) {
            text += static_cast<char>('0' + digits[i]);
            if (i == places && i != 0) text += '.';
        }
        return Bare(text);
    }
    AnswerText& Boolean(bool value) { return Bare(value ? "true" : "false"); }

    // A key and its text, the commonest pair.
    AnswerText& Field(std::string_view key, std::string_view value) { return Key(key).Text(value); }

    bool Overflowed() const { return overflow_; }
    const char* Data() const { return text_.data(); }
    std::size_t Size() const { return text_.size(); }

private:
    // An answer grows as it needs, up to a bound no answer of the page comes near.
    static constexpr std::size_t Largest = 16u << 20;

    void Separate() {
        if (comma_) Append(",");
    }
    AnswerText& Put(char bracket) {
        Separate();
        Append(std::string_view(&bracket, 1));
        comma_ = false;
        return *this;
    }
    AnswerText& End(char bracket) {
        Append(std::string_view(&bracket, 1));
        comma_ = true;
        return *this;
    }
    AnswerText& Bare(std::string_view value) {
        Separate();
        Append(value);
        comma_ = true;
        return *this;
    }
    void Quote(std::string_view value) {
        Append("\"");
        std::size_t plain = 0;
        for (std::size_t i = 0; i < value.size(); ++i) {
            const auto c = static_cast<unsigned char>(value[i]);
            if (c >= 0x20 && c != '"' && c != '\\') continue;
            Append(value.substr(plain, i - plain));
            char escaped[7] = {'\\', 'u', '0', '0', "0123456789abcdef"[c >> 4], "0123456789abcdef"[c & 15], '\0'};
            Append(c == '"' ? "\\\"" : c == '\\' ? "\\\\" : c == '\n' ? "\\n" : c == '\t' ? "\\t" : std::string_view(escaped, 6));
            plain = i + 1;
        }
        Append(value.substr(plain));
        Append("\"");
    }
    void Append(std::string_view text) {
        if (overflow_ || text.size() > Largest - text_.size()) {
            overflow_ = true;
            return;
        }
        text_.append(text);
    }

    std::string text_;
    bool overflow_ = false;
    bool comma_ = false;
};

AnswerText answer;

// Where the page writes its request, grown to the size it asks for.
std::string requestText;

// A call that cannot be answered: a refusal the practitioner reads (field and text), or a failure,
// a request the page should never have made.
struct Stop {
    bool failed = false;
    std::string field;
    std::string text;
    std::optional<Cycles::ProblemKind> kind;  // none for a refusal that is no Problem (a day with no stretch)
};
using Checked = std::optional<Stop>;

[[maybe_unused]] Stop Refusal(std::string_view field, std::string_view text) { return {false, std::string(field), std::string(text), std::nullopt}; }
// A refusal of the field the page names it by ("date", "point", "days"), in the wording's words.
Stop Refusal(std::string_view field, const Cycles::Problem& refusal) {
    return {false, std::string(field), Wording::Describe(refusal), refusal.kind};
}
Stop Refusal(const Cycles::Problem& refusal) { return Refusal(Wording::FieldName(refusal.field), refusal); }
Stop Failure(std::string_view why) { return {true, {}, std::string(why), std::nullopt}; }

// A Problem's kind as the page's code tells refusals apart, whatever their words: "outsideRange".
std::string_view KindName(Cycles::ProblemKind kind) {
    using Cycles::ProblemKind;
    switch (kind) {
    case ProblemKind::OutsideRange: return "outsideRange";
    case ProblemKind::NotInForm: return "notInForm";
    case ProblemKind::SixtyOrMore: return "sixtyOrMore";
    case ProblemKind::Uncovered: return "uncovered";
    case ProblemKind::ClockSkips: return "clockSkips";
    case ProblemKind::DayNeverHappened: return "dayNeverHappened";
    case ProblemKind::PastTablesEnd: return "pastTablesEnd";
    case ProblemKind::NeverOpens: return "neverOpens";
    // The page's wheel is given its hand as an instant, and the page follows the browser's zones:
    // these come to the command line alone, named here for the same reading.
    case ProblemKind::HandOutsidePlan: return "handOutsidePlan";
    case ProblemKind::UnknownZone: return "unknownZone";
    case ProblemKind::LeapSecondZone: return "leapSecondZone";
    }
    return "outsideRange";
}

void Finish(const Stop& stop) {
    answer.Clear();
    if (stop.failed) {
        answer.Open().Field("failure", stop.text).Close();
        return;
    }
    answer.Open().Key("problem").Open().Field("field", stop.field).Field("text", stop.text);
    if (stop.kind) answer.Field("kind", KindName(*stop.kind));
    answer.Close().Close();
}

// After an answer was written: one that outgrew its bound is a failure.
void Finish() {
    if (answer.Overflowed()) Finish(Failure("the answer outgrew its buffer"));
}

// The request the page wrote, read; a failure when it is not a JSON object.
Checked ReadRequest(Json& into) {
    if (!JsonReader(requestText).Read(into) || !into.Is(Json::Type::Object)) return Failure("the request is not a JSON object");
    return std::nullopt;
}

// A number from the page as a 64-bit integer. One beyond that range, or no number at all, lands
// on an edge of it, which every check refuses.
std::int64_t Whole(const Json& value) {
    const double number = value.Is(Json::Type::Number) ? value.number : NAN;
    if (number >= 9.0e18) return INT64_MAX;
    if (!(number > -9.0e18)) return INT64_MIN;
    return static_cast<std::int64_t>(number);
}

// What a person typed, as the calculation reads it: cut after 512 bytes, at a character's edge.
constexpr std::size_t LongestText = 512;
std::string_view TypedText(const Json& value) {
    std::string_view text = value.text;
    if (text.size() <= LongestText) return text;
    std::size_t size = LongestText;
    while (size > 0 && (static_cast<unsigned char>(text[size]) & 0xC0) == 0x80) --size;
    return text.substr(0, size);
}

// The calculation's time: "clock", "mean-solar" or "true-solar", at a longitude.
Checked ReadSetting(const Json& request, Cycles::TimeSetting& setting) {
    const std::string& mode = request["mode"].text;
    if (mode == "clock") setting.mode = Cycles::TimeMode::Clock;
    else if (mode == "mean-solar") setting.mode = Cycles::TimeMode::MeanSolar;
    else if (mode == "true-solar") setting.mode = Cycles::TimeMode::TrueSolar;
    else return Failure("no such mode");
    const Json& longitude = request["longitude"];
    if (!longitude.Is(Json::Type::Number) || !(std::fabs(longitude.number) <= Readers::LongestLongitude)) return Failure("no longitude");
    setting.longitude = longitude.number;
    return std::nullopt;
}

// The request's zone between two UTC minutes: its offsets read from the page, its changes probed.
Checked ProbeZone(std::int64_t utcFrom, std::int64_t utcTo, Cycles::ClockZone& zone) {
    bool beyond = false;
    zone = Cycles::ProbeClockZone(
        [&beyond](std::int64_t utcSeconds) {
            const std::int32_t offset = HostOffsetAt(static_cast<double>(utcSeconds));
            if (offset < -24 * 60 || offset > 24 * 60) beyond = true;
            return offset;
        },
        utcFrom, utcTo);
    if (beyond) return Failure("an offset beyond a day");
    return std::nullopt;
}

std::string_view ZoneName(const Json& request) {
    const Json& zone = request["zone"];
    return zone.Is(Json::Type::Text) ? std::string_view(zone.text) : std::string_view("UTC");
}

// The patient: "man", "woman", or none yet (null: the chart's fields are a man's; the next stretch
// is said without its hand).
std::optional<Cycles::Sex> SexOf(const Json& request) {
    const std::string& sex = request["sex"].text;
    if (sex == "man") return Cycles::Sex::Man;
    if (sex == "woman") return Cycles::Sex::Woman;
    return std::nullopt;
}

[[maybe_unused]] bool Yes(const Json& value) { return value.Is(Json::Type::Boolean) && value.boolean; }

// A moment's pillars and the point chosen for it, the keys every moment's answer opens with.
void MomentKeys(const Views::MomentView& view) {
    const auto& pillars = view.pillars;
    const auto& shown = *view.point;
    const auto& point = shown.point;
    answer.Key("pillars").Open().Field("year", pillars.year.View()).Field("month", pillars.month.View());
    answer.Field("day", pillars.day.View()).Field("hour", pillars.hour.View()).Close();
    answer.Key("lines").OpenList();
    for (const auto& line : view.Lines()) answer.Text(line);
    answer.CloseList();
    answer.Field("side", std::string_view(&point.ChartSide, 1)).Field("view", std::string_view(&point.ChartView, 1));
    answer.Field("code", shown.Code());
    answer.Key("x").Number(static_cast<std::int64_t>(point.x)).Key("y").Number(static_cast<std::int64_t>(point.y));
    answer.Key("pointerFromRight").Boolean(point.PointerFromRight);
    answer.Field("pointLabel", shown.Label()).Field("meridianLabel", shown.MeridianLabel());
    answer.Field("hand", shown.Hand()).Field("viewName", shown.ViewName());
    answer.Field("description", shown.Description());
}

#if !ZENTAVO_FIRST_ANSWER
// The stem method's supplement: the partner days when the request asks for them.
Classical::NaJiaSupplement SupplementOf(const Json& request) {
    return Yes(request["partner"]) ? Classical::NaJiaSupplement::PartnerDay : Classical::NaJiaSupplement::None;
}

// A classical method by the name --method gives it: "na-jia", "na-zi", "ling-gui", "fei-teng".
std::optional<Classical::Method> MethodNamed(const Json& value) {
    for (const auto method : Classical::EveryMethod)
        if (value.Is(Json::Type::Text) && value.text == Classical::MethodOption(method)) return method;
    return std::nullopt;
}

// The four methods in one double-hour: the day and hour read, and each method's codes ("closed"),
// how they follow, its name, and its points with their WHO names and roles.
void MethodKeys(const Views::MethodsShown& methods) {
    answer.Key("methods").Open().Field("read", methods.read).Key("answers").OpenList();
    for (const auto& one : methods.answers) {
        answer.Open().Field("key", one.key).Field("codes", one.codes).Field("how", one.how);
        answer.Field("title", one.title).Key("points").OpenList();
        for (const auto& point : one.points) answer.Open().Field("code", point.code).Field("name", point.name).Field("role", point.role).Close();
        answer.CloseList().Close();
    }
    answer.CloseList().Close();
}

void Place(std::string_view key, const Cycles::ActivePoint& point) {
    answer.Key(key).Open().Field("code", Cycles::TrimmedCode(point)).Field("side", std::string_view(&point.ChartSide, 1));
    answer.Field("view", std::string_view(&point.ChartView, 1)).Close();
}

// The stretches, as "rows": the clock's date and time at each one's first and last minute (with
// the offset beside a time the clock shows twice), the hour pair and its meridian, for a man and a
// woman the point's code, side and view, its UTC minutes, whether it opened before the minutes asked
// for and closes after them (a stretch is given whole), the marks a table gives it (StretchMarks),
// the day and hour the classical methods read and their four answers, and for a search by one of
// them the "role": what the point searched for is in that double-hour.
void StretchRows(const Views::StretchTable& table) {
    const auto& found = table.found;
    answer.Key("rows").OpenList();
    for (std::size_t r = 0; r < found.stretches.size(); ++r) {
        const auto& stretch = found.stretches[r];
        const auto hour = stretch.pillars.hour.View();
        answer.Open().Field("firstDate", Cycles::DateText(stretch.clockFirst.date).View());
        answer.Field("first", Wording::TableClockTime(stretch.clockFirst, stretch.offsetFirst, stretch.firstShownTwice));
        answer.Field("lastDate", Cycles::DateText(stretch.clockLast.date).View());
        answer.Field("last", Wording::TableClockTime(stretch.clockLast, stretch.offsetLast, stretch.lastShownTwice));
        answer.Field("hour", hour.substr(0, 2)).Field("meridian", Wording::MeridianName(hour[1]));
        Place("man", stretch.man);
        Place("woman", stretch.woman);
        answer.Key("utcFirst").Number(stretch.utcFirst).Key("utcEnd").Number(stretch.utcEnd);
        answer.Key("before").Boolean(stretch.utcFirst < found.utcFrom).Key("after").Boolean(stretch.utcEnd > found.utcTo);
        answer.Field("marks", Wording::StretchMarks(stretch, found.utcFrom, found.utcTo));
        const auto& methods = table.methods[r];
        const auto& a = methods.answers;
        answer.Key("methods").Open().Field("day", Wording::PillarName(methods.hour.day)).Field("hour", Wording::PillarName(methods.hour.hour));
        answer.Field("naJia", Wording::MethodCodes(a[0])).Field("naZi", Wording::MethodCodes(a[1]));
        answer.Field("lingGui", Wording::MethodCodes(a[2])).Field("feiTeng", Wording::MethodCodes(a[3]));
        answer.Close();
        if (table.method) answer.Field("role", Wording::RoleFound(methods, *table.method));
        answer.Close();
    }
    answer.CloseList();
}

// The clock of the request's zone as a table reads it: its changes probed from the page's offsets,
// and `beyond` set where an offset lies beyond a day, which no zone has.
Views::Clock ClockOf(const Json& request, bool& beyond) {
    const std::string zoneName(ZoneName(request));
    return {{[&beyond](std::int64_t utcFrom, std::int64_t utcTo) {
                 Cycles::ClockZone zone{0};
                 if (ProbeZone(utcFrom, utcTo, zone)) beyond = true;
                 return zone;
             },
             zoneName},
            zoneName,
            false};
}

// A day's plan as the plan, its calendar and its wheel make it from one request: the view every
// front end shows.
struct Plan {
    Cycles::CivilDate date;
    Views::StretchTable table;
};

Checked MakePlan(const Json& request, Plan& plan) {
    if (!request.Is(Json::Type::Object)) return Failure("no plan asked for");
    Views::Followed followed;
    if (auto wrong = ReadSetting(request, followed.setting)) return wrong;
    followed.estimatedLongitude = Yes(request["estimated"]);
    followed.supplement = SupplementOf(request);
    const std::int64_t year = Whole(request["year"]), month = Whole(request["month"]), day = Whole(request["day"]);
    if (auto checked = Cycles::ValidateDate(year, month, day); !checked) return Refusal(checked.Refusal());
    plan.date = {static_cast<std::int32_t>(year), static_cast<std::int32_t>(month), static_cast<std::int32_t>(day)};
    bool beyond = false;
    plan.table = Views::DayPlan(plan.date, followed, ClockOf(request, beyond));
    if (beyond) return Failure("an offset beyond a day");
    if (plan.table.problem) return Refusal("date", *plan.table.problem);
    if (plan.table.found.stretches.empty()) return Refusal("date", "");
    return std::nullopt;
}

// A search for when a point or meridian (or a WHO point by a classical method) is open, `days`
// clock days from a date: the view every front end shows.
struct Search {
    Cycles::CivilDate from;
    Cycles::PointQuery query;
    std::optional<Classical::MethodQuery> method;
    Views::StretchTable table;

    std::string Name() const { return method ? method->code : Wording::QueryName(query); }
};

Checked MakeSearch(const Json& request, Search& search) {
    if (!request.Is(Json::Type::Object)) return Failure("no search asked for");
    Views::Followed followed;
    if (auto wrong = ReadSetting(request, followed.setting)) return wrong;
    followed.estimatedLongitude = Yes(request["estimated"]);
    followed.supplement = SupplementOf(request);
    const Json& methodName = request["method"];
    const auto method = MethodNamed(methodName);
    if (!method && !methodName.Is(Json::Type::Null) && !methodName.Is(Json::Type::Missing)) return Failure("no such method");
    const std::string_view text = TypedText(request["text"]);
    if (!method) {
        const auto read = Views::ReadSearchedPoint(text);
        if (!read) return Refusal("point", read.Refusal());
        search.query = read.Value();
    } else {
        const auto read = Readers::ReadMethodQuery(Classical::MethodOption(*method), text, followed.supplement);
        if (!read) return Refusal("point", read.Refusal());
        search.method = read.Value();
    }
    const std::int64_t year = Whole(request["year"]), month = Whole(request["month"]), day = Whole(request["day"]);
    if (auto checked = Cycles::ValidateDate(year, month, day); !checked) return Refusal(checked.Refusal());
    const std::int64_t days = Whole(request["days"]);
    if (auto checked = Cycles::CheckSearchDays(days); !checked) return Refusal("days", checked.Refusal());
    search.from = {static_cast<std::int32_t>(year), static_cast<std::int32_t>(month), static_cast<std::int32_t>(day)};
    bool beyond = false;
    const auto clock = ClockOf(request, beyond);
    const auto count = static_cast<std::int32_t>(days);
    search.table = search.method ? Views::MethodSearch(*search.method, search.from, count, followed, clock)
                                 : Views::PointSearch(search.query, search.from, count, followed, clock);
    if (beyond) return Failure("an offset beyond a day");
    if (const auto& problem = search.table.problem)
        return Refusal(problem->kind == Cycles::ProblemKind::PastTablesEnd ? "days" : "date", *problem);
    return std::nullopt;
}
#endif

// The clock's moment, offset and UTC minute, and by the sun the solar moment.
void ClockKeys(const Views::MomentView& view) {
    answer.Key("clock").Open().Field("moment", Cycles::MinuteText(view.clock).View());
    answer.Field("offset", view.Offset().View()).Key("utcMinute").Number(view.read.reading.utcMinute).Close();
    if (view.BySun())
        answer.Key("solar").Open().Field("moment", view.SolarMoment().View()).Field("mode", view.ModeName()).Field("longitude", view.Longitude()).Close();
}

// A moment the clock shows, as zentavo_moment_at and zentavo_moment_at_instant answer it.
void AnswerMomentOnClock(Cycles::MomentOnClock&& found, const Cycles::CivilMoment& clock, const Json& request,
                         const Cycles::TimeSetting& setting, const Cycles::ClockZone& zone) {
    Views::MomentShown shown;
    shown.setting = setting;
    shown.sex = SexOf(request);
    // The stretch after this one however far off, for the page's quiet line under the chart on the
    // minutes before the notice; from a clock time skipped and answered as entered, from the jump.
    const auto view = Views::MomentOnClock(std::move(found), clock, shown, &zone);
    if (view.problem) return Finish(Refusal(view.clockRefused ? "time" : "date", *view.problem));
    if (!view.point) return Finish(Failure("no point for the moment"));
    answer.Clear();
    answer.Open();
    MomentKeys(view);
    ClockKeys(view);
    if (const std::string note = view.Note(); !note.empty()) answer.Field("note", note);
    if (view.read.next) answer.Field("next", view.Next());
    if (view.coming) answer.Field("then", view.Then());
#if !ZENTAVO_FIRST_ANSWER
    // The methods come with the whole module; the first answer's leaves them out.
    const auto methods = Views::MomentMethods(view, SupplementOf(request));
    if (!methods) return Finish(Failure("the hour was not read"));  // not reached: the pillars were read
    MethodKeys(methods.Value());
#endif
    answer.Close();
    Finish();
}

// ---- The language spoken: the one thing a call leaves to the next. ----

// The module is built with English's texts alone. The page speaks another language by handing it
// that language's text of every message the calculation says, in English.inc's order (the page's
// module of that language, words-<code>.js, which the build writes from the catalogue), and the
// forms of its counts beyond One and Other; the module speaks them until it is handed others.
constexpr std::size_t ProgramMessages = 0
#define ZENTAVO_MESSAGE(id, english) +1
#define ZENTAVO_PAGE_MESSAGE(id, english)
#include "Wording/English.inc"
#undef ZENTAVO_PAGE_MESSAGE
#undef ZENTAVO_MESSAGE
    ;

struct SpokenLanguage {
    std::string code;
    Json request;  // kept: the texts said are its strings
    std::vector<std::string_view> said;
    std::vector<Wording::CountedText> counted;
    Wording::Translation translation{};
};
SpokenLanguage spoken;
Wording::Plural SpokenCategory(std::int64_t count) { return Wording::PluralCategory(spoken.code, count); }

std::optional<Wording::Plural> FormNamed(std::string_view name) {
    constexpr std::pair<std::string_view, Wording::Plural> Forms[] = {
        {"Zero", Wording::Plural::Zero}, {"Two", Wording::Plural::Two}, {"Few", Wording::Plural::Few}, {"Many", Wording::Plural::Many}};
    for (const auto& [form, plural] : Forms)
        if (form == name) return plural;
    return std::nullopt;
}

}  // namespace

extern "C" {

// Where the page writes its next request of `size` bytes (the buffer grows to hold it), and where
// the last answer lies and its length in bytes.
__attribute__((export_name("zentavo_request"))) char* ZentavoRequest(std::size_t size) {
    requestText.assign(size, '\0');
    return requestText.data();
}
__attribute__((export_name("zentavo_answer"))) const char* ZentavoAnswer() { return answer.Data(); }
__attribute__((export_name("zentavo_answer_size"))) std::size_t ZentavoAnswerSize() { return answer.Size(); }

// The four pillars of a moment and the point open for a man or a woman (see the schema's
// "moment").
__attribute__((export_name("zentavo_moment"))) void ZentavoMoment() {
    Json asked;
    if (auto wrong = ReadRequest(asked)) return Finish(*wrong);
    const std::int64_t year = Whole(asked["year"]), month = Whole(asked["month"]), day = Whole(asked["day"]);
    const std::int64_t hour = Whole(asked["hour"]), minutes = Whole(asked["minutes"]);
    if (auto checked = Cycles::ValidateMoment(year, month, day, hour, minutes); !checked) return Finish(Refusal(checked.Refusal()));
    const auto calculated = Cycles::PillarsOf(static_cast<std::int32_t>(year), static_cast<std::int32_t>(month),
                                                      static_cast<std::int32_t>(day), static_cast<std::int32_t>(hour),
                                                      static_cast<std::int32_t>(minutes));
    if (!calculated) return Finish(Refusal(calculated.Refusal()));
    const auto view = Views::MomentOf(calculated.Value(), {}, SexOf(asked));
    if (!view.point) return Finish(Failure("no point for the moment"));
    answer.Clear();
    answer.Open();
    MomentKeys(view);
    answer.Close();
    Finish();
}

// What a person typed ("text"), quoted back as every message quotes it ("quoted"): its first 32
// characters, what would steer the message shown as '?'.
__attribute__((export_name("zentavo_quoted"))) void ZentavoQuoted() {
    Json asked;
    if (auto wrong = ReadRequest(asked)) return Finish(*wrong);
    answer.Clear();
    answer.Open().Field("quoted", Wording::Quoted(TypedText(asked["text"]))).Close();
    Finish();
}

// A longitude as people write it ("text"): its degrees east and the text every front end shows,
// or the refusal (field "longitude").
__attribute__((export_name("zentavo_longitude"))) void ZentavoLongitude() {
    Json asked;
    if (auto wrong = ReadRequest(asked)) return Finish(*wrong);
    const auto read = Readers::ReadLongitude(TypedText(asked["text"]));
    if (!read) return Finish(Refusal("longitude", read.Refusal()));
    const double degrees = read.Value();
    answer.Clear();
    answer.Open().Key("degrees").Number(degrees).Field("text", Wording::LongitudeText(degrees)).Close();
    Finish();
}

// The changes of the request's zone between two UTC minutes, as every answer on its clock reads
// them: [UTC minute, offset from then on] pairs, the first at "from".
__attribute__((export_name("zentavo_zone"))) void ZentavoZone() {
    Json asked;
    if (auto wrong = ReadRequest(asked)) return Finish(*wrong);
    const std::int64_t from = Whole(asked["from"]), to = Whole(asked["to"]);
    // Within the minutes a browser's dates reach, and no longer than the tables and their margins.
    constexpr std::int64_t Reach = 140'000'000'000;
    if (from < -Reach || to > Reach || to < from || to - from > 70 * 366 * Cycles::MinutesPerDay) return Finish(Failure("no such minutes"));
    Cycles::ClockZone zone(0);
    if (auto wrong = ProbeZone(from, to, zone)) return Finish(*wrong);
    answer.Clear();
    answer.Open().Key("changes").OpenList();
    for (const auto& change : zone.Changes()) answer.OpenList().Number(change.utcMinute).Number(static_cast<std::int64_t>(change.offsetMinutes)).CloseList();
    answer.CloseList().Close();
    Finish();
}

// A moment by the clock of the request's zone, computed by the clock or by solar time: the keys of
// zentavo_moment, then the clock's moment, offset and UTC minute, the solar moment for solar time,
// the clock's note on a time it shows twice or skips, "next" when the next stretch begins within
// five minutes (NextStretchText) and "then", that stretch however far off (ComingStretchText). By
// the clock alone a time the clock skips is answered as entered, and the note says so. Then the
// classical methods of the moment, the stem method with the partner days when asked.
__attribute__((export_name("zentavo_moment_at"))) void ZentavoMomentAt() {
    Json asked;
    if (auto wrong = ReadRequest(asked)) return Finish(*wrong);
    Cycles::TimeSetting setting;
    if (auto wrong = ReadSetting(asked, setting)) return Finish(*wrong);
    const std::int64_t year = Whole(asked["year"]), month = Whole(asked["month"]), day = Whole(asked["day"]);
    const std::int64_t hour = Whole(asked["hour"]), minutes = Whole(asked["minutes"]);
    if (auto checked = Cycles::ValidateMoment(year, month, day, hour, minutes); !checked) return Finish(Refusal(checked.Refusal()));
    const Cycles::CivilMoment clock{{static_cast<std::int32_t>(year), static_cast<std::int32_t>(month), static_cast<std::int32_t>(day)},
                                    static_cast<std::int32_t>(hour),
                                    static_cast<std::int32_t>(minutes),
                                    0};
    // The clock's minute read as UTC: the zone's changes a day and its margins around it.
    const std::int64_t minute = Cycles::DaysFromCivil(clock.date.year, clock.date.month, clock.date.day) * Cycles::MinutesPerDay +
                                hour * 60 + minutes;
    Cycles::ClockZone zone(0);
    if (auto wrong = ProbeZone(minute - Cycles::ZoneMargin, minute + Cycles::MinutesPerDay + Cycles::ZoneMargin, zone)) return Finish(*wrong);
    AnswerMomentOnClock(Cycles::ReadMomentOnClock(clock, setting, zone, ZoneName(asked)), clock, asked, setting, zone);
}

// The same at an instant ("utcMinute") as the clock shows it then: what the page answers while it
// follows now. In the hour the clock shows twice, the pass the instant is in.
__attribute__((export_name("zentavo_moment_at_instant"))) void ZentavoMomentAtInstant() {
    Json asked;
    if (auto wrong = ReadRequest(asked)) return Finish(*wrong);
    Cycles::TimeSetting setting;
    if (auto wrong = ReadSetting(asked, setting)) return Finish(*wrong);
    // Any number lands within two centuries around the tables, whose years the clock's date is then
    // checked against as a typed one is.
    const std::int64_t minute = std::clamp(Whole(asked["utcMinute"]), Cycles::DaysFromCivil(1900, 1, 1) * Cycles::MinutesPerDay,
                                           Cycles::DaysFromCivil(2200, 1, 1) * Cycles::MinutesPerDay);
    Cycles::ClockZone zone(0);
    if (auto wrong = ProbeZone(minute - Cycles::MinutesPerDay - Cycles::ZoneMargin, minute + Cycles::MinutesPerDay + Cycles::ZoneMargin, zone))
        return Finish(*wrong);
    auto found = Cycles::ReadMomentAtInstant(minute, setting, zone, ZoneName(asked));
    const auto clock = Cycles::CivilFromSeconds((minute + found.reading.offsetMinutes) * 60);
    if (auto checked = Cycles::ValidateMoment(clock.date.year, clock.date.month, clock.date.day, clock.hour, clock.minute); !checked)
        return Finish(Refusal(checked.Refusal()));
    AnswerMomentOnClock(std::move(found), clock, asked, setting, zone);
}

// Every point a chart shows ("side" L or R, "view" u the palm or d the back): the thirty points of
// the rows that side of the fingers holds, on that hand's positions. The page keeps its marks clear
// of them.
__attribute__((export_name("zentavo_chart_dots"))) void ZentavoChartDots() {
    Json asked;
    if (auto wrong = ReadRequest(asked)) return Finish(*wrong);
    const std::string &side = asked["side"].text, &view = asked["view"].text;
    if ((side != "L" && side != "R") || (view != "u" && view != "d")) return Finish(Failure("no such chart"));
    const auto& xs = side == "L" ? Cycles::LeftX : Cycles::RightX;
    const auto& ys = side == "L" ? Cycles::LeftY : Cycles::RightY;
    const std::size_t rows = Cycles::MeridianLetters.size() / 2, first = view == "d" ? rows : 0;
    answer.Clear();
    answer.Open().Key("dots").OpenList();
    for (std::size_t index = 5 * first; index < 5 * (first + rows); ++index)
        answer.Open().Key("x").Number(static_cast<std::int64_t>(xs[index])).Key("y").Number(static_cast<std::int64_t>(ys[index])).Close();
    answer.CloseList().Close();
    Finish();
}

// The language the module speaks from now on (see the schema's "zentavo_speak"): "en", its own
// English, or another with its texts. Texts not one for each message, or a form of a count no
// message has, are refused whole, and the module speaks English.
__attribute__((export_name("zentavo_speak"))) void ZentavoSpeak() {
    Wording::Speak(nullptr);
    spoken.request = Json();
    if (auto wrong = ReadRequest(spoken.request)) return Finish(*wrong);
    const Json &language = spoken.request["language"], &texts = spoken.request["texts"], &counted = spoken.request["counted"];
    if (!language.Is(Json::Type::Text) || language.text.empty()) return Finish(Failure("no language"));
    if (language.text != "en") {
        if (!texts.Is(Json::Type::List) || texts.items.size() != ProgramMessages || !counted.Is(Json::Type::List))
            return Finish(Failure("not a text for each message"));
        spoken.code = language.text;
        spoken.said.resize(ProgramMessages);
        for (std::size_t at = 0; at < ProgramMessages; ++at) {
            if (!texts.items[at].Is(Json::Type::Text)) return Finish(Failure("a text that is not a string"));
            spoken.said[at] = texts.items[at].text;
        }
        spoken.counted.resize(counted.items.size());
        for (std::size_t at = 0; at < counted.items.size(); ++at) {
            const Json& form = counted.items[at];
            const std::int64_t message = Whole(form["message"]);
            const auto plural = FormNamed(form["form"].text);
            if (message < 0 || static_cast<std::size_t>(message) >= ProgramMessages || !plural || !form["text"].Is(Json::Type::Text))
                return Finish(Failure("a form of a count no message has"));
            spoken.counted[at] = {static_cast<Wording::Message>(message), *plural, form["text"].text};
        }
        spoken.translation = {spoken.said.data(), spoken.counted, SpokenCategory};
        Wording::Speak(&spoken.translation);
    }
    answer.Clear();
    answer.Open().Field("spoken", language.text).Close();
    Finish();
}

#if !ZENTAVO_FIRST_ANSWER
// The plan of one day of the calculation (the clock's day, or the solar day) on the request's
// clock: the day's year, month and day lines, the clock's offsets (DescribeOffsets), the heading
// every front end gives it ("estimated": the longitude is the zone's estimate), and the rows. A day
// the clock skipped is refused, naming the jump.
__attribute__((export_name("zentavo_plan"))) void ZentavoPlan() {
    Json asked;
    if (auto wrong = ReadRequest(asked)) return Finish(*wrong);
    Plan plan;
    if (auto wrong = MakePlan(asked, plan)) return Finish(*wrong);
    answer.Clear();
    answer.Open();
    const auto& table = plan.table;
    answer.Key("lines").OpenList();
    for (const auto& line : table.pillars) answer.Text(line);
    answer.CloseList();
    answer.Field("offsets", table.found.offsets ? Wording::OffsetsText(*table.found.offsets) : "").Field("heading", table.heading);
    StretchRows(table);
    answer.Close();
    Finish();
}

// When a point or meridian ("text") is open, "days" clock days from a date, by the clock or by
// solar time: its name (F1, or the meridian's name), for a classical method ("method") its title,
// the clock's offsets, the heading and the rows, with each point's role. Refused: "point", "date",
// "days" and the fields of the date.
__attribute__((export_name("zentavo_find"))) void ZentavoFind() {
    Json asked;
    if (auto wrong = ReadRequest(asked)) return Finish(*wrong);
    Search search;
    if (auto wrong = MakeSearch(asked, search)) return Finish(*wrong);
    answer.Clear();
    answer.Open().Field("name", search.Name());
    if (search.method) answer.Field("title", Wording::QueryTitle(*search.method));
    const auto& table = search.table;
    answer.Field("offsets", table.found.offsets ? Wording::OffsetsText(*table.found.offsets) : "").Field("heading", table.heading);
    StretchRows(table);
    answer.Close();
    Finish();
}

// A plan's ("plan") or a search's ("find") stretches as an iCalendar file, made at a UTC instant
// ("stamp", seconds), with the name the file is offered under; or that plan's or search's refusal.
__attribute__((export_name("zentavo_calendar"))) void ZentavoCalendar() {
    Json asked;
    if (auto wrong = ReadRequest(asked)) return Finish(*wrong);
    std::vector<Formats::CalendarEvent> events;
    std::string name;
    if (asked["plan"].Is(Json::Type::Object)) {
        Plan plan;
        if (auto wrong = MakePlan(asked["plan"], plan)) return Finish(*wrong);
        events = Wording::CalendarEventsOf(plan.table.found.stretches, plan.table.followed.setting);
        name = plan.table.fileName;
    } else {
        Search search;
        if (auto wrong = MakeSearch(asked["find"], search)) return Finish(*wrong);
        const auto& setting = search.table.followed.setting;
        events = search.method ? Wording::MethodEventsOf(search.table.found, *search.method, setting)
                               : Wording::CalendarEventsOf(search.table.found.stretches, setting);
        name = search.table.fileName;
    }
    answer.Clear();
    answer.Open().Field("name", name).Field("text", Formats::WriteCalendar(events, Whole(asked["stamp"]))).Close();
    Finish();
}

// A plan ("plan") as the day's wheel (see Wheel/DayWheel.h), with a classical method's points
// ("method"), the hand and side for the patient ("sex") and a hand at a UTC minute ("hand") where
// the day's stretches hold it: one SVG document per drawing asked, each in its palette ("light",
// "dark") and layout ("full", "phone": Wheel::Layout). Or the plan's refusal.
__attribute__((export_name("zentavo_wheel"))) void ZentavoWheel() {
    Json asked;
    if (auto wrong = ReadRequest(asked)) return Finish(*wrong);
    const auto method = MethodNamed(asked["method"]);
    const Json& drawings = asked["drawings"];
    if (!method || !drawings.Is(Json::Type::List) || drawings.items.empty()) return Finish(Failure("no method or no drawing"));
    Plan plan;
    if (auto wrong = MakePlan(asked["plan"], plan)) return Finish(*wrong);
    Views::WheelAsked wheel;
    wheel.date = plan.date;
    wheel.method = *method;
    wheel.supplement = plan.table.followed.supplement;
    wheel.sex = SexOf(asked);
    if (asked["hand"].Is(Json::Type::Number)) wheel.handAt = Whole(asked["hand"]);
    // Each layout is drawn once, however many palettes it is asked in.
    std::optional<Wheel::Picture> pictures[2];
    answer.Clear();
    answer.Open().Key("drawings").OpenList();
    for (const Json& drawing : drawings.items) {
        const std::string &palette = drawing["palette"].text, &layout = drawing["layout"].text;
        if ((palette != "light" && palette != "dark") || (layout != "full" && layout != "phone")) return Finish(Failure("no such drawing"));
        wheel.layout = layout == "phone" ? Wheel::Layout::Phone : Wheel::Layout::Full;
        auto& picture = pictures[static_cast<std::size_t>(wheel.layout)];
        if (!picture) {
            // The plan read the same clock around the day: an offset beyond a day was refused there.
            bool beyond = false;
            picture = Views::WheelOfDay(plan.table, ClockOf(asked["plan"], beyond), wheel).picture;
            if (beyond) return Finish(Failure("an offset beyond a day"));
        }
        answer.Text(Formats::WriteSvg(*picture, palette == "dark" ? Wheel::DarkPalette() : Wheel::LightPalette()));
    }
    answer.CloseList().Close();
    Finish();
}

// The classical methods, each by its name for a search ("na-jia"), its key and its title, with the
// points it can open in the WHO table's order; then the guide's paragraphs and what the stem
// method's partner days do.
__attribute__((export_name("zentavo_classical"))) void ZentavoClassical() {
    answer.Clear();
    answer.Open().Key("methods").OpenList();
    for (const auto method : Classical::EveryMethod) {
        answer.Open().Field("name", Classical::MethodOption(method)).Field("key", Classical::MethodKey(method));
        answer.Field("title", Wording::MethodTitle(method)).Key("points").OpenList();
        for (const auto code : Classical::PointsNamedBy(method)) answer.Open().Field("code", code).Field("name", Wording::WhoPointName(code)).Close();
        answer.CloseList().Close();
    }
    answer.CloseList().Key("guide").OpenList();
    for (const auto& paragraph : Wording::GuideToTheMethods()) answer.Text(paragraph);
    answer.CloseList().Field("partnerDays", Wording::PartnerDaysText()).Close();
    Finish();
}

// What can be searched for, from the tables: each meridian (letter, name) and each point (code,
// its meridian's name), in the tables' order.
__attribute__((export_name("zentavo_points"))) void ZentavoPoints() {
    answer.Clear();
    answer.Open().Key("meridians").OpenList();
    for (std::size_t row = 0; row < Cycles::MeridianLetters.size(); ++row)
        answer.Open().Field("letter", Cycles::MeridianLetters.substr(row, 1)).Field("name", Wording::MeridianName(Cycles::MeridianLetters[row])).Close();
    answer.CloseList().Key("points").OpenList();
    for (std::size_t index = 0; index < 60; ++index) {
        std::string_view code = Cycles::PointCodes.substr(3 * index, 3);
        if (code.back() == ' ') code.remove_suffix(1);
        answer.Open().Field("code", code).Field("meridian", Wording::MeridianName(Cycles::MeridianLetters[index / 5])).Close();
    }
    answer.CloseList().Close();
    Finish();
}

// How to read the codes, for the page's guide: what the letters are, each meridian letter a to l
// with its meridian, then the further paragraphs.
__attribute__((export_name("zentavo_reading_guide"))) void ZentavoReadingGuide() {
    const auto guide = Wording::GuideToTheCodes();
    answer.Clear();
    answer.Open().Field("letters", guide.letters).Key("meanings").OpenList();
    for (const auto& meaning : guide.meanings)
        answer.Open().Field("letter", std::string_view(&meaning.letter, 1)).Field("meridian", meaning.meridian).Close();
    answer.CloseList().Key("paragraphs").OpenList();
    for (const auto& paragraph : guide.paragraphs) answer.Text(paragraph);
    answer.CloseList().Close();
    Finish();
}
#endif

}  // extern "C"
