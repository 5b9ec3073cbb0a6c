// The principal cities' longitudes, compiled from tzdata's zone1970.tab, zone.tab and links.

#include <gtest/gtest.h>

#include <cstdlib>

#include "Cycles/ZoneCities.h"

namespace {

struct CityCase {
    const char* zone;
    // East is positive and west negative: -00341 is 3 degrees 41 minutes west, so -(3 + 41 /
    // 60.0), about -3.683.
    double degrees;  // tzdata's coordinates: Madrid +4024-00341, Amsterdam +5222+00454
};

TEST(ZoneCities, LongitudesAsTzdataGivesThem) {
    const CityCase cases[] = {
        {"Europe/Madrid", -(3 + 41 / 60.0)},      // zone1970.tab
        {"Europe/Amsterdam", 4 + 54 / 60.0},      // zone.tab only: zone1970.tab merges it
        {"Europe/Kiev", 30 + 31 / 60.0},          // a link to Europe/Kyiv
        {"Asia/Calcutta", 88 + 22 / 60.0},        // a link to Asia/Kolkata
        {"Pacific/Kiritimati", -(157 + 20 / 60.0)},
        {"America/New_York", -(74 + 0 / 60.0 + 23 / 3600.0)},  // seconds given: +404251-0740023
    };
    for (const auto& city : cases) {
        const auto found = Cycles::PrincipalCityLongitude(city.zone);
        ASSERT_TRUE(found.has_value()) << city.zone;
        // One second of arc is about 0.00028 degrees, so the tolerance absorbs rounding but not a
        // coordinate that is a second off.
        EXPECT_NEAR(*found, city.degrees, 1e-9) << city.zone;
    }
    // A zone without a city, a misspelling and a different letter case all give no longitude:
    // names must match exactly.
    for (const char* none : {"UTC", "Etc/GMT-3", "", "Europe/Madird", "europe/madrid"})
        EXPECT_FALSE(Cycles::PrincipalCityLongitude(none).has_value()) << none;
}

TEST(ZoneCities, EveryZoneIsFoundOnceAndLiesOnTheGlobe) {
    const auto& cities = Cycles::ZoneCities();
    // The loop would pass on an empty table without checking a thing, so the size is tested first.
    ASSERT_GT(cities.size(), 300u);
    for (std::size_t i = 0; i < cities.size(); ++i) {
        // The comparison is strict, so a zone listed twice in a row fails just as one out of order
        // does.
        if (i > 0) {
            EXPECT_LT(cities[i - 1].zone, cities[i].zone);
        }
        const auto found = Cycles::PrincipalCityLongitude(cities[i].zone);
        ASSERT_TRUE(found.has_value()) << cities[i].zone;
        // Compared without a tolerance: the lookup must return the very double that this division
        // gives.
        EXPECT_EQ(*found, cities[i].arcSecondsEast / 3600.0);
        EXPECT_LE(std::abs(cities[i].arcSecondsEast), 180 * 3600) << cities[i].zone;
    }
}

}  // namespace
