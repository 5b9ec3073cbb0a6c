#include "Wording/Calendar.h"

#include "Wording/Methods.h"
#include "Cycles/PointText.h"
#include "Wording/Messages.h"
#include "Wording/Names.h"
#include "Wording/Plans.h"
#include "Wording/Points.h"

namespace Wording {
namespace {

// Every event of a file carries this domain in its UID, so that no other program's events collide.
constexpr std::string_view UidDomain = "@zentavo.example";

}  // namespace

std::string CalendarCutNote(const Cycles::OpenStretch& stretch) {
    std::string note;
    if (stretch.cutAtStart) note += "\n" + Say(Message::EventCutAtStart);
    if (stretch.cutAtEnd) note += "\n" + Say(Message::EventCutAtEnd);
    return note;
}

std::vector<Formats::CalendarEvent> CalendarEventsOf(const std::vector<Cycles::OpenStretch>& stretches,
                                                    const Cycles::TimeSetting& setting) {
    std::vector<Formats::CalendarEvent> events;
    events.reserve(stretches.size());
    for (const auto& stretch : stretches) {
        const std::string code(Cycles::TrimmedCode(stretch.man));
        Formats::CalendarEvent event;
        event.uid = code + "-" + Formats::UtcStamp(stretch.utcFirst * 60) + std::string(UidDomain);
        event.utcFirst = stretch.utcFirst;
        event.utcEnd = stretch.utcEnd;
        event.summary = Say(Message::EventSummary, {code, MeridianOfPoint(stretch.man)});
        const auto& pillars = stretch.pillars;
        event.description = Say(Message::EventDescription, {ChartPlace(stretch.man), ChartPlace(stretch.woman), pillars.year.View(),
                                                            pillars.month.View(), pillars.day.View(), pillars.hour.View(),
                                                            SettingText(setting)}) +
                            CalendarCutNote(stretch);
        events.push_back(std::move(event));
    }
    return events;
}

std::string QueryTitle(const Classical::MethodQuery& query) {
    const bool partner = query.method == Classical::Method::NaJia && query.supplement == Classical::NaJiaSupplement::PartnerDay;
    return Say(partner ? Message::MethodQueryTitlePartner : Message::MethodQueryTitle,
               {CodeAndName(query.code), MethodTitle(query.method)});
}

std::vector<Formats::CalendarEvent> MethodEventsOf(const Cycles::StretchSearch& found, const Classical::MethodQuery& query,
                                                  const Cycles::TimeSetting& setting) {
    std::vector<Formats::CalendarEvent> events;
    for (const auto& stretch : found.stretches) {
        const auto methods = Classical::MethodsOf(stretch, query.supplement);
        const auto& answer = methods.answers[static_cast<std::size_t>(query.method)];
        Formats::CalendarEvent event;
        event.uid = std::string(Classical::MethodOption(query.method)) + "-" + query.code + "-" +
                    Formats::UtcStamp(stretch.utcFirst * 60) + std::string(UidDomain);
        event.utcFirst = stretch.utcFirst;
        event.utcEnd = stretch.utcEnd;
        event.summary = Say(Message::MethodEventSummary, {CodeAndName(query.code), RoleFound(methods, query),
                                                          MethodTitle(query.method)});
        event.description = Say(Message::MethodEventDescription, {MethodLine(answer, methods.hour), SettingText(setting)}) +
                            CalendarCutNote(stretch);
        events.push_back(std::move(event));
    }
    return events;
}

}  // namespace Wording
