#pragma once
// Which time the desktop follows, and where: the clock of a time zone, or mean or true solar time
// at a longitude. Nothing is kept until the practitioner chooses; a choice is kept with QSettings
// (the registry on Windows, the config folder on Linux) and "Forget" removes it. The zone's
// offsets come from Qt's time zones and reach the calculation through the one probing algorithm
// the command line uses too.

#include <optional>

#include <QObject>
#include <QString>
#include <QTimeZone>


#include "Cycles/Planning.h"
#include "Cycles/ZoneProbe.h"

namespace Forms {

struct TimeChoice {
    Cycles::TimeMode mode = Cycles::TimeMode::Clock;
    QByteArray zone;    // an IANA name; empty for the system's zone
    QString longitude;  // as typed; empty for the estimate from the zone

    friend bool operator==(const TimeChoice&, const TimeChoice&) = default;
};

// A zone's place as the program estimates it: its principal city's longitude, or for a zone of
// no city the meridian of its standard time.
struct EstimatedLongitude {
    double degrees = 0;
    QString basis;  // "the principal city of Europe/Madrid", "the meridian of UTC+01:00"
};
EstimatedLongitude EstimateLongitude(const QTimeZone& zone);

class TimeKeeping : public QObject {
    Q_OBJECT

public:
    // The program's one instance, read from the settings when first asked for.
    static TimeKeeping& Instance();

    const TimeChoice& Choice() const { return choice_; }
    bool IsChosen() const { return chosen_; }
    // Keeps a choice (the longitude checked first: see CheckLongitude) and tells the windows.
    void Choose(const TimeChoice& choice);
    // Removes what was kept: the program is as on its first start.
    void Forget();

    QTimeZone Zone() const;
    QString ZoneName() const;
    // The setting the calculation takes: the longitude typed, or the estimate.
    Cycles::TimeSetting Setting() const;
    bool LongitudeIsEstimated() const { return choice_.longitude.trimmed().isEmpty(); }
    // "3.6833 W, estimated from the principal city of Europe/Madrid", "13.4 E".
    QString LongitudeDescription() const;
    Cycles::ZoneSource Source() const;
    // Today on the zone's clock.
    QDate Today() const;
    // "By the clock", "By the clock of Europe/Madrid", "True solar time at longitude 3.6833 W
    // (estimated), on the clock of Europe/Madrid".
    QString Summary() const;

    // Why a longitude text is refused ('200W' is outside -180..180 degrees), or nothing: an empty
    // text asks for the estimate.
    static std::optional<Cycles::Problem> CheckLongitude(const QString& text);
    // "clock", "mean", "true": how the settings keep a mode.
    static QString ModeKey(Cycles::TimeMode mode);

signals:
    void Changed();

private:
    TimeKeeping();
    void Load();

    TimeChoice choice_;
    bool chosen_ = false;
};

// The modes a practitioner chooses from, in the order the windows list them, and their names there.
inline constexpr Cycles::TimeMode TimeModes[] = {Cycles::TimeMode::Clock, Cycles::TimeMode::MeanSolar,
                                                 Cycles::TimeMode::TrueSolar};
QStringList TimeModeChoices();
int TimeModeIndex(Cycles::TimeMode mode);

// Qt's time zones as a lookup of offsets for the probing.
Cycles::OffsetLookup OffsetLookupOf(const QTimeZone& zone);

}  // namespace Forms
