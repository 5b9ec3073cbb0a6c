#pragma once
// zentavo-cli's options as the usual conventions write them: --name=value or --name value for an
// option that takes one, -h, -v and -V, and -- before arguments that begin with a dash. Read by
// hand in one pass, so an argument of any length costs its length and nothing more.

#include <cstdint>
#include <optional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace ZentavoCli {

struct OptionSpec {
    std::string_view name;   // "find", or a one-letter name for a short option: "h"
    bool takesValue = false;
};

// Wrong usage of an option, as facts: which option (with its dashes, as typed) and what is wrong.
struct OptionProblem {
    enum class Kind : std::uint8_t { Unknown, TakesNoValue, NeedsValue };
    Kind kind = Kind::Unknown;
    std::string option;  // "--verison", "-hv", "--find"

    friend bool operator==(const OptionProblem&, const OptionProblem&) = default;
};

struct ReadOptions {
    std::map<std::string, std::vector<std::string>, std::less<>> values;  // every time each was given
    std::vector<std::string> positional;
    std::optional<OptionProblem> problem;

    bool Has(std::string_view name) const { return values.find(name) != values.end(); }
    std::size_t Count(std::string_view name) const {
        const auto found = values.find(name);
        return found == values.end() ? 0 : found->second.size();
    }
    // The last value given.
    const std::string& Value(std::string_view name) const { return values.find(name)->second.back(); }
};

// Reads `arguments` (the program's name not among them). An option that takes a value takes the
// text after its '=', or else the next argument unless that begins with "--" (so --longitude -3.7
// reads); a short option is one letter alone. Stops at the first problem.
ReadOptions ReadOptionList(const std::vector<std::string>& arguments, const std::vector<OptionSpec>& specs);

}  // namespace ZentavoCli
