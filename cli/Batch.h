#pragma once
// zentavo-cli --batch: lines "DATE TIME SEX" in, one tab-separated result line out per line.

#include <cstdio>
#include <string>
#include <string_view>

namespace ZentavoCli {

// The longest input line read; a longer one is reported and skipped, so memory stays bounded.
inline constexpr std::size_t LongestBatchLine = 4096;

// Appends the result of one input line (without its newline) to `out`, or returns the reason it
// cannot be computed. Blank lines and comments are not for this function.
std::string ComputeBatchLine(std::string_view line, std::string& out);

// Reads every line of `in`; writes results to `out` and "line N: reason" to `err`. Returns the
// exit status: 1 if any line failed, else 0.
int RunBatch(std::FILE* in, std::FILE* out, std::FILE* err);

}  // namespace ZentavoCli
