#include "Cycles/SolarTime.h"


namespace Cycles {
namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double RadiansPerDegree = Pi / 180.0;

// Taylor series about 0. For |a| <= pi/4 the first term left out is below 2e-14 (sine) and 1e-15
// (cosine): a millionth of a millionth of a second in the equation of time.
double SinePolynomial(double a) {
    const double s = a * a;
    return a * (1.0 + s * (-1.0 / 6.0 + s * (1.0 / 120.0 + s * (-1.0 / 5040.0 + s * (1.0 / 362880.0 +
           s * (-1.0 / 39916800.0 + s * (1.0 / 6227020800.0)))))));
}

double CosinePolynomial(double a) {
    const double s = a * a;
    return 1.0 + s * (-1.0 / 2.0 + s * (1.0 / 24.0 + s * (-1.0 / 720.0 + s * (1.0 / 40320.0 +
           s * (-1.0 / 3628800.0 + s * (1.0 / 479001600.0 + s * (-1.0 / 87178291200.0)))))));
}

// The largest whole number not above x, for |x| < 2^62: exact, and without a call into the C
// library, whose floor is a function call on a processor without SSE4.1.
std::int64_t Floor(double x) {
    const auto whole = static_cast<std::int64_t>(x);  // towards zero
    return static_cast<double>(whole) > x ? whole - 1 : whole;
}

// The angle reduced to a quarter turn q (0..3) and a rest within ±45 degrees, in radians. The
// quarter turns are counted in integers, so no fmod is needed.
struct Reduced {
    int quarter;
    double radians;
};
Reduced Reduce(double degrees) {
    const std::int64_t quarters = Floor((degrees + 45.0) * (1.0 / 90.0));
    const double rest = degrees - 90.0 * static_cast<double>(quarters);
    return {static_cast<int>(quarters & 3), rest * RadiansPerDegree};
}

struct SineAndCosine {
    double sine;
    double cosine;
};
SineAndCosine SineAndCosineOfDegrees(double degrees) {
    const auto [quarter, a] = Reduce(degrees);
    const double s = SinePolynomial(a), c = CosinePolynomial(a);
    switch (quarter) {
        case 0: return {s, c};
        case 1: return {c, -s};
        case 2: return {-s, -c};
        default: return {-c, s};
    }
}

// 2000-01-01 12:00 UT, the epoch J2000.0 of the series, in seconds since 1970.
constexpr std::int64_t J2000 = 946'728'000;
constexpr double SecondsPerJulianCentury = 86400.0 * 36525.0;

}  // namespace

double SineOfDegrees(double degrees) { return SineAndCosineOfDegrees(degrees).sine; }
double CosineOfDegrees(double degrees) { return SineAndCosineOfDegrees(degrees).cosine; }

double EquationOfTime(std::int64_t utcSeconds) {
    // Julian centuries from J2000.0; the difference is taken in integers, so it is exact.
    const double t = static_cast<double>(utcSeconds - J2000) * (1.0 / SecondsPerJulianCentury);
    const double meanLongitude = 280.46646 + t * (36000.76983 + t * 0.0003032);           // L0, eq. 25.2
    const double meanAnomaly = 357.52911 + t * (35999.05029 - t * 0.0001537);             // M, eq. 25.3
    const double eccentricity = 0.016708634 - t * (0.000042037 + t * 0.0000001267);       // e, eq. 25.4
    const double obliquity = (84381.448 + t * (-46.8150 + t * (-0.00059 + t * 0.001813))) * (1.0 / 3600.0);  // eq. 22.2

    // Three angles, each reduced once; the double angles by the identities.
    const auto half = SineAndCosineOfDegrees(obliquity / 2);
    const auto anomaly = SineAndCosineOfDegrees(meanAnomaly);
    const auto twice = SineAndCosineOfDegrees(2 * meanLongitude);
    const double y = (half.sine * half.sine) / (half.cosine * half.cosine);
    const double e = eccentricity;
    const double sin4L0 = 2 * twice.sine * twice.cosine, sin2M = 2 * anomaly.sine * anomaly.cosine;
    // Eq. 28.3, in radians of hour angle.
    const double radians = y * twice.sine - 2 * e * anomaly.sine + 4 * e * y * anomaly.sine * twice.cosine -
                           0.5 * y * y * sin4L0 - 1.25 * e * e * sin2M;
    // A degree of hour angle is 240 seconds of time.
    return radians / RadiansPerDegree * 240.0;
}

std::int64_t SolarCorrection(std::int64_t utcSeconds, double longitude, TimeMode mode, std::int32_t clockOffsetMinutes) {
    if (mode == TimeMode::Clock) return 0;
    constexpr std::int64_t Day = 86400, HalfDay = Day / 2;
    double seconds = longitude * 240.0;
    // The whole days that bring the longitude's distance from the clock's meridian into
    // (-12 h, +12 h]: the floor of (12 h - distance) / 24 h.
    const double distance = seconds - 60.0 * clockOffsetMinutes;
    const std::int64_t days = Floor((static_cast<double>(HalfDay) - distance) / static_cast<double>(Day));
    if (mode == TimeMode::TrueSolar) seconds += EquationOfTime(utcSeconds);
    return Floor(seconds + 0.5) + days * Day;
}

Problem Uncovered(const CivilMoment& moment, TimeMode mode) {
    Problem problem;
    problem.kind = ProblemKind::Uncovered;
    problem.moment = moment;
    problem.mode = mode;
    return problem;
}

SolarMoment SolarMomentOf(const CivilMoment& clock, std::int32_t utcOffsetMinutes, double longitude, TimeMode mode) {
    const std::int64_t clockSeconds = SecondsFromCivil(clock);
    const std::int64_t utc = clockSeconds - std::int64_t{utcOffsetMinutes} * 60;
    const std::int64_t solar = utc + SolarCorrection(utc, longitude, mode, utcOffsetMinutes);
    // Solar time lies within a day of the clock: move the clock's date a day at a time rather
    // than count the date afresh (the batch computes millions of these).
    std::int64_t second = clock.hour * 3600 + clock.minute * 60 + clock.second + (solar - clockSeconds);
    CivilDate date = clock.date;
    for (; second < 0; second += 86400) date = DayBefore(date);
    for (; second >= 86400; second -= 86400) date = DayAfter(date);
    const auto within = static_cast<std::int32_t>(second);
    SolarMoment result{{date, within / 3600, within / 60 % 60, within % 60}, utc, {}};
    if (!IsCovered(solar)) result.problem = Uncovered(result.moment, mode);
    return result;
}

}  // namespace Cycles
