#include "Batch.h"

#include <array>
#include <charconv>
#include <memory>

#include "Pillars.h"
#include "Reports.h"

namespace ZentavoCli {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Splits on runs of blanks; returns how many fields there were (at most `fields.size()` kept).
std::size_t SplitFields(std::string_view line, std::array<std::string_view, 3>& fields) {
    std::size_t count = 0, at = 0;
    while (at < line.size()) {
        while (at < line.size() && IsBlank(line[at])) ++at;
        if (at == line.size()) break;
        const std::size_t start = at;
        while (at < line.size() && !IsBlank(line[at])) ++at;
        if (count < fields.size()) fields[count] = line.substr(start, at - start);
        ++count;
    }
    return count;
}

void AppendNumber(std::string& out, std::int32_t value, int width = 0) {
    char digits[16];
    auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
    (void)ec;
    for (auto n = static_cast<int>(end - digits); n < width; ++n) out.push_back('0');
    out.append(digits, end);
}

bool IsSkipped(std::string_view line) {
    std::size_t at = 0;
    while (at < line.size() && IsBlank(line[at])) ++at;
    return at == line.size() || line[at] == '#';
}

// Buffered output: one write per block instead of one per line.
class Output {
public:
    explicit Output(std::FILE* file) : file_(file) {}
    ~Output() { Flush(); }
    std::string& Buffer() { return buffer_; }
    void Flushed() {
        if (buffer_.size() >= Capacity) Flush();
    }
    void Flush() {
        if (!buffer_.empty()) std::fwrite(buffer_.data(), 1, buffer_.size(), file_);
        buffer_.clear();
    }

private:
    static constexpr std::size_t Capacity = 1 << 16;
    std::FILE* file_;
    std::string buffer_;
};

}  // namespace

std::string ComputeBatchLine(std::string_view line, std::string& out) {
    std::array<std::string_view, 3> fields;
    if (SplitFields(line, fields) != 3) return "expected DATE TIME SEX";
    Date date;
    Time time;
    Cycles::Sex sex{};
    if (auto wrong = ParseDate(fields[0], date); !wrong.empty()) return wrong;
    if (auto wrong = ParseTime(fields[1], time); !wrong.empty()) return wrong;
    if (auto wrong = ParseSex(fields[2], sex); !wrong.empty()) return wrong;

    Cycles::CalculationState state;
    if (auto wrong = Cycles::RunDateStep(state, date.year, date.month, date.day)) return Cycles::DescribeRefusal(*wrong);
    if (auto wrong = Cycles::RunTimeStep(state, time.hour, time.minutes)) return Cycles::DescribeRefusal(*wrong);
    const auto point = Cycles::SelectActivePoint(state.pillars, sex);
    if (!point) return "no point for this moment";

    AppendNumber(out, date.year, 4);
    out.push_back('-');
    AppendNumber(out, date.month, 2);
    out.push_back('-');
    AppendNumber(out, date.day, 2);
    out.push_back('\t');
    AppendNumber(out, time.hour, 2);
    out.push_back(':');
    AppendNumber(out, time.minutes, 2);
    out.append(sex == Cycles::Sex::Man ? "\tman\t" : "\twoman\t");
    for (auto pair : {state.pillars.year.View(), state.pillars.month.View(), state.pillars.day.View(), state.pillars.hour.View()}) {
        out.append(pair);
        out.push_back('\t');
    }
    out.push_back(point->ChartSide);
    out.push_back('\t');
    out.push_back(point->ChartView);
    out.push_back('\t');
    out.append(TrimmedCode(*point));
    out.push_back('\t');
    AppendNumber(out, point->x);
    out.push_back('\t');
    AppendNumber(out, point->y);
    out.append(point->PointerFromRight ? "\t1\n" : "\t0\n");
    return {};
}

int RunBatch(std::FILE* in, std::FILE* out, std::FILE* err) {
    Output results(out);
    constexpr std::size_t BlockSize = 1 << 16;
    const auto block = std::make_unique_for_overwrite<char[]>(BlockSize);
    std::string line;
    bool tooLong = false;
    bool anyFailed = false;
    std::size_t lineNumber = 0;

    auto finishLine = [&] {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string reason;
        if (tooLong) {
            reason = "line is longer than " + std::to_string(LongestBatchLine) + " characters";
        } else if (!IsSkipped(line)) {
            const std::size_t mark = results.Buffer().size();
            reason = ComputeBatchLine(line, results.Buffer());
            if (!reason.empty()) results.Buffer().resize(mark);
        }
        if (!reason.empty()) {
            // Keep the order of results and reasons when both go to one terminal.
            results.Flush();
            std::fflush(out);
            std::fprintf(err, "line %zu: %s\n", lineNumber, reason.c_str());
            anyFailed = true;
        }
        results.Flushed();
        line.clear();
        tooLong = false;
    };

    std::size_t got;
    bool pending = false;
    while ((got = std::fread(block.get(), 1, BlockSize, in)) > 0) {
        for (std::size_t i = 0; i < got; ++i) {
            const char c = block[i];
            if (c == '\n') {
                finishLine();
                pending = false;
                continue;
            }
            pending = true;
            if (line.size() < LongestBatchLine) line.push_back(c);
            else tooLong = true;
        }
    }
    if (pending) finishLine();
    results.Flush();
    std::fflush(out);
    return anyFailed ? 1 : 0;
}

}  // namespace ZentavoCli
