// zentavo-cli: the open point of a moment, a day's plan, or many moments, without the windows.

#include <cstdio>
#include <string>
#include <string_view>

#include "Batch.h"
#include "MomentArguments.h"
#include "Reports.h"

namespace {

constexpr const char* Usage =
    "Usage:\n"
    "  zentavo-cli DATE TIME SEX     the pillars and the open point of one moment\n"
    "  zentavo-cli --schedule DATE   the pillars and the points of every stretch of a day\n"
    "  zentavo-cli --batch           one result line per line \"DATE TIME SEX\" of standard input\n"
    "  zentavo-cli --help            this text\n"
    "  zentavo-cli --version         the version\n"
    "\n"
    "DATE is YYYY-MM-DD from 2002-01-01 to 2061-12-31, TIME is HH:MM on a 24-hour clock,\n"
    "SEX is man or woman (m or w, in any case).\n";

int WrongUsage() {
    std::fputs(Usage, stderr);
    return 2;
}

int Refuse(const std::string& reason) {
    std::fprintf(stderr, "zentavo-cli: %s\n", reason.c_str());
    return 1;
}

int Print(const std::string& text) {
    std::fputs(text.c_str(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace ZentavoCli;
    const int count = argc - 1;
    if (count < 1) return WrongUsage();
    const std::string_view first = argv[1];

    if (first == "--help" && count == 1) return Print(Usage);
    if (first == "--version" && count == 1) return Print("zentavo-cli 1.0\n");
    if (first == "--batch" && count == 1) return RunBatch(stdin, stdout, stderr);
    if (first == "--schedule" && count == 2) {
        Date date;
        if (auto wrong = ParseDate(argv[2], date); !wrong.empty()) return Refuse(wrong);
        return Print(DaySchedule(date));
    }
    if (count == 3 && !first.starts_with("--")) {
        Date date;
        Time time;
        Cycles::Sex sex{};
        if (auto wrong = ParseDate(argv[1], date); !wrong.empty()) return Refuse(wrong);
        if (auto wrong = ParseTime(argv[2], time); !wrong.empty()) return Refuse(wrong);
        if (auto wrong = ParseSex(argv[3], sex); !wrong.empty()) return Refuse(wrong);
        return Print(DescribeMoment(date, time, sex));
    }
    return WrongUsage();
}
