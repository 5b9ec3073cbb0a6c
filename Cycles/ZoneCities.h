#pragma once
// Where each time zone's principal city lies, east or west: the estimate of a practitioner's
// longitude from their zone until they give their own. The table is made from tzdata when the
// program is built, so a system without zone files at run time has it too.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Cycles {

struct ZoneCity {
    std::string_view zone;        // "Europe/Madrid", or an older name linked to it
    std::int32_t arcSecondsEast;  // the principal city's longitude: Madrid -13260 (3°41' W)
};
// Sorted by zone name.
const std::vector<ZoneCity>& ZoneCities();

// The longitude in degrees east of a zone's principal city; nothing for a zone of no city
// ("Etc/GMT-3", "UTC").
std::optional<double> PrincipalCityLongitude(std::string_view zone);

}  // namespace Cycles
