#include "cli/Batch.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <memory>
#include <optional>

#include "Cycles/ActivePointSelection.h"
#include "Cycles/Pillars.h"
#include "Cycles/PointText.h"
#include "Classical/MethodSearch.h"
#include "Cycles/SolarTime.h"
#include "cli/MomentArguments.h"
#include "Wording/Wording.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace ZentavoCli {
namespace {

// "line is longer than 4096 characters".
std::string TooLong() { return Wording::Say(Wording::Message::BatchLineTooLong, {std::to_string(LongestBatchLine)}); }

// The few calls on the input's file descriptor, for both systems.
#ifdef _WIN32
int DescriptorOf(std::FILE* file) {
    const int descriptor = _fileno(file);
    // Line ends are read as they are: CR LF is handled below, and a Ctrl-Z is no end of input.
    if (descriptor >= 0) _setmode(descriptor, _O_BINARY);
    return descriptor;
}
long ReadSome(int descriptor, char* into, std::size_t size) { return _read(descriptor, into, static_cast<unsigned>(size)); }
bool IsRegularFile(int descriptor) {
    struct _stat64 status;
    return _fstat64(descriptor, &status) == 0 && (status.st_mode & _S_IFMT) == _S_IFREG;
}
#else
int DescriptorOf(std::FILE* file) { return fileno(file); }
long ReadSome(int descriptor, char* into, std::size_t size) {
    ssize_t got;
    do got = read(descriptor, into, size);
    while (got < 0 && errno == EINTR);
    return static_cast<long>(got);
}
bool IsRegularFile(int descriptor) {
    struct stat status;
    return fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
}
#endif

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

// The result line is written into a small buffer of its own and appended to the output once:
// tens of millions of small appends were most of --batch's time.
char* PutDigits(char* to, std::int32_t value, int width) {
    for (int i = width - 1; i >= 0; --i, value /= 10) to[i] = static_cast<char>('0' + value % 10);
    return to + width;
}
char* PutNumber(char* to, std::int32_t value) { return std::to_chars(to, to + 11, value).ptr; }
char* PutText(char* to, std::string_view text) {
    std::memcpy(to, text.data(), text.size());
    return to + text.size();
}

// What a line is, judged by its first character that is not blank: nothing yet (a blank line so
// far), a comment, or data. A line too long to keep is judged piece by piece as it is read.
enum class LineKind { Blank, Comment, Data };
LineKind Judge(LineKind sofar, std::string_view piece) {
    if (sofar != LineKind::Blank) return sofar;
    for (char c : piece) {
        // A CR counts as blank here: a blank line may end in CR LF.
        if (IsBlank(c) || c == '\r') continue;
        return c == '#' ? LineKind::Comment : LineKind::Data;
    }
    return LineKind::Blank;
}

class BatchRun {
public:
    BatchRun(std::FILE* out, std::FILE* err, bool answerEachBlock, const SolarBatch* solar, PractitionerClock* clock,
             const Classical::NaJiaSupplement* methods)
        : out_(out), err_(err), answerEachBlock_(answerEachBlock), solar_(solar), clock_(clock), methods_(methods) {
        results_.reserve(FlushAt + 256);
    }

    // A whole line, its LF taken off.
    void Line(std::string_view line) {
        ++lineNumber_;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const LineKind kind = Judge(LineKind::Blank, line);
        if (kind != LineKind::Data) return;
        if (line.size() > LongestBatchLine) return Report(TooLong());
        const std::size_t mark = results_.size();
        std::string note;
        if (auto reason = ComputeBatchLine(line, results_, solar_, &note, methods_, clock_); !reason.empty()) {
            results_.resize(mark);
            Report(reason);
        } else if (!note.empty()) {
            Tell(Wording::NoteLine(note));
        }
    }

    // The pieces of a line too long to keep: judged as they come, reported when it ends.
    void LongPiece(std::string_view piece) { longKind_ = Judge(longKind_, piece); }
    void LongLineEnd(std::string_view last) {
        ++lineNumber_;
        if (Judge(longKind_, last) == LineKind::Data)
            Report(TooLong());
        longKind_ = LineKind::Blank;
    }

    // After each block of input: the results leave now when every line is answered as it comes,
    // or once enough of them have gathered.
    bool BlockDone() { return (answerEachBlock_ || results_.size() >= FlushAt) ? Write(answerEachBlock_) : true; }
    bool Finish() { return Write(true); }

    bool AnyRefused() const { return anyRefused_; }

private:
    static constexpr std::size_t FlushAt = 1 << 16;

    void Report(const std::string& reason) {
        if (Tell(reason)) anyRefused_ = true;
    }

    bool Tell(const std::string& text) {
        // Results before reasons, in input order, when both go to one terminal.
        if (!Write(true)) return false;
        std::fprintf(err_, "%s\n", Wording::Say(Wording::Message::BatchLineSays, {std::to_string(lineNumber_), text}).c_str());
        return true;
    }

    bool Write(bool flush) {
        if (failed_) return false;
        if (!results_.empty() && std::fwrite(results_.data(), 1, results_.size(), out_) != results_.size()) return Fail();
        results_.clear();
        if (flush && std::fflush(out_) != 0) return Fail();
        return true;
    }

    bool Fail() {
        std::fprintf(err_, "%s\n",
                     Wording::Say(Wording::Message::CliSays, {Wording::Say(Wording::Message::CliCannotWrite, {std::strerror(errno)})}).c_str());
        failed_ = true;
        return false;
    }

    std::FILE* out_;
    std::FILE* err_;
    const bool answerEachBlock_;
    const SolarBatch* solar_;
    PractitionerClock* clock_;
    const Classical::NaJiaSupplement* methods_;
    std::string results_;
    std::size_t lineNumber_ = 0;
    LineKind longKind_ = LineKind::Blank;
    bool anyRefused_ = false;
    bool failed_ = false;
};

}  // namespace

namespace {

// The moment the calculation takes for a clock minute: the clock's, or its solar moment; with the
// UTC minute the clock was placed at where that was needed, and the note a reading of the clock
// makes. Empty `problem` when the moment can be taken.
struct TakenMoment {
    Cycles::CivilMoment calculated;
    std::optional<std::int64_t> placed;
    std::string problem;
};
TakenMoment TakeMoment(const Moment& moment, const SolarBatch* solar, std::string* note, PractitionerClock* clock) {
    TakenMoment taken{{{moment.date.year, moment.date.month, moment.date.day}, moment.time.hour, moment.time.minutes, 0}, {}, {}};
    const std::int64_t clockMinute = Cycles::SecondsFromCivil(taken.calculated) / 60;
    if (solar) {
        const ClockReading reading = solar->clock->Read(clockMinute);
        if (reading.problem) return {{}, {}, Wording::Describe(*reading.problem)};
        taken.placed = reading.utcMinute;
        const auto sun = Cycles::SolarMomentOf(taken.calculated, reading.offsetMinutes, solar->setting.longitude, solar->setting.mode);
        if (sun.problem) return {{}, {}, Wording::Describe(*sun.problem)};
        taken.calculated = sun.moment;
        if (note) *note = Wording::ReadingNote(reading);
    } else if (note && clock && !clock->Problem()) {
        // By the clock a time the clock skips is answered as entered, and said, as the windows and
        // the page say it.
        if (clock->Skips(clockMinute)) *note = Wording::AsEnteredNote(*clock->Read(clockMinute).problem);
    }
    return taken;
}

// 2003-10-05 14:30 woman, four pillars, side, view, code, x, y and pointer, then the solar date and
// time where the moment is the sun's: appended to `out` without a line's end.
void AppendFields(std::string& out, const Moment& moment, const Cycles::PillarSet& pillars, const Cycles::ActivePoint& point,
                  const Cycles::CivilMoment* solarMoment) {
    // 64 characters at most; the solar date and time add 21.
    char text[96];
    char* to = Cycles::WriteDate(text, {moment.date.year, moment.date.month, moment.date.day});
    *to++ = '\t';
    to = PutDigits(to, moment.time.hour, 2);
    *to++ = ':';
    to = PutDigits(to, moment.time.minutes, 2);
    to = PutText(to, moment.sex == Cycles::Sex::Man ? "\tman\t" : "\twoman\t");
    for (auto pair : {pillars.year.View(), pillars.month.View(), pillars.day.View(), pillars.hour.View()}) {
        to = PutText(to, pair);
        *to++ = '\t';
    }
    *to++ = point.ChartSide;
    *to++ = '\t';
    *to++ = point.ChartView;
    *to++ = '\t';
    to = PutText(to, Cycles::TrimmedCode(point));
    *to++ = '\t';
    to = PutNumber(to, point.x);
    *to++ = '\t';
    to = PutNumber(to, point.y);
    to = PutText(to, point.PointerFromRight ? "\t1" : "\t0");
    if (solarMoment) {
        *to++ = '\t';
        to = Cycles::WriteDate(to, solarMoment->date);
        *to++ = '\t';
        to = PutDigits(to, solarMoment->hour, 2);
        *to++ = ':';
        to = PutDigits(to, solarMoment->minute, 2);
        *to++ = ':';
        to = PutDigits(to, solarMoment->second, 2);
    }
    out.append(text, static_cast<std::size_t>(to - text));
}

// The four methods' codes of the moment, each after a tab; from 23:00 they read the next day the
// place lived, which the clock says. Empty when appended, or why the methods cannot be read.
std::string AppendMethods(std::string& out, const TakenMoment& taken, std::int64_t clockMinute, const SolarBatch* solar,
                          PractitionerClock* clock, Classical::NaJiaSupplement supplement) {
    std::int32_t daysToNextDay = 1;
    if (taken.calculated.hour == 23) {
        PractitionerClock* zoneClock = solar ? solar->clock : clock;
        if (!zoneClock) return Wording::Say(Wording::Message::BatchNoClock);
        if (zoneClock->Problem() && !zoneClock->IsFixed()) return Wording::Describe(*zoneClock->Problem());
        const std::int64_t utc = taken.placed ? *taken.placed : zoneClock->Read(clockMinute).utcMinute;
        daysToNextDay = Cycles::DaysToNextDayLived(utc, solar ? solar->setting : Cycles::TimeSetting{},
                                                   zoneClock->ZoneBetween(utc - Cycles::ZoneMargin, utc + Cycles::ZoneMargin));
    }
    const auto hour = Classical::ReadHour(taken.calculated, daysToNextDay);
    if (hour.problem) return Wording::Describe(*hour.problem);  // not reached: the pillars were read before
    for (const auto& answer : Classical::AnswersAt(hour.hour, supplement)) {
        out += '\t';
        out += answer.Codes("+", "-");
    }
    return {};
}

}  // namespace

std::string ComputeBatchLine(std::string_view line, std::string& out, const SolarBatch* solar, std::string* note,
                             const Classical::NaJiaSupplement* methods, PractitionerClock* clock) {
    std::array<std::string_view, 3> fields;
    if (SplitFields(line, fields) != 3) return Wording::Say(Wording::Message::UsageExpectedMoment);
    const auto read = ParseMoment(fields[0], fields[1], fields[2]);
    if (!read) return Wording::Describe(read.Refusal());
    const Moment& moment = read.Value();

    const TakenMoment taken = TakeMoment(moment, solar, note, clock);
    if (!taken.problem.empty()) return taken.problem;
    const Cycles::CivilMoment& calculated = taken.calculated;
    const auto calculation = Cycles::PillarsOf(calculated.date.year, calculated.date.month, calculated.date.day,
                                               calculated.hour, calculated.minute);
    if (!calculation) return Wording::Describe(calculation.Refusal());
    const auto point = Cycles::SelectActivePoint(calculation.Value(), moment.sex);
    if (!point) return Wording::Say(Wording::Message::BatchNoPoint);

    AppendFields(out, moment, calculation.Value(), *point, solar ? &calculated : nullptr);
    if (methods) {
        const Cycles::CivilMoment entered{{moment.date.year, moment.date.month, moment.date.day}, moment.time.hour, moment.time.minutes, 0};
        if (auto reason = AppendMethods(out, taken, Cycles::SecondsFromCivil(entered) / 60, solar, clock, *methods); !reason.empty())
            return reason;
    }
    out += '\n';
    return {};
}

int RunBatch(std::FILE* in, std::FILE* out, std::FILE* err, const SolarBatch* solar, const Classical::NaJiaSupplement* methods,
             PractitionerClock* clock) {
    const int input = DescriptorOf(in);
    BatchRun run(out, err, !IsRegularFile(input), solar, clock, methods);

    // The block holds what is left of the last read's unfinished line, then the next read. An
    // unfinished line longer than any line kept is not carried: it is judged piece by piece.
    constexpr std::size_t ReadSize = 1 << 16;
    constexpr std::size_t Carried = LongestBatchLine + 1;  // the longest line and its CR
    const auto block = std::make_unique_for_overwrite<char[]>(Carried + ReadSize);
    std::size_t kept = 0;
    bool inLongLine = false;

    for (;;) {
        const long got = input < 0 ? -1 : ReadSome(input, block.get() + kept, ReadSize);
        if (got < 0) {
            const int cause = input < 0 ? EBADF : errno;
            run.Finish();
            std::fprintf(err, "%s\n",
                         Wording::Say(Wording::Message::CliSays, {Wording::Say(Wording::Message::CliCannotRead, {std::strerror(cause)})}).c_str());
            return InputOutputError;
        }
        if (got == 0) break;
        const std::string_view data(block.get(), kept + static_cast<std::size_t>(got));
        std::size_t start = 0;
        while (const void* found = std::memchr(data.data() + start, '\n', data.size() - start)) {
            const auto end = static_cast<std::size_t>(static_cast<const char*>(found) - data.data());
            const std::string_view line = data.substr(start, end - start);
            if (inLongLine) run.LongLineEnd(line);
            else run.Line(line);
            inLongLine = false;
            start = end + 1;
        }
        const std::string_view rest = data.substr(start);
        if (inLongLine || rest.size() > Carried) {
            run.LongPiece(rest);
            inLongLine = true;
            kept = 0;
        } else {
            std::memmove(block.get(), rest.data(), rest.size());
            kept = rest.size();
        }
        if (!run.BlockDone()) return InputOutputError;
    }
    // The last line may have no line end.
    if (inLongLine) run.LongLineEnd({});
    else if (kept > 0) run.Line(std::string_view(block.get(), kept));
    if (!run.Finish()) return InputOutputError;
    return run.AnyRefused() ? Refused : Success;
}

}  // namespace ZentavoCli
