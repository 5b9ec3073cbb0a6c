#include "Cycles/SolarTime.h"

#include <cmath>

namespace Cycles {
namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double RadiansPerDegree = Pi / 180.0;

// Taylor series about 0, exact to well below a double's last bit for |a| <= pi/4.
double SinePolynomial(double a) {
    const double s = a * a;
    return a * (1.0 + s * (-1.0 / 6.0 + s * (1.0 / 120.0 + s * (-1.0 / 5040.0 + s * (1.0 / 362880.0 +
           s * (-1.0 / 39916800.0 + s * (1.0 / 6227020800.0 + s * (-1.0 / 1307674368000.0 +
           s * (1.0 / 355687428096000.0)))))))));
}

double CosinePolynomial(double a) {
    const double s = a * a;
    return 1.0 + s * (-1.0 / 2.0 + s * (1.0 / 24.0 + s * (-1.0 / 720.0 + s * (1.0 / 40320.0 +
           s * (-1.0 / 3628800.0 + s * (1.0 / 479001600.0 + s * (-1.0 / 87178291200.0 +
           s * (1.0 / 20922789888000.0 + s * (-1.0 / 6402373705728000.0)))))))));
}

// The angle reduced, exactly, to a quarter turn q (0..3) and a rest within ±45 degrees, in radians.
struct Reduced {
    int quarter;
    double radians;
};
Reduced Reduce(double degrees) {
    double turn = std::fmod(degrees, 360.0);
    if (turn < 0) turn += 360.0;
    const double quarter = std::floor((turn + 45.0) / 90.0);
    return {static_cast<int>(quarter) & 3, (turn - 90.0 * quarter) * RadiansPerDegree};
}

// 2000-01-01 12:00 UT, the epoch J2000.0 of the series, in seconds since 1970.
constexpr std::int64_t J2000 = 946'728'000;
constexpr double SecondsPerJulianCentury = 86400.0 * 36525.0;

}  // namespace

const char* TimeModeName(TimeMode mode) {
    switch (mode) {
        case TimeMode::Clock: return "clock";
        case TimeMode::MeanSolar: return "mean solar";
        case TimeMode::TrueSolar: return "true solar";
    }
    return "clock";
}

double SineOfDegrees(double degrees) {
    const auto [quarter, a] = Reduce(degrees);
    switch (quarter) {
        case 0: return SinePolynomial(a);
        case 1: return CosinePolynomial(a);
        case 2: return -SinePolynomial(a);
        default: return -CosinePolynomial(a);
    }
}

double CosineOfDegrees(double degrees) {
    const auto [quarter, a] = Reduce(degrees);
    switch (quarter) {
        case 0: return CosinePolynomial(a);
        case 1: return -SinePolynomial(a);
        case 2: return -CosinePolynomial(a);
        default: return SinePolynomial(a);
    }
}

double EquationOfTime(std::int64_t utcSeconds) {
    // Julian centuries from J2000.0; the difference is taken in integers, so it is exact.
    const double t = static_cast<double>(utcSeconds - J2000) / SecondsPerJulianCentury;
    const double meanLongitude = 280.46646 + t * (36000.76983 + t * 0.0003032);           // L0, eq. 25.2
    const double meanAnomaly = 357.52911 + t * (35999.05029 - t * 0.0001537);             // M, eq. 25.3
    const double eccentricity = 0.016708634 - t * (0.000042037 + t * 0.0000001267);       // e, eq. 25.4
    const double obliquity = (84381.448 + t * (-46.8150 + t * (-0.00059 + t * 0.001813))) / 3600.0;  // eq. 22.2

    const double tanHalf = SineOfDegrees(obliquity / 2) / CosineOfDegrees(obliquity / 2);
    const double y = tanHalf * tanHalf;
    const double sinM = SineOfDegrees(meanAnomaly);
    const double e = eccentricity;
    // Eq. 28.3, in radians of hour angle.
    const double radians = y * SineOfDegrees(2 * meanLongitude) - 2 * e * sinM +
                           4 * e * y * sinM * CosineOfDegrees(2 * meanLongitude) -
                           0.5 * y * y * SineOfDegrees(4 * meanLongitude) - 1.25 * e * e * SineOfDegrees(2 * meanAnomaly);
    // A degree of hour angle is 240 seconds of time.
    return radians / RadiansPerDegree * 240.0;
}

std::int64_t SolarCorrection(std::int64_t utcSeconds, double longitude, TimeMode mode) {
    if (mode == TimeMode::Clock) return 0;
    double seconds = longitude * 240.0;
    if (mode == TimeMode::TrueSolar) seconds += EquationOfTime(utcSeconds);
    return static_cast<std::int64_t>(std::floor(seconds + 0.5));
}

std::string DescribeUncovered(const CivilMoment& moment, TimeMode mode) {
    return std::string(TimeModeName(mode)) + " time " + std::string(SecondText(moment).View()) + " is outside " +
           std::string(MinuteText(FirstCoveredMoment).View()) + ".." + std::string(MinuteText(LastCoveredMoment).View());
}

SolarMoment SolarMomentOf(const CivilMoment& clock, std::int32_t utcOffsetMinutes, double longitude, TimeMode mode) {
    const std::int64_t utc = SecondsFromCivil(clock) - std::int64_t{utcOffsetMinutes} * 60;
    const std::int64_t solar = utc + SolarCorrection(utc, longitude, mode);
    SolarMoment result{CivilFromSeconds(solar), utc, {}};
    if (!IsCovered(solar)) result.problem = DescribeUncovered(result.moment, mode);
    return result;
}

}  // namespace Cycles
