/*
 * Finds a zone's longitude by binary search, which relies on the table's order.
 */
#include <algorithm>

#include "Cycles/ZoneCities.h"

namespace Cycles {

std::optional<double> PrincipalCityLongitude(std::string_view zone) {
    const auto& cities = ZoneCities();
    const auto found = std::lower_bound(cities.begin(), cities.end(), zone,
                                        [](const ZoneCity& city, std::string_view name) { return city.zone < name; });
    // An unlisted name lands on its successor or the end, so the end is tested first.
    if (found == cities.end() || found->zone != zone) return std::nullopt;
    return found->arcSecondsEast / 3600.0;
}

}  // namespace Cycles
