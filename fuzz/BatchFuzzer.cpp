// zentavo-cli --batch on arbitrary input: every line gives a result or a reason, never both,
// and the whole run ends with a status of 0 or 1.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "cli/Batch.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string out;
        const std::string reason = ZentavoCli::ComputeBatchLine(text.substr(start, end - start), out);
        if (reason.empty() == out.empty()) std::abort();
        if (!out.empty() && (out.back() != '\n' || std::count(out.begin(), out.end(), '\t') != 12)) std::abort();
        start = end + 1;
    }

    static std::FILE* const sink = std::fopen("/dev/null", "w");
    std::string input(text);
    if (std::FILE* in = fmemopen(input.data(), input.size(), "r")) {
        const int status = ZentavoCli::RunBatch(in, sink, sink);
        if (status != 0 && status != 1) std::abort();
        std::fclose(in);
    }
    return 0;
}
