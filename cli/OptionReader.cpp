/*
 * Sorts arguments into named values and positional ones in a single left-to-right pass, checking
 * each option against the caller's specs. The first problem ends the pass but what was read before
 * it stays in the result, so `problem` has to be looked at before the values are relied on.
 */
#include "cli/OptionReader.h"


namespace ZentavoCli {

ReadOptions ReadOptionList(const std::vector<std::string>& arguments, const std::vector<OptionSpec>& specs) {
    ReadOptions read;
    const auto specOf = [&specs](std::string_view name) -> const OptionSpec* {
        for (const auto& spec : specs)
            if (spec.name == name) return &spec;
        return nullptr;
    };
    bool onlyPositional = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // A lone dash and an empty argument are positional too.
        if (onlyPositional || argument.size() < 2 || argument[0] != '-') {
            read.positional.push_back(argument);
            continue;
        }
        if (argument == "--") {
            onlyPositional = true;
            continue;
        }
        const bool isLong = argument[1] == '-';
        const std::size_t equals = isLong ? argument.find('=') : std::string::npos;
        // The name starts after two dashes, hence equals - 2: in --find=x, equals is 6 and the
        // name has 4 letters.
        const std::string_view name = std::string_view(argument).substr(isLong ? 2 : 1, equals == std::string::npos ? std::string::npos : equals - 2);
        // Two dashes need a name of at least two letters and one dash exactly one, so --h and -hv
        // are both unknown.
        const OptionSpec* spec = (isLong ? name.size() > 1 : name.size() == 1) ? specOf(name) : nullptr;
        if (!spec) {
            read.problem = OptionProblem{OptionProblem::Kind::Unknown, argument.substr(0, equals)};
            return read;
        }
        const std::string dashes = isLong ? "--" : "-";
        std::string value;
        if (equals != std::string::npos) {
            if (!spec->takesValue) {
                read.problem = OptionProblem{OptionProblem::Kind::TakesNoValue, dashes + std::string(name)};
                return read;
            }
            value = argument.substr(equals + 1);
        } else if (spec->takesValue) {
            if (i + 1 >= arguments.size() || arguments[i + 1].rfind("--", 0) == 0) {
                read.problem = OptionProblem{OptionProblem::Kind::NeedsValue, dashes + std::string(name)};
                return read;
            }
            // Moving i on keeps the value from being read again as an argument.
            value = arguments[++i];
        }
        // An option that takes no value stores an empty string, so Has and Count see it as well.
        read.values[std::string(name)].push_back(std::move(value));
    }
    return read;
}

}  // namespace ZentavoCli
