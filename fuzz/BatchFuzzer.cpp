// zentavo-cli --batch on arbitrary input, read through a real file descriptor as the program reads
// standard input. Every data line gives a result or a reason, never both; blank lines and comments
// give neither; the run writes exactly the results of its data lines, in order, one reason per
// refused line, and ends with 0 when none was refused and 1 otherwise.

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "cli/Batch.h"

namespace {

bool IsSkipped(std::string_view line) {
    for (char c : line) {
        if (c == ' ' || c == '\t' || c == '\r') continue;
        return c == '#';
    }
    return true;
}

// The input as standard input would hold it: a file with a descriptor, read from its start.
std::FILE* InputFile(std::string_view text) {
    const int descriptor = memfd_create("batch-input", 0);
    if (descriptor < 0) return nullptr;
    for (std::size_t written = 0; written < text.size();) {
        const ssize_t now = write(descriptor, text.data() + written, text.size() - written);
        if (now <= 0) {
            close(descriptor);
            return nullptr;
        }
        written += static_cast<std::size_t>(now);
    }
    lseek(descriptor, 0, SEEK_SET);
    std::FILE* file = fdopen(descriptor, "r");
    if (!file) close(descriptor);
    return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    // What each line must give, line by line.
    std::string expected;
    std::size_t refused = 0;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (IsSkipped(line)) continue;
        if (line.size() > ZentavoCli::LongestBatchLine) {
            ++refused;
            continue;
        }
        std::string out;
        const std::string reason = ZentavoCli::ComputeBatchLine(line, out);
        if (reason.empty() == out.empty()) std::abort();
        if (!out.empty() && (out.back() != '\n' || std::count(out.begin(), out.end(), '\t') != 12)) std::abort();
        if (!reason.empty()) ++refused;
        expected += out;
    }

    // The whole run through a descriptor, its results and reasons kept in memory.
    std::FILE* in = InputFile(text);
    if (!in) return 0;
    char *results = nullptr, *reasons = nullptr;
    std::size_t resultsSize = 0, reasonsSize = 0;
    std::FILE* out = open_memstream(&results, &resultsSize);
    std::FILE* err = open_memstream(&reasons, &reasonsSize);
    const int status = ZentavoCli::RunBatch(in, out, err);
    std::fclose(in);
    std::fclose(out);
    std::fclose(err);
    const std::string_view written(results, resultsSize), told(reasons, reasonsSize);
    if (status != (refused ? 1 : 0)) std::abort();
    if (written != expected) std::abort();
    if (static_cast<std::size_t>(std::count(told.begin(), told.end(), '\n')) != refused) std::abort();
    std::free(results);
    std::free(reasons);
    return 0;
}
