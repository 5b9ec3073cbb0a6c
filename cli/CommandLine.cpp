// zentavo-cli's entry: the arguments read, the mode chosen, the answer written.

#include "cli/CommandLine.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>
#include <optional>

#include "Formats/ICalendar.h"
#include "Readers/Place.h"
#include "Wording/Place.h"
#include "cli/Batch.h"
#include "cli/ExitStatus.h"
#include "cli/Language.h"
#include "cli/Figures.h"
#include "cli/MethodReports.h"
#include "cli/MomentArguments.h"
#include "cli/OptionReader.h"
#include "cli/PractitionerClock.h"
#include "cli/ReadingGuideText.h"
#include "cli/Reports.h"
#include "cli/SolarReports.h"
#include "generated/ZentavoVersion.h"
#include "Cycles/Tables.h"
#include "Wording/Languages.h"
#include "Wording/Names.h"
#include "Wording/Points.h"
#include "Wording/Wording.h"
#include "Readers/Queries.h"
#include "Views/MomentMethods.h"

namespace ZentavoCli {
namespace {

using Wording::Message;
using Wording::Say;

// The names ReadOptionList is given to check the arguments against; true marks an option that
// takes a value. A new option also needs its own check in ReadChoices, or it is accepted and
// ignored in modes that have no use for it. The has and value lookups below repeat these
// spellings, so a name changed here must change there too.
const std::vector<OptionSpec> Options = {
    {"h"}, {"help"}, {"v"}, {"version"}, {"V"}, {"batch"}, {"ics"},
    {"schedule", true}, {"find", true}, {"from", true}, {"days", true},
    {"solar-time", true}, {"longitude", true}, {"utc-offset", true},
    {"methods"}, {"method", true}, {"na-jia", true}, {"next"},
    {"wheel"}, {"at", true}, {"sex", true}, {"wheel-layout", true}, {"language", true},
};

// --from (today on the practitioner's clock if not given) and --days (7 if not given).
struct SearchRange {
    // Starts as today on the practitioner's clock, and is replaced when --from is given.
    Cycles::CivilDate from;
    std::int32_t days = 7;
};
// Starts from the defaults and overwrites what was given, returning the first refusal met. Today
// is asked of the clock even when --from is given; Run has by then refused a clock with a problem,
// since both callers are --find modes.
Cycles::Result<SearchRange> ReadSearchRange(const ReadOptions& given, PractitionerClock& clock) {
    // Only the first member is set here, so days keeps its 7: --from alone searches seven days
    // from that date.
    SearchRange range{clock.Today()};
    if (given.Has("from")) {
        const auto from = ParseDate(given.Value("from"));
        if (!from) return from.Refusal();
        range.from = {from.Value().year, from.Value().month, from.Value().day};
    }
    if (given.Has("days")) {
        const auto days = ParseDays(given.Value("days"));
        if (!days) return days.Refusal();
        range.days = days.Value();
    }
    return range;
}

// One run of the command. The three streams are borrowed: the session writes to them and leaves
// closing them to the caller. Methods that return an int return the exit status, having already
// written the answer or the reason, so a caller passes it on and prints nothing more.
class Session {
public:
    Session(std::FILE* in, std::FILE* out, std::FILE* err) : in_(in), out_(out), err_(err) {}

    int Run(const std::vector<std::string>& arguments);

private:
    // What the options choose, read and checked once: the mode, the time followed, the classical
    // method, the clock's offset.
    struct Choices {
        bool finding = false, planning = false, methods = false, wheel = false, solar = false, next = false;
        // Holds "full" or "phone" once ReadChoices has passed; Schedule compares against "phone"
        // alone and relies on that.
        std::string layout = "full";
        // This default counts for --wheel without --method; FindByMethod is reached only when
        // --method was given.
        Classical::Method method = Classical::Method::NaJia;
        Classical::NaJiaSupplement supplement = Classical::NaJiaSupplement::None;
        // Left at its default when --solar-time is absent, so it can be handed to the searches and
        // plans either way.
        Cycles::TimeSetting setting;
        // Empty when --utc-offset is absent, which is distinct from an offset of 0.
        std::optional<std::int32_t> offset;
    };
    // The choices, or the exit status of the session when an option is wrong or refused.
    std::optional<int> ReadChoices(const ReadOptions& given, Choices& choices);
    int Schedule(const ReadOptions& given, const Choices& choices, PractitionerClock& clock);
    int FindByMethod(const ReadOptions& given, const Choices& choices, PractitionerClock& clock);
    int FindPoint(const ReadOptions& given, const Choices& choices, PractitionerClock& clock);
    int AnswerMoment(const ReadOptions& given, const Choices& choices, PractitionerClock& clock);
    // The days from a moment's date to the next day the place lived, which the classical methods
    // read from 23:00, or the exit status of a clock that cannot say it.
    std::optional<int> ReadNextDay(Views::MomentView& view, const Choices& choices, PractitionerClock& clock);

    // For a command line that is put together wrongly: the reason, then the hint to the help. The
    // status is written with its ExitStatus qualifier because the bare name means this method
    // here.
    int WrongUsage(const std::string& problem) {
        std::fprintf(err_, "%s\n%s\n", Say(Message::CliSays, {problem}).c_str(), Say(Message::CliTryHelp).c_str());
        return ExitStatus::WrongUsage;
    }

    // For a well-formed command that cannot be answered, such as a date that does not parse or a
    // search that fails. It prints no help hint and gives another exit status than WrongUsage, so
    // scripts can tell the two apart.
    int Refuse(const std::string& reason) {
        std::fprintf(err_, "%s\n", Say(Message::CliSays, {reason}).c_str());
        return ExitStatus::Refused;
    }
    int Refuse(const Cycles::Problem& problem) { return Refuse(Wording::Describe(problem)); }

    // Every write is checked, the last flush too: a full disk or a closed output is a failure.
    int Print(const std::string& text) {
        // The flush is tried only when the whole text was taken, so errno below belongs to
        // whichever call failed. An empty text passes the first test, as 0 bytes written equals 0
        // asked.
        if (std::fwrite(text.data(), 1, text.size(), out_) != text.size() || std::fflush(out_) != 0) {
            std::fprintf(err_, "%s\n", Say(Message::CliSays, {Say(Message::CliCannotWrite, {std::strerror(errno)})}).c_str());
            return ExitStatus::InputOutputError;
        }
        return ExitStatus::Success;
    }

    // The setting must be the one the search or plan was made with, since the events are worded
    // from it; both callers pass choices.setting to both.
    int Calendar(const Cycles::StretchSearch& found, const Cycles::TimeSetting& followed) {
        return Calendar(Wording::CalendarEventsOf(found.stretches, followed));
    }
    int Calendar(const std::vector<Formats::CalendarEvent>& events) {
        return Print(Formats::WriteCalendar(events, static_cast<std::int64_t>(std::time(nullptr))));
    }

    std::FILE* in_;
    std::FILE* out_;
    std::FILE* err_;
};

// The order matters: language first, so that messages come out in it; then the option list, the
// single mode, help and version, the choices, and the clock, which needs the offset among the
// choices. Only then is a mode run, so the mode methods can rely on every check made here and in
// ReadChoices.
int Session::Run(const std::vector<std::string>& arguments) {
    // Every run begins in the environment's language, whatever a run before it spoke.
    Wording::SetLanguage(LanguageOfEnvironment([](const char* name) { return std::getenv(name); }, Wording::OfferedLanguages(), SystemLanguages()));
    const ReadOptions given = ReadOptionList(arguments, Options);
    // The condition itself switches the language, so it has to stand before the messages below.
    // When the option list has a problem the switch is skipped, and that problem is told in the
    // environment's language.
    if (!given.problem && given.Has("language") && !Wording::SetLanguage(given.Value("language")))
        return WrongUsage(Say(Message::UsageLanguageTakes, {Wording::LanguageCodes(true), Quoted(given.Value("language"))}));
    if (const auto& wrong = given.problem) {
        using Kind = OptionProblem::Kind;
        if (wrong->kind == Kind::NeedsValue && wrong->option == "--schedule") return WrongUsage(Say(Message::UsageNeedsScheduleDate));
        // An unknown name is the user's own text and so is quoted; the names in the messages below
        // come from the option table.
        if (wrong->kind == Kind::Unknown) return WrongUsage(Say(Message::UsageUnknownOption, {Quoted(wrong->option)}));
        return WrongUsage(Say(wrong->kind == Kind::NeedsValue ? Message::UsageNeedsValue : Message::UsageTakesNoValue, {wrong->option}));
    }
    const auto& positional = given.positional;
    const bool help = given.Has("help") || given.Has("h"), version = given.Has("version") || given.Has("v") || given.Has("V");
    // Spellings of one mode count once, and so do all the positional words together: "2003-10-05
    // 14:30 woman" is 1, and the same words with --batch make 2 and are refused. Options such as
    // --methods are no mode, so --methods alone counts 0 and is told a moment is missing.
    const int modes = (help ? 1 : 0) + (version ? 1 : 0) + (given.Has("batch") ? 1 : 0) + (given.Has("schedule") ? 1 : 0) +
                      (given.Has("find") ? 1 : 0) + (positional.empty() ? 0 : 1);
    if (modes == 0) return WrongUsage(Say(Message::UsageMissingMoment));
    if (modes > 1) return WrongUsage(Say(Message::UsageOneMode));

    // Answered before ReadChoices, so --help prints even beside an option that would be refused
    // there, such as --ics.
    if (help) {
        // The figures the help names are the calculation's own.
        return Print(WithFigures(Say(Message::CliHelp)) + Say(Message::CliHelpLanguage, {Wording::LanguageCodes(false)}) + "\n" +
                     GuideAsText(100));
    }
    if (version) return Print("zentavo-cli " ZENTAVO_VERSION "\n");

    Choices choices;
    // A value here is the exit status of an error already reported; empty means go on.
    if (const auto ended = ReadChoices(given, choices)) return *ended;
    PractitionerClock clock(choices.offset);
    // The clock's moments of the designed answers need no zone; everything that reads one is
    // refused rather than given in a zone the user did not mean.
    const bool readsZone = choices.solar || choices.planning || choices.finding || choices.next;
    // --methods is not among these: it needs the clock only from 23:00, and ReadNextDay, or the
    // batch for each line, refuses it then.
    if (readsZone && clock.Problem()) return Refuse(*clock.Problem());

    if (given.Has("batch")) {
        // Built in any case, but passed only with --solar-time, since a null pointer is how
        // RunBatch knows to follow the clock. The supplement works alike: its address, even when
        // it holds None, asks for the methods' fields, and null leaves them out. Both outlive the
        // call.
        SolarBatch batch{choices.setting, &clock};
        return RunBatch(in_, out_, err_, choices.solar ? &batch : nullptr, choices.methods ? &choices.supplement : nullptr, &clock);
    }
    // Planning comes first, so --method given with --wheel reaches the wheel; with --find it picks
    // the method search over the point search.
    if (choices.planning) return Schedule(given, choices, clock);
    if (choices.finding && given.Has("method")) return FindByMethod(given, choices, clock);
    if (choices.finding) return FindPoint(given, choices, clock);
    return AnswerMoment(given, choices, clock);
}

// Checks which options may stand together, then reads their values, stopping at the first error.
// The choices may be half filled then, and Run drops them. A wrong combination or an unknown
// keyword is wrong usage, while a longitude or offset that cannot be read is refused. --find and
// --schedule cannot both be set here, because Run allows one mode.
std::optional<int> Session::ReadChoices(const ReadOptions& given, Choices& choices) {
    // Options that go with some modes only.
    const bool finding = given.Has("find"), planning = given.Has("schedule");
    choices.finding = finding;
    choices.planning = planning;
    if ((given.Has("from") || given.Has("days")) && !finding) return WrongUsage(Say(Message::UsageFromDaysWithFind));
    if (given.Has("ics") && !finding && !planning) return WrongUsage(Say(Message::UsageIcsWith));
    const bool methods = choices.methods = given.Has("methods");
    if (methods && (finding || planning)) return WrongUsage(Say(Message::UsageMethodsWith));
    const bool wheel = choices.wheel = given.Has("wheel");
    // As the wheel needs --schedule, and --methods was turned away from it above, the wheel and
    // --methods cannot meet.
    if (wheel && !planning) return WrongUsage(Say(Message::UsageWheelWith));
    if (wheel && given.Has("ics")) return WrongUsage(Say(Message::UsageWheelOrIcs));
    if ((given.Has("at") || given.Has("sex")) && !wheel) return WrongUsage(Say(Message::UsageAtSexWith));
    if (given.Has("wheel-layout") && !wheel) return WrongUsage(Say(Message::UsageLayoutWith));
    choices.layout = given.Has("wheel-layout") ? std::string(given.Value("wheel-layout")) : "full";
    if (choices.layout != "full" && choices.layout != "phone")
        return WrongUsage(Say(Message::UsageLayoutTakes, {Quoted(choices.layout)}));
    if (given.Has("method") && !finding && !wheel) return WrongUsage(Say(Message::UsageMethodWith));
    // Any --method still standing here goes with --find or --wheel, so --schedule with --na-jia
    // alone is refused.
    if (given.Has("na-jia") && !methods && !given.Has("method"))
        return WrongUsage(Say(Message::UsageNaJiaWith));
    if (given.Has("method")) {
        const auto read = Readers::ReadMethod(given.Value("method"));
        if (!read) return WrongUsage(Say(Message::UsageMethodTakes, {Quoted(given.Value("method"))}));
        choices.method = read.Value();
    }
    if (given.Has("na-jia")) {
        const auto read = Readers::ReadSupplement(given.Value("na-jia"));
        if (!read) return WrongUsage(Say(Message::UsageNaJiaTakes, {Quoted(given.Value("na-jia"))}));
        choices.supplement = read.Value();
    }
    const bool solar = choices.solar = given.Has("solar-time");
    if (given.Has("longitude") && !solar) return WrongUsage(Say(Message::UsageLongitudeWith));
    const bool next = choices.next = given.Has("next");
    // The positional words are the moment, so this also turns --next away from --batch, --find and
    // --schedule.
    if (next && given.positional.empty()) return WrongUsage(Say(Message::UsageNextWith));
    // An offset for answers that read no clock would be ignored without a word: refused instead.
    if (given.Has("utc-offset") && !(solar || planning || finding || next || methods))
        return WrongUsage(Say(Message::UsageOffsetWith));
    if (solar) {
        const std::string& kind = given.Value("solar-time");
        // Only these two exact spellings pass, which lets the choice of mode below treat whatever
        // is not "mean" as true solar time.
        if (kind != "mean" && kind != "true") return WrongUsage(Say(Message::UsageSolarTakes, {Quoted(kind)}));
        // Tested before the value is read, so a missing longitude gets its own message rather than
        // a refusal.
        if (!given.Has("longitude")) return WrongUsage(Say(Message::UsageSolarNeedsLongitude));
        choices.setting.mode = kind == "mean" ? Cycles::TimeMode::MeanSolar : Cycles::TimeMode::TrueSolar;
        const auto longitude = Readers::ReadLongitude(given.Value("longitude"));
        if (!longitude) return Refuse(longitude.Refusal());
        choices.setting.longitude = longitude.Value();
    }
    if (given.Has("utc-offset")) {
        const auto minutes = Readers::ReadUtcOffset(given.Value("utc-offset"));
        if (!minutes) return Refuse(minutes.Refusal());
        choices.offset = minutes.Value();
    }
    return std::nullopt;
}

// The plan is made once and then written as a calendar, a table or a wheel. --sex and --at are
// read only on the wheel's path, after the plan, so a problem of the plan is reported before a
// mistake in either of them.
int Session::Schedule(const ReadOptions& given, const Choices& choices, PractitionerClock& clock) {
    const auto read = ParseDate(given.Value("schedule"));
    if (!read) return Refuse(read.Refusal());
    const Date& date = read.Value();
    const auto plan = Views::DayPlan({date.year, date.month, date.day}, {choices.setting, false, choices.supplement}, ClockOf(clock));
    if (plan.problem) return Refuse(*plan.problem);
    // Taking the calendar first hides no wheel, because ReadChoices refuses --ics with --wheel.
    if (given.Has("ics")) return Calendar(plan.found, choices.setting);
    if (!choices.wheel) return Print(DayPlanTable(plan));
    // The two empty members are the sex and the time, which stay empty unless their options are
    // given.
    WheelOptions options{choices.method, choices.supplement, std::nullopt, std::nullopt};
    if (choices.layout == "phone") options.layout = Wheel::Layout::Phone;
    if (given.Has("sex")) {
        const auto sex = ParseSex(given.Value("sex"));
        if (!sex) return Refuse(sex.Refusal());
        options.sex = sex.Value();
    }
    if (given.Has("at")) {
        const auto at = ParseTime(given.Value("at"));
        if (!at) return Refuse(at.Refusal());
        options.at = at.Value();
    }
    const auto drawn = DayWheel(date, plan, clock, options);
    if (drawn.problem) return Refuse(*drawn.problem);
    return Print(drawn.svg);
}

// The query is read before the range, so when both are wrong the refusal names the query. The same
// supplement goes to the reading and to the search, and must, for the two to agree.
int Session::FindByMethod(const ReadOptions& given, const Choices& choices, PractitionerClock& clock) {
    const auto read = Readers::ReadMethodQuery(Classical::MethodOption(choices.method), given.Value("find"), choices.supplement);
    if (!read) return Refuse(read.Refusal());
    const Classical::MethodQuery& query = read.Value();
    const auto range = ReadSearchRange(given, clock);
    if (!range) return Refuse(range.Refusal());
    const auto found = Views::MethodSearch(query, range.Value().from, range.Value().days, {choices.setting, false, choices.supplement},
                                           ClockOf(clock));
    if (found.problem) return Refuse(*found.problem);
    if (given.Has("ics")) return Calendar(Wording::MethodEventsOf(found.found, query, choices.setting));
    return Print(MethodFoundTable(found));
}

// The counterpart of FindByMethod for --find without --method: the same order of query, range and
// search, but what is sought is a point.
int Session::FindPoint(const ReadOptions& given, const Choices& choices, PractitionerClock& clock) {
    const auto read = Views::ReadSearchedPoint(given.Value("find"));
    if (!read) return Refuse(read.Refusal());
    const auto range = ReadSearchRange(given, clock);
    if (!range) return Refuse(range.Refusal());
    const auto found = Views::PointSearch(read.Value(), range.Value().from, range.Value().days, {choices.setting, false, choices.supplement},
                                          ClockOf(clock));
    if (found.problem) return Refuse(*found.problem);
    return given.Has("ics") ? Calendar(found.found, choices.setting) : Print(FoundTable(found));
}

int Session::AnswerMoment(const ReadOptions& given, const Choices& choices, PractitionerClock& clock) {
    const auto& positional = given.positional;
    // At least one word is present, as Run chose this mode by it. One or two words get the
    // expected form; with four or more the fourth, the first one too many, is quoted.
    if (positional.size() != 3)
        return WrongUsage(positional.size() < 3 ? Say(Message::UsageExpectedMoment) : Say(Message::UsageUnexpected, {Quoted(positional[3])}));
    const auto read = ParseMoment(positional[0], positional[1], positional[2]);
    if (!read) return Refuse(read.Refusal());
    const Moment& moment = read.Value();
    // By the clock alone, the clock is read only for its notes (--next).
    auto view = choices.solar || choices.next ? MomentOnClockOf(moment, choices.solar ? choices.setting : Cycles::TimeSetting{}, clock)
                                              : DesignedMoment(moment);
    if (view.problem) return Refuse(*view.problem);
    // Returning here keeps a moment at 23:30 without --methods from needing a zone.
    if (!choices.methods) return Print(MomentText(view, clock, nullptr));
    // Has to run before MomentMethods, which is handed the view this call may change. The test is
    // whether a status is present, not what its value is.
    if (auto refused = ReadNextDay(view, choices, clock)) return *refused;
    const auto methods = Views::MomentMethods(view, choices.supplement);
    if (!methods) return Refuse(methods.Refusal());
    // The pointer is into the local result, which lives until the text has been built and printed.
    return Print(MomentText(view, clock, &methods.Value()));
}

// Changes the view only by the clock alone and in the hour from 23:00; otherwise it returns empty
// and leaves the view as it was made. At 22:59 no clock is read, at 23:00 one is.
std::optional<int> Session::ReadNextDay(Views::MomentView& view, const Choices& choices, PractitionerClock& clock) {
    // From 23:00 the methods read the next day the place lived, which the clock says: by the
    // clock alone, the local zone's (or the offset's) is read for it then.
    if (!choices.solar && view.Calculated().hour == 23) {
        // Run lets a clock with a problem through when only --methods was asked, so it has to be
        // caught here before the reading.
        if (clock.Problem()) return Refuse(*clock.Problem());
        const auto reading = clock.Read(Cycles::SecondsFromCivil(view.Calculated()) / 60);
        // The zone is asked for a margin on both sides of the moment. AppendMethods makes the same
        // calculation for a batch line, so a change to one must be made to the other, or --batch
        // and a single moment would answer differently.
        view.read.daysToNextDay = Cycles::DaysToNextDayLived(
            reading.utcMinute, choices.setting,
            clock.ZoneBetween(reading.utcMinute - Cycles::ZoneMargin, reading.utcMinute + Cycles::ZoneMargin));
    }
    return std::nullopt;
}

}  // namespace

// The outermost call: it turns a std::exception from any mode into a message on err and an exit
// status. Anything thrown that is not derived from std::exception passes through to the caller.
int RunCommandLine(const std::vector<std::string>& arguments, std::FILE* in, std::FILE* out, std::FILE* err) {
    try {
        return Session(in, out, err).Run(arguments);
    } catch (const std::exception& error) {
        // A report refusing what was read and checked: a fault of ours, never silence.
        std::fprintf(err, "%s\n", Wording::Say(Wording::Message::CliSays, {error.what()}).c_str());
        // The same status as for refused input, so only the message on err tells the two apart.
        return ExitStatus::Refused;
    }
}

}  // namespace ZentavoCli
