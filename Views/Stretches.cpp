/*
 * Builds the tables for a day's plan, a point's search and a method's search, complete with their
 * texts. The two searches differ in how stretches are found and named, and share Searched; the
 * day's plan is put together apart, as it also gives pillars. Each table gets its title and file
 * name first, then the stretches or the problem that ends it there, then the heading, and last its
 * rows from FillRows.
 */
#include "Views/Stretches.h"

#include <algorithm>

#include "Cycles/Tables.h"
#include "Readers/Queries.h"
#include "Wording/Calendar.h"
#include "Wording/Clock.h"
#include "Wording/FileNames.h"
#include "Wording/Methods.h"
#include "Wording/Names.h"
#include "Wording/PillarText.h"
#include "Wording/Points.h"
#include "Wording/Problems.h"

namespace Views {
namespace {

// The rows of what was found, with the methods each is read with and what each is when spoken:
// the open point's row, or a method's search's times and that method's line.
void FillRows(StretchTable& table) {
    // `found`, `followed` and `method` must already be in the table. `spoken` and `methods` get
    // one entry for each stretch, in the order of `found.stretches`, so one index serves them all.
    table.rows = Wording::StretchRows(table.found);
    for (const auto& stretch : table.found.stretches) {
        auto methods = Classical::MethodsOf(stretch, table.followed.supplement);
        // The answers are picked by the method's number, so they have to stand in the order of
        // Classical::Method. The text is made before `methods` is moved into the table below.
        table.spoken.push_back(
            table.method ? Wording::JoinList(Wording::SpokenSpan(stretch),
                                             Wording::MethodLine(methods.answers[static_cast<std::size_t>(table.method->method)],
                                                                   methods.hour))
                         : Wording::SpokenRow(stretch));
        table.methods.push_back(std::move(methods));
    }
}

// `what` is the wording for the heading, `searched` the short name for the title and the file
// name: a method's search gives its query's title and its point's code.
StretchTable Searched(Cycles::StretchSearch found, std::string what, std::string searched, const Cycles::CivilDate& from,
                      std::int32_t days, const Followed& followed, const Clock& clock, std::optional<Classical::MethodQuery> method) {
    StretchTable table;
    table.followed = followed;
    table.method = std::move(method);
    table.title = Wording::SearchTitle(searched, from);
    table.fileName = Wording::SearchCalendarFileName(
        searched, table.method ? std::optional<Classical::Method>(table.method->method) : std::nullopt, from);
    // From here on the result is read through `table.found`, as the parameter has been moved from.
    table.found = std::move(found);
    if (table.found.problem) {
        table.problem = table.found.problem;
        return table;
    }
    table.heading = Wording::SearchHeading(what, from, days, followed.setting, followed.estimatedLongitude,
                                           ClockHeading(clock, table.found));
    // Finding nothing is no problem: the heading stays, this text is set, and FillRows has no
    // stretch to add.
    if (table.found.stretches.empty()) table.notFound = Wording::NotOpenInTheseDays();
    FillRows(table);
    return table;
}

}  // namespace

// A fixed clock is described without the stretches; any other heading is worded from them too, so
// it is asked for once the search is done.
std::string ClockHeading(const Clock& clock, const Cycles::StretchSearch& found) {
    if (clock.fixed) return Wording::FixedClockHeading(clock.described);
    return Wording::ClockHeading(clock.described, found);
}

// The reader's own codes and names come first, so they work whatever language is chosen; the names
// of that language are tried only when it refuses.
Cycles::Result<Cycles::PointQuery> ReadSearchedPoint(std::string_view text) {
    auto read = Readers::ReadPointQuery(text);
    if (read) return read;
    // A name is matched as the language writes it, its case aside, a hyphen standing for a space on
    // both sides: as the help shows it (small-intestine), and where the name has one of its own
    // (Bazo-Páncreas), which may be typed either way.
    const auto comparable = [](std::string name) {
        std::replace(name.begin(), name.end(), '-', ' ');
        return Wording::UpperCased(name);
    };
    const std::string typed = comparable(std::string(text));
    // A name that matches goes back to the reader as its meridian's letter, so it gives the same
    // query as typing that letter.
    for (const char letter : Cycles::MeridianLetters)
        if (typed == comparable(Wording::MeridianName(letter))) return Readers::ReadPointQuery(std::string(1, letter));
    // The first refusal, which is about the text as typed.
    return read;
}

StretchTable DayPlan(const Cycles::CivilDate& date, const Followed& followed, const Clock& clock) {
    StretchTable table;
    table.followed = followed;
    table.title = Wording::PlanTitle(date);
    table.fileName = Wording::PlanCalendarFileName(date);
    table.found = Cycles::DayOfStretches(date, followed.setting, clock.source);
    if (table.found.problem) {
        table.problem = table.found.problem;
        return table;
    }
    table.heading = Wording::PlanHeading(date, followed.setting, followed.estimatedLongitude, ClockHeading(clock, table.found));
    // The pillars are those of the day's first stretch, and front() needs one to exist. Of the
    // four lines the first three are kept, year, month and day; the hour's is left out.
    if (!table.found.stretches.empty()) {
        const auto lines = Wording::ComposePillarLines(table.found.stretches.front().pillars);
        table.pillars.assign(lines.begin(), lines.begin() + 3);
    }
    // No method is set in a day's plan, so its rows are spoken as open points.
    FillRows(table);
    return table;
}

StretchTable PointSearch(const Cycles::PointQuery& query, const Cycles::CivilDate& from, std::int32_t days,
                         const Followed& followed, const Clock& clock) {
    const std::string name = Wording::QueryName(query);
    return Searched(Cycles::SearchStretches(query, from, days, followed.setting, clock.source), Wording::PointOpen(name), name, from,
                    days, followed, clock, std::nullopt);
}

StretchTable MethodSearch(const Classical::MethodQuery& query, const Cycles::CivilDate& from, std::int32_t days,
                          const Followed& followed, const Clock& clock) {
    // The query is also handed on as the table's method, which puts the method in the file name
    // and makes FillRows speak that method's line.
    return Searched(Classical::SearchMethod(query, from, days, followed.setting, clock.source), Wording::QueryTitle(query),
                    query.code, from, days, followed, clock, query);
}

}  // namespace Views
