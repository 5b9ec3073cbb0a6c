// zentavo-cli's whole entry on arbitrary argument lists: the input is the arguments, each ended by
// a zero byte (what is left after the last one is standard input). Whatever they are, the run ends
// with a status it documents (0, 1 or 2; 3 cannot happen with these streams), a refusal or a
// usage error says why on standard error in lines of bounded length, and an answer writes nothing
// there but notes.

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "Wording/Messages.h"
#include "cli/CommandLine.h"

namespace {

std::FILE* MemoryFile(const char* name, std::string_view text) {
    const int descriptor = memfd_create(name, 0);
    if (descriptor < 0) std::abort();
    if (!text.empty() && write(descriptor, text.data(), text.size()) != static_cast<ssize_t>(text.size())) std::abort();
    lseek(descriptor, 0, SEEK_SET);
    std::FILE* file = fdopen(descriptor, "w+");
    if (!file) std::abort();
    return file;
}

std::string ReadBack(std::FILE* file) {
    std::fflush(file);
    std::rewind(file);
    std::string text;
    char block[4096];
    for (std::size_t n; (n = std::fread(block, 1, sizeof block, file)) > 0;) text.append(block, n);
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> arguments;
    std::size_t at = 0;
    for (std::size_t end; (end = input.find('\0', at)) != std::string_view::npos && arguments.size() < 24; at = end + 1)
        arguments.emplace_back(input.substr(at, end - at));
    // A search of many days costs a second or more: keep the runs short, not the arguments.
    for (auto& argument : arguments)
        if (argument.rfind("--days", 0) == 0) argument = "--days=3";

    std::FILE* in = MemoryFile("in", input.substr(at));
    std::FILE* out = MemoryFile("out", {});
    std::FILE* err = MemoryFile("err", {});
    const int status = ZentavoCli::RunCommandLine(arguments, in, out, err);
    const std::string said = ReadBack(err);
    std::fclose(in);
    std::fclose(out);
    std::fclose(err);

    if (status < 0 || status > 2) std::abort();
    // Usage errors and refusals name what is wrong, once, and quote at most the start of any text,
    // in the language the run spoke (a --language among the arguments).
    const auto opening = [](Wording::Message message) {
        const std::string pattern = Wording::Say(message);
        return pattern.substr(0, pattern.find("{0}"));
    };
    const bool batch = said.find(opening(Wording::Message::BatchLineSays)) != std::string::npos;
    if ((status == 1 || status == 2) && said.rfind(opening(Wording::Message::CliSays), 0) != 0 && !batch) std::abort();
    if (!batch && said.size() > 2000) std::abort();
    if (status == 0 && !batch && !said.empty()) std::abort();
    return 0;
}
