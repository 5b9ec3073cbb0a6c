// zentavo-cli: the open point of a moment, a day's plan, or many moments, without the windows.

#include <cxxopts.hpp>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "Cycles/Calendar.h"
#include "Cycles/PlaceEntry.h"
#include "cli/Batch.h"
#include "cli/ExitStatus.h"
#include "cli/MomentArguments.h"
#include "cli/PractitionerClock.h"
#include "cli/ReadingGuideText.h"
#include "cli/TypedArguments.h"
#include "cli/Reports.h"
#include "cli/SolarReports.h"
#include "generated/ZentavoVersion.h"

namespace {

using namespace ZentavoCli;

constexpr const char* Usage =
    "Usage:\n"
    "  zentavo-cli DATE TIME SEX           the pillars and the open point of one moment\n"
    "  zentavo-cli --schedule DATE         the pillars and the points of every stretch of a day\n"
    "  zentavo-cli --batch                 one result line per line \"DATE TIME SEX\" of standard input\n"
    "  zentavo-cli --find=POINT [--from=DATE] [--days=N]\n"
    "                                      when a point (F1, K34) or a meridian (f, Small Intestine)\n"
    "                                      is open, N days (1..366, 7 if not given) from DATE (today)\n"
    "  zentavo-cli -h, --help              this text\n"
    "  zentavo-cli -v, -V, --version       the version\n"
    "\n"
    "DATE is YYYY-MM-DD from 2002-01-01 to 2061-12-31. TIME is a two-digit hour and two-digit\n"
    "minutes on a 24-hour clock: 14:30, 1430, 14.30 or 14-30. SEX is man or woman (m or w, in any\n"
    "case). --schedule=DATE and -- before arguments that begin with a dash work too.\n"
    "\n"
    "Solar time and the calendar (with a moment, --schedule, --batch or --find):\n"
    "  --solar-time=mean|true   follow local mean or true (sundial) solar time instead of the clock\n"
    "  --longitude=DEG          the place: 13.4, -3.7, 3.7W, 13.4E, 13,4 or 13\u00b024'E (east positive)\n"
    "  --utc-offset=OFFSET      the clock's offset from UTC: +02:00, +2, -03:30 or Z; without it,\n"
    "                           the local time zone (TZ), daylight saving included\n"
    "  --ics                    with --find or --schedule: the stretches as an iCalendar file\n"
    "A moment in solar time begins with a line \"solar time YYYY-MM-DD HH:MM:SS (...)\"; the plan and\n"
    "the search give clock times; --batch adds the solar date and time as two last fields.\n"
    "\n"
    "Exit status: 0 done; 1 a moment (or a batch line, a longitude, an offset, a point) cannot be\n"
    "read or lies outside the tables; 2 wrong usage; 3 the input could not be read or the results\n"
    "could not be written.\n";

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
    options.add_options()("h,help", "")("v,version", "")("V", "")("batch", "")("schedule", "", cxxopts::value<std::string>())(
        "find", "", cxxopts::value<std::string>())("from", "", cxxopts::value<std::string>())(
        "days", "", cxxopts::value<std::string>())("solar-time", "", cxxopts::value<std::string>())(
        "longitude", "", cxxopts::value<std::string>())("utc-offset", "", cxxopts::value<std::string>())("ics", "")(
        "arguments", "", cxxopts::value<std::vector<std::string>>());
    options.parse_positional("arguments");

    cxxopts::ParseResult given;
    try {
        given = options.parse(argc, argv);
    } catch (const cxxopts::exceptions::missing_argument& missing) {
        // "Option 'find' is missing an argument", the quotes being the platform's: the name alone.
        std::string name = missing.what();
        name = name.substr(0, name.find(" is missing"));
        const auto isNamePart = [](char c) { return (c >= 'a' && c <= 'z') || c == '-'; };
        std::size_t start = std::min<std::size_t>(name.size(), 7), end;
        while (start < name.size() && !isNamePart(name[start])) ++start;
        for (end = start; end < name.size() && isNamePart(name[end]);) ++end;
        name = name.substr(start, end - start);
        if (name == "schedule") return WrongUsage("--schedule needs a DATE");
        return WrongUsage("--" + name + " needs a value");
    } catch (const cxxopts::exceptions::exception& wrong) {
        return WrongUsage(wrong.what());
    }
    if (!given.unmatched().empty()) {
        const std::string& unknown = given.unmatched().front();
        return WrongUsage("unknown option " + Quoted(unknown.substr(0, unknown.find('='))));
    }

    const auto arguments = given.count("arguments") ? given["arguments"].as<std::vector<std::string>>()
                                                    : std::vector<std::string>{};
    const int modes = static_cast<int>(given.count("help") + given.count("version") + given.count("V") + given.count("batch") +
                                       given.count("schedule") + given.count("find")) + (arguments.empty() ? 0 : 1);
    if (modes == 0) return WrongUsage("missing DATE TIME SEX");
    if (modes > 1) return WrongUsage("give one of DATE TIME SEX, --schedule, --batch, --find, --help, --version");

    if (given.count("help")) return Print(std::string(Usage) + "\n" + GuideAsText(100));
    if (given.count("version") || given.count("V")) return Print("zentavo-cli " ZENTAVO_VERSION "\n");

    // Options that go with some modes only.
    const bool finding = given.count("find") > 0, planning = given.count("schedule") > 0;
    if ((given.count("from") || given.count("days")) && !finding) return WrongUsage("--from and --days go with --find");
    if (given.count("ics") && !finding && !planning) return WrongUsage("--ics goes with --find or --schedule");
    const bool solar = given.count("solar-time") > 0;
    if (given.count("longitude") && !solar) return WrongUsage("--longitude goes with --solar-time");
    Cycles::TimeSetting setting;
    if (solar) {
        const std::string kind = given["solar-time"].as<std::string>();
        if (kind != "mean" && kind != "true") return WrongUsage("--solar-time takes mean or true, not " + Quoted(kind));
        if (!given.count("longitude")) return WrongUsage("--solar-time needs --longitude=DEG");
        setting.mode = kind == "mean" ? Cycles::TimeMode::MeanSolar : Cycles::TimeMode::TrueSolar;
        if (auto wrong = Cycles::ReadLongitude(given["longitude"].as<std::string>(), setting.longitude); !wrong.empty())
            return Refuse(wrong);
    }
    std::optional<std::int32_t> offset;
    if (given.count("utc-offset")) {
        std::int32_t minutes = 0;
        if (auto wrong = Cycles::ReadUtcOffset(given["utc-offset"].as<std::string>(), minutes); !wrong.empty())
            return Refuse(wrong);
        offset = minutes;
    }
    PractitionerClock clock(offset);

    if (given.count("batch")) {
        SolarBatch batch{setting, &clock};
        return RunBatch(stdin, stdout, stderr, solar ? &batch : nullptr);
    }
    const auto calendar = [](const Cycles::StretchSearch& found, const Cycles::TimeSetting& followed) {
        return Print(Cycles::WriteCalendar(Cycles::CalendarEventsOf(found.stretches, followed),
                                           static_cast<std::int64_t>(std::time(nullptr))));
    };
    if (planning) {
        Date date;
        if (auto wrong = ParseDate(given["schedule"].as<std::string>(), date); !wrong.empty()) return Refuse(wrong);
        if (!solar && !given.count("ics")) return Print(DaySchedule(date));
        const auto day = DayOfStretches(date, setting, clock);
        if (!day.problem.empty()) return Refuse(day.problem);
        return given.count("ics") ? calendar(day, setting) : Print(SolarDaySchedule(date, day, setting, clock));
    }
    if (finding) {
        Cycles::PointQuery query;
        if (auto wrong = Cycles::ReadPointQuery(given["find"].as<std::string>(), query); !wrong.empty()) return Refuse(wrong);
        Date from = given.count("from") ? Date{} : Date{clock.Today().year, clock.Today().month, clock.Today().day};
        if (given.count("from"))
            if (auto wrong = ParseDate(given["from"].as<std::string>(), from); !wrong.empty()) return Refuse(wrong);
        std::int32_t days = 7;
        if (given.count("days"))
            if (auto wrong = ParseDays(given["days"].as<std::string>(), days); !wrong.empty()) return Refuse(wrong);
        const auto found = SearchStretches(query, from, days, setting, clock);
        if (!found.problem.empty()) return Refuse(found.problem);
        return given.count("ics") ? calendar(found, setting) : Print(FoundTable(query, from, days, found, setting, clock));
    }
    if (arguments.size() != 3)
        return WrongUsage(arguments.size() < 3 ? "expected DATE TIME SEX" : "unexpected argument " + Quoted(arguments[3]));
    Moment moment;
    if (auto wrong = ParseMoment(arguments[0], arguments[1], arguments[2], moment); !wrong.empty()) return Refuse(wrong);
    if (!solar) return Print(DescribeMoment(moment));
    const Report report = DescribeSolarMoment(moment, setting, clock);
    if (!report.problem.empty()) return Refuse(report.problem);
    return Print(report.text);
}

}  // namespace

int main(int argc, char** argv) {
    const Utf8Console console;
    try {
        std::vector<std::string> typed = TypedArguments(argc, argv);
        std::vector<char*> arguments;
        for (auto& argument : typed) arguments.push_back(argument.data());
        arguments.push_back(nullptr);
        return Run(argc, arguments.data());
    } catch (const std::exception& error) {
        // A report refusing what was read and checked: a fault of ours, never silence.
        std::fprintf(stderr, "zentavo-cli: %s\n", error.what());
        return ExitStatus::Refused;
    }
}
