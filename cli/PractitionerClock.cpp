#include "cli/PractitionerClock.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <utility>

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

#include "Wording/Messages.h"
#include "Wording/Place.h"

namespace ZentavoCli {
namespace {

std::tm LocalFields(std::time_t instant) {
    static const bool zoneRead = [] {
#ifdef _WIN32
        _tzset();
#else
        tzset();
#endif
        return true;
    }();
    (void)zoneRead;
    std::tm fields{};
#ifdef _WIN32
    localtime_s(&fields, &instant);
#else
    localtime_r(&instant, &fields);
#endif
    return fields;
}

// A zone the clock cannot follow, named, with the other name its refusal gives.
Cycles::Problem ZoneProblem(Cycles::ProblemKind kind, std::string zone, std::string other) {
    Cycles::Problem problem;
    problem.kind = kind;
    problem.zone = std::move(zone);
    problem.typed = std::move(other);
    return problem;
}

#ifndef _WIN32
// A zone file of the system's tz database: it begins with "TZif".
bool IsZoneFile(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    char magic[4] = {};
    const bool zone = std::fread(magic, 1, 4, file) == 4 && std::string_view(magic, 4) == "TZif";
    std::fclose(file);
    return zone;
}

// A POSIX rule such as "CET-1CEST,M3.5.0,M10.5.0/3" or "<+0330>-3:30": a name of three letters or
// more (or one in angle brackets), then an offset.
bool IsPosixRule(std::string_view rule) {
    // Only the beginning is examined. "CET-1CEST" passes with three letters, a sign and a digit;
    // "Europe/Madrid" fails at its slash. In brackets the closing one must be at position 4 or
    // later, which leaves at least three characters for the name.
    std::size_t at = 0;
    if (!rule.empty() && rule[0] == '<') {
        at = rule.find('>');
        if (at == std::string_view::npos || at < 4) return false;
        ++at;
    } else {
        while (at < rule.size() && ((rule[at] >= 'A' && rule[at] <= 'Z') || (rule[at] >= 'a' && rule[at] <= 'z'))) ++at;
        if (at < 3) return false;
    }
    if (at < rule.size() && (rule[at] == '+' || rule[at] == '-')) ++at;
    return at < rule.size() && rule[at] >= '0' && rule[at] <= '9';
}

std::string ZoneDirectory() {
    const char* directory = std::getenv("TZDIR");
    // An empty TZDIR counts as unset; otherwise zone names would be looked up from the root
    // directory.
    return directory && *directory ? directory : "/usr/share/zoneinfo";
}
#endif

// The local zone's offset at an instant, in seconds: the local fields counted as if they were UTC,
// less the instant.
std::int64_t LocalOffsetSeconds(std::int64_t utcSeconds) {
    // For a zone two hours ahead, instant 0 has the local fields 02:00:00, which count as 7200
    // seconds; less 0, the offset is 7200. The C library counts years from 1900 and months from 0,
    // hence the additions.
    const std::tm fields = LocalFields(static_cast<std::time_t>(utcSeconds));
    return Cycles::SecondsFromCivil(
               {{fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday}, fields.tm_hour, fields.tm_min, fields.tm_sec}) -
           utcSeconds;
}

// A zone that counts leap seconds (the right/ zones) keeps its clock some seconds from UTC's
// minutes, and its files carry no rule for the years after their last change: refused by name
// rather than read a minute or an hour off, with a zone without them to use instead: the same
// zone's plain file, or UTC.
std::optional<Cycles::Problem> LeapSecondProblem(const LocalZoneName& zone) {
    const std::int64_t seconds = LocalOffsetSeconds(static_cast<std::int64_t>(std::time(nullptr)));
    const bool right = zone.name.starts_with("right/");
    if (seconds % 60 == 0 && !right) return std::nullopt;
    return ZoneProblem(Cycles::ProblemKind::LeapSecondZone, zone.name, right ? zone.name.substr(6) : std::string("UTC"));
}

}  // namespace

LocalZoneName IdentifyLocalZone() {
    const char* tz = std::getenv("TZ");
#ifdef _WIN32
    if (tz && *tz) return {tz, Wording::Say(Wording::Message::ZoneFromTz), {}};
    DYNAMIC_TIME_ZONE_INFORMATION information{};
    if (GetDynamicTimeZoneInformation(&information) != TIME_ZONE_ID_INVALID && information.TimeZoneKeyName[0]) {
        const int size = WideCharToMultiByte(CP_UTF8, 0, information.TimeZoneKeyName, -1, nullptr, 0, nullptr, nullptr);
        std::string name(static_cast<std::size_t>(size > 1 ? size : 1), '\0');
        WideCharToMultiByte(CP_UTF8, 0, information.TimeZoneKeyName, -1, name.data(), size, nullptr, nullptr);
        name.pop_back();
        return {name, Wording::Say(Wording::Message::ZoneTheSystems), {}};
    }
    return {Wording::Say(Wording::Message::ZoneTheSystems), Wording::Say(Wording::Message::ZoneFromWindowsSettings), {}};
#else
    if (tz) {
        std::string name = tz;
        if (!name.empty() && name[0] == ':') name.erase(0, 1);
        if (name.empty()) return {"UTC", Wording::Say(Wording::Message::ZoneTzEmpty), {}};
        const std::string path = name[0] == '/' ? name : ZoneDirectory() + "/" + name;
        if (IsZoneFile(path) || IsPosixRule(name)) return {name, Wording::Say(Wording::Message::ZoneFromTz), {}};
        return {name, Wording::Say(Wording::Message::ZoneFromTz), ZoneProblem(Cycles::ProblemKind::UnknownZone, name, ZoneDirectory())};
    }
    // The system's zone: /etc/localtime, usually a link into the zone files.
    char target[4096];
    const ssize_t length = readlink("/etc/localtime", target, sizeof target - 1);
    if (length > 0) {
        const std::string link(target, static_cast<std::size_t>(length));
        const std::size_t at = link.find("zoneinfo/");
        if (at != std::string::npos) return {link.substr(at + 9), Wording::Say(Wording::Message::ZoneFromLocaltime), {}};
    }
    if (IsZoneFile("/etc/localtime")) {
        if (std::FILE* file = std::fopen("/etc/timezone", "r")) {
            char line[256] = {};
            const bool read = std::fgets(line, sizeof line, file) != nullptr;
            std::fclose(file);
            std::string name = read ? line : "";
            while (!name.empty() && (name.back() == '\n' || name.back() == '\r' || name.back() == ' ')) name.pop_back();
            if (!name.empty()) return {name, Wording::Say(Wording::Message::ZoneFromLocaltimeAndTimezone), {}};
        }
        return {Wording::Say(Wording::Message::ZoneTheSystems), Wording::Say(Wording::Message::ZoneFromLocaltimeFile), {}};
    }
    return {"UTC", Wording::Say(Wording::Message::ZoneNoneSet), {}};
#endif
}

PractitionerClock::PractitionerClock(std::optional<std::int32_t> fixedOffsetMinutes) : fixed_(fixedOffsetMinutes) {
    if (fixed_) return;
    local_ = IdentifyLocalZone();
    if (!local_.problem) local_.problem = LeapSecondProblem(local_);
}

// The offset is given in minutes, though old local mean times can be off by odd seconds.
std::int32_t LocalOffsetAt(std::int64_t utcSeconds) { return Cycles::NearestMinute(LocalOffsetSeconds(utcSeconds)); }

Cycles::ClockZone PractitionerClock::ZoneBetween(std::int64_t utcFrom, std::int64_t utcTo) const {
    if (fixed_) return Cycles::ClockZone(*fixed_);
    return localClock_.Between(utcFrom, utcTo);
}

ClockReading PractitionerClock::Read(std::int64_t clockMinute) {
    if (fixed_) {
        ClockReading reading;
        reading.utcMinute = clockMinute - *fixed_;
        reading.offsetMinutes = *fixed_;
        return reading;
    }
    return localClock_.Read(clockMinute, local_.name);
}

bool PractitionerClock::Skips(std::int64_t clockMinute) { return !fixed_ && localClock_.Skips(clockMinute); }

std::string PractitionerClock::Name() const {
    return fixed_ ? std::string(Wording::UtcOffsetText(*fixed_).View()) : local_.name;
}

std::string PractitionerClock::Described() const {
    return fixed_ ? Wording::Say(Wording::Message::ClockDescribedFixed, {Name()})
                  : Wording::Say(Wording::Message::ClockDescribed, {local_.name, local_.source});
}

Cycles::CivilDate PractitionerClock::Today() const {
    const std::int64_t now = static_cast<std::int64_t>(std::time(nullptr));
    const std::int32_t offset = fixed_ ? *fixed_ : LocalOffsetAt(now);
    // The offset is added before the date is taken: at 23:30 UTC a clock at +120 shows 01:30, so
    // today is already the next date.
    return Cycles::CivilFromSeconds(now + std::int64_t{offset} * 60).date;
}

}  // namespace ZentavoCli
