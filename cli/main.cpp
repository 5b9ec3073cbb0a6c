// zentavo-cli: the open point of a moment, a day's plan, or many moments, without the windows.

#include <cxxopts.hpp>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "cli/Batch.h"
#include "cli/ExitStatus.h"
#include "cli/MomentArguments.h"
#include "cli/Reports.h"
#include "generated/ZentavoVersion.h"

namespace {

using namespace ZentavoCli;

constexpr const char* Usage =
    "Usage:\n"
    "  zentavo-cli DATE TIME SEX           the pillars and the open point of one moment\n"
    "  zentavo-cli --schedule DATE         the pillars and the points of every stretch of a day\n"
    "  zentavo-cli --batch                 one result line per line \"DATE TIME SEX\" of standard input\n"
    "  zentavo-cli -h, --help              this text\n"
    "  zentavo-cli -V, --version           the version\n"
    "\n"
    "DATE is YYYY-MM-DD from 2002-01-01 to 2061-12-31. TIME is a two-digit hour and two-digit\n"
    "minutes on a 24-hour clock: 14:30, 1430, 14.30 or 14-30. SEX is man or woman (m or w, in any\n"
    "case). --schedule=DATE and -- before arguments that begin with a dash work too.\n"
    "\n"
    "Exit status: 0 done; 1 a moment (or a batch line) cannot be read or lies outside the tables;\n"
    "2 wrong usage; 3 the input could not be read or the results could not be written.\n";

int WrongUsage(const std::string& problem) {
    std::fprintf(stderr, "zentavo-cli: %s\nTry 'zentavo-cli --help'.\n", problem.c_str());
    return ExitStatus::WrongUsage;
}

int Refuse(const std::string& reason) {
    std::fprintf(stderr, "zentavo-cli: %s\n", reason.c_str());
    return ExitStatus::Refused;
}

// Every write is checked, the last flush too: a full disk or a closed output is a failure.
int Print(const std::string& text) {
    if (std::fputs(text.c_str(), stdout) == EOF || std::fflush(stdout) != 0) {
        std::fprintf(stderr, "zentavo-cli: cannot write the results: %s\n", std::strerror(errno));
        return ExitStatus::InputOutputError;
    }
    return ExitStatus::Success;
}

int Run(int argc, char** argv) {
    cxxopts::Options options("zentavo-cli");
    // Unknown options are collected, to be named as they were written.
    options.allow_unrecognised_options();
    options.add_options()("h,help", "")("V,version", "")("batch", "")("schedule", "", cxxopts::value<std::string>())(
        "arguments", "", cxxopts::value<std::vector<std::string>>());
    options.parse_positional("arguments");

    cxxopts::ParseResult given;
    try {
        given = options.parse(argc, argv);
    } catch (const cxxopts::exceptions::missing_argument&) {
        return WrongUsage("--schedule needs a DATE");
    } catch (const cxxopts::exceptions::exception& wrong) {
        return WrongUsage(wrong.what());
    }
    if (!given.unmatched().empty()) {
        const std::string& unknown = given.unmatched().front();
        return WrongUsage("unknown option " + Quoted(unknown.substr(0, unknown.find('='))));
    }

    const auto arguments = given.count("arguments") ? given["arguments"].as<std::vector<std::string>>()
                                                    : std::vector<std::string>{};
    const int modes = static_cast<int>(given.count("help") + given.count("version") + given.count("batch") +
                                       given.count("schedule")) + (arguments.empty() ? 0 : 1);
    if (modes == 0) return WrongUsage("missing DATE TIME SEX");
    if (modes > 1) return WrongUsage("give one of DATE TIME SEX, --schedule, --batch, --help, --version");

    if (given.count("help")) return Print(Usage);
    if (given.count("version")) return Print("zentavo-cli " ZENTAVO_VERSION "\n");
    if (given.count("batch")) return RunBatch(stdin, stdout, stderr);
    if (given.count("schedule")) {
        Date date;
        if (auto wrong = ParseDate(given["schedule"].as<std::string>(), date); !wrong.empty()) return Refuse(wrong);
        return Print(DaySchedule(date));
    }
    if (arguments.size() != 3)
        return WrongUsage(arguments.size() < 3 ? "expected DATE TIME SEX" : "unexpected argument " + Quoted(arguments[3]));
    Moment moment;
    if (auto wrong = ParseMoment(arguments[0], arguments[1], arguments[2], moment); !wrong.empty()) return Refuse(wrong);
    return Print(DescribeMoment(moment));
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        // A report refusing what was read and checked: a fault of ours, never silence.
        std::fprintf(stderr, "zentavo-cli: %s\n", error.what());
        return ExitStatus::Refused;
    }
}
