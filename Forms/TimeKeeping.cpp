/*
 * Keeps the one choice of how time is kept, its mode, zone and longitude text, and turns it into
 * what the calculations take: a time setting, a zone source and today's date. The choice is loaded
 * from the settings once, when the single instance is made. Later changes go through Choose and
 * Forget, which write the settings first, then the members, and only then emit Changed, so a
 * listener that reads back gets the new state. An empty zone stands for the system's own.
 */
#include "Forms/TimeKeeping.h"

#include <QDateTime>
#include <QSettings>

#include <cmath>
#include <iterator>

#include "Readers/Place.h"
#include "Wording/Place.h"
#include "Cycles/ZoneCities.h"
#include "Wording/Wording.h"

namespace Forms {
namespace {

// Forget removes the whole "time" group, so a key outside it would outlive a reset.
constexpr auto ModeSetting = "time/mode";
constexpr auto ZoneSetting = "time/zone";
constexpr auto LongitudeSetting = "time/longitude";

QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

// The inverse of ModeKey; unknown or empty text reads as Clock.
Cycles::TimeMode ModeOfKey(const QString& key) {
    if (key == "mean") return Cycles::TimeMode::MeanSolar;
    if (key == "true") return Cycles::TimeMode::TrueSolar;
    return Cycles::TimeMode::Clock;
}

}  // namespace

// The lambda captures the zone by value, so the lookup may outlive the argument.
Cycles::OffsetLookup OffsetLookupOf(const QTimeZone& zone) {
    return [zone](std::int64_t utcSeconds) {
        const int seconds = zone.offsetFromUtc(QDateTime::fromSecsSinceEpoch(utcSeconds, Qt::UTC));
        return Cycles::NearestMinute(seconds);
    };
}

// The zone's principal city is tried first, then the meridian of its standard time. The Earth
// turns one degree in 240 seconds, so an offset of 19800 seconds gives 82.5 degrees, and its basis
// is worded from 330 minutes.
EstimatedLongitude EstimateLongitude(const QTimeZone& zone) {
    const QByteArray id = zone.id();
    if (auto city = Cycles::PrincipalCityLongitude(std::string_view(id.constData(), static_cast<std::size_t>(id.size()))))
        return {*city, QString::fromStdString(Wording::PrincipalCityBasis(std::string_view(id.constData(), static_cast<std::size_t>(id.size()))))};
    // Standard time leaves out daylight saving, which would otherwise move the meridian 15 degrees
    // east for an hour's shift.
    const int standard = zone.standardTimeOffset(QDateTime::currentDateTimeUtc());
    return {standard / 240.0, QString::fromStdString(Wording::MeridianBasis(standard / 60))};
}

// Made at the first call and never deleted, so it stays usable while other statics are destroyed
// at exit. QSettings takes its place from the application's names, which must be set before that
// call.
TimeKeeping& TimeKeeping::Instance() {
    static TimeKeeping* keeping = new TimeKeeping();
    return *keeping;
}

TimeKeeping::TimeKeeping() { Load(); }

void TimeKeeping::Load() {
    // Only read: a settings file or key appears when the practitioner chooses, not before.
    const QSettings settings;
    // The mode key alone marks a choice as made; without it a stored zone or longitude is ignored.
    chosen_ = settings.contains(ModeSetting);
    choice_ = {};
    if (chosen_) {
        choice_.mode = ModeOfKey(settings.value(ModeSetting).toString());
        choice_.zone = settings.value(ZoneSetting).toString().toLatin1();
        choice_.longitude = settings.value(LongitudeSetting).toString();
        // A zone this system no longer knows, or a longitude no longer read, falls back to the
        // defaults rather than answering for a place nobody chose.
        if (!choice_.zone.isEmpty() && !QTimeZone::isTimeZoneIdAvailable(choice_.zone)) choice_.zone.clear();
        // CheckLongitude returns a problem, so a true result here means unreadable text.
        if (CheckLongitude(choice_.longitude)) choice_.longitude.clear();
    }
}

// Throws before anything is written, so a refused longitude leaves both the settings and the
// members as they were.
void TimeKeeping::Choose(const TimeChoice& choice) {
    if (CheckLongitude(choice.longitude)) throw std::invalid_argument("a longitude that cannot be read");
    QSettings settings;
    settings.setValue(ModeSetting, ModeKey(choice.mode));
    settings.setValue(ZoneSetting, QString::fromLatin1(choice.zone));
    settings.setValue(LongitudeSetting, choice.longitude.trimmed());
    settings.sync();
    choice_ = choice;
    choice_.longitude = choice.longitude.trimmed();
    chosen_ = true;
    emit Changed();
}

void TimeKeeping::Forget() {
    {
        QSettings settings;
        // Removing a group's name removes each key beneath it.
        settings.remove("time");
        settings.remove("methods");  // the plan's choice for the stem method
        settings.sync();
    }
    chosen_ = false;
    choice_ = {};
    emit Changed();
}

QTimeZone TimeKeeping::Zone() const {
    if (!choice_.zone.isEmpty()) return QTimeZone(choice_.zone);
    return QTimeZone::systemTimeZone();
}

QString TimeKeeping::ZoneName() const { return QString::fromLatin1(Zone().id()); }

Cycles::TimeSetting TimeKeeping::Setting() const {
    Cycles::TimeSetting setting;
    setting.mode = choice_.mode;
    // Clock time returns early, with the longitude left at its default.
    if (setting.mode == Cycles::TimeMode::Clock) return setting;
    if (LongitudeIsEstimated()) {
        setting.longitude = EstimateLongitude(Zone()).degrees;
    } else {
        // A longitude is kept only once it reads; one that no longer does (a setting edited by hand) is 0.
        if (const auto read = Readers::ReadLongitude(choice_.longitude.toStdString())) setting.longitude = read.Value();
    }
    return setting;
}

QString TimeKeeping::LongitudeDescription() const {
    if (!LongitudeIsEstimated()) return FromUtf8(Wording::LongitudeText(Setting().longitude));
    return FromUtf8(Wording::EstimatedLongitude(Setting().longitude, EstimateLongitude(Zone()).basis.toStdString()));
}

// The zone is captured at the call, so a source already handed out keeps its zone after a later
// Choose.
Cycles::ZoneSource TimeKeeping::Source() const {
    return {[lookup = OffsetLookupOf(Zone())](std::int64_t from, std::int64_t to) { return Cycles::ProbeClockZone(lookup, from, to); },
            ZoneName().toStdString()};
}

// The date in the zone followed: at 23:30 UTC, a zone nine hours ahead is already in the next day.
QDate TimeKeeping::Today() const { return QDateTime::currentDateTimeUtc().toTimeZone(Zone()).date(); }

QString TimeKeeping::Summary() const {
    // An empty optional keeps "nothing chosen" distinct from a deliberate choice of clock time.
    const auto chosen = chosen_ ? std::optional<Cycles::TimeSetting>(Setting()) : std::nullopt;
    return FromUtf8(Wording::FollowedSummary(chosen, LongitudeIsEstimated(), ZoneName().toStdString()));
}

// Returns the refusal, or nothing when the text is acceptable; blank text passes.
std::optional<Cycles::Problem> TimeKeeping::CheckLongitude(const QString& text) {
    if (text.trimmed().isEmpty()) return std::nullopt;
    const auto read = Readers::ReadLongitude(text.trimmed().toStdString());
    if (read) return std::nullopt;
    return read.Refusal();
}

// These words are stored in the settings, so changing one here alone would make ModeOfKey read it
// as Clock.
QString TimeKeeping::ModeKey(Cycles::TimeMode mode) {
    switch (mode) {
        case Cycles::TimeMode::MeanSolar: return "mean";
        case Cycles::TimeMode::TrueSolar: return "true";
        case Cycles::TimeMode::Clock: break;
    }
    return "clock";
}

// Follows the order of TimeModes, so a position in this list matches the index from TimeModeIndex.
QStringList TimeModeChoices() {
    QStringList names;
    for (const auto mode : TimeModes) names << FromUtf8(Wording::KeptByName(mode));
    return names;
}

int TimeModeIndex(Cycles::TimeMode mode) {
    for (int i = 0; i < static_cast<int>(std::size(TimeModes)); ++i)
        if (TimeModes[i] == mode) return i;
    // A mode absent from TimeModes selects the first entry.
    return 0;
}

}  // namespace Forms
