#pragma once
// zentavo-cli --batch: lines "DATE TIME SEX" in, one tab-separated result line out per line.

#include <cstdio>
#include <string>
#include <string_view>

#include "Classical/Methods.h"
#include "Cycles/OpenStretches.h"
#include "cli/ExitStatus.h"
#include "cli/PractitionerClock.h"

namespace ZentavoCli {

// The longest line read, its line end (LF or CR LF) not counted; a longer one is reported and
// skipped, so memory stays bounded. Blank lines and comments are skipped whatever their length.
inline constexpr std::size_t LongestBatchLine = 4096;

// A batch whose moments follow the sun: each line's date and time are the clock's, placed in time
// by `clock`; the pillars are those of the solar moment, which two more fields give at the end of
// the line: its date and its time to the second.
struct SolarBatch {
    Cycles::TimeSetting setting;
    PractitionerClock* clock = nullptr;
};

// Appends the result of one input line (without its line end) to `out`, or returns the reason it
// cannot be computed. Blank lines and comments are not for this function. With `solar`, a clock
// time shown twice takes the first, and `note` says so. With `methods`, four last fields: the
// points each classical method opens (stem, branch, Sacred Tortoise, Flying Eight), joined by
// '+', or '-' when closed; from 23:00 they read the next day the place lived, on `clock` (the
// solar batch's clock where there is one): a line the clock cannot place then is refused.
[[nodiscard]] std::string ComputeBatchLine(std::string_view line, std::string& out, const SolarBatch* solar = nullptr,
                                           std::string* note = nullptr,
                                           const Classical::NaJiaSupplement* methods = nullptr,
                                           PractitionerClock* clock = nullptr);

// Reads every line of `in`; writes results to `out` and "line N: reason" to `err`. When `in` is a
// pipe or a terminal, each line read is answered at once, so a caller that writes a line and
// waits for its answer gets it; from a file the results leave in large blocks. Returns Success,
// Refused if any line failed, or InputOutputError, with its cause on `err`, when reading the
// input or writing a result failed.
// With `solar`, the lines are read as ComputeBatchLine reads them then, and notes go to `err` as
// "line N: note: ..." without failing the run.
int RunBatch(std::FILE* in, std::FILE* out, std::FILE* err, const SolarBatch* solar = nullptr,
             const Classical::NaJiaSupplement* methods = nullptr, PractitionerClock* clock = nullptr);

}  // namespace ZentavoCli
