// The iCalendar writer on any texts and times: every line of the file ends in CRLF and holds at
// most 75 octets, and each event's SUMMARY and DESCRIPTION, unfolded and unescaped by the
// format's own rules, give back the text written (line breaks as \n, carriage returns dropped),
// with no comma, semicolon or backslash left unescaped.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "Formats/ICalendar.h"

namespace {

std::vector<std::string> ContentLines(const std::string& text) {
    // Lines end in CRLF, and no CR or LF stands anywhere else.
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) std::abort();
        const std::string line = text.substr(start, end - start);
        if (line.size() > 75 || line.find_first_of("\r\n") != std::string::npos) std::abort();
        if (!line.empty() && line[0] == ' ') {
            if (lines.empty()) std::abort();
            lines.back() += line.substr(1);
        } else {
            lines.push_back(line);
        }
        start = end + 2;
    }
    return lines;
}

// A TEXT value read back; an unescaped comma or semicolon, or a lone backslash, is a fault.
std::string Unescaped(std::string_view value) {
    std::string text;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (c == ',' || c == ';') std::abort();
        if (c != '\\') {
            text.push_back(c);
            continue;
        }
        if (++i == value.size()) std::abort();
        switch (value[i]) {
            case '\\': case ';': case ',': text.push_back(value[i]); break;
            case 'n': text.push_back('\n'); break;
            default: std::abort();
        }
    }
    return text;
}

std::string Expected(std::string_view text) {
    std::string kept;
    for (char c : text)
        if (c != '\r') kept.push_back(c);
    return kept;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Texts separated by NUL bytes, two to an event; the times come from the texts' lengths.
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> texts;
    for (std::size_t start = 0; start <= input.size();) {
        const std::size_t end = std::min(input.find('\0', start), input.size());
        texts.push_back(input.substr(start, end - start));
        start = end + 1;
    }
    std::vector<Formats::CalendarEvent> events;
    for (std::size_t i = 0; i + 1 < texts.size(); i += 2) {
        const std::int64_t first = 29'000'000 + static_cast<std::int64_t>(texts[i].size()) * 97;
        events.push_back({"uid-" + std::to_string(i), first, first + 60 + static_cast<std::int64_t>(texts[i + 1].size()),
                          std::string(texts[i]), std::string(texts[i + 1])});
    }
    const std::string calendar = Formats::WriteCalendar(events, 1'800'000'000);
    const auto lines = ContentLines(calendar);
    std::size_t event = 0;
    for (const auto& line : lines) {
        if (line.rfind("SUMMARY:", 0) == 0 && Unescaped(line.substr(8)) != Expected(events.at(event).summary)) std::abort();
        if (line.rfind("DESCRIPTION:", 0) == 0) {
            if (Unescaped(line.substr(12)) != Expected(events.at(event).description)) std::abort();
            ++event;
        }
    }
    if (event != events.size()) std::abort();
    return 0;
}
