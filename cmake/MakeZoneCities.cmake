# Writes OUTPUT, the compiled table of the principal cities' longitudes (see ZoneCities.cmake),
# sorted by name for a binary search.
include(${CMAKE_CURRENT_LIST_DIR}/ZoneCities.cmake)
zentavo_zone_cities(entries ${ZONE_TABLE} ${ZONE_TAB} ${ZONE_LINKS})
set(rows "")
foreach(entry IN LISTS entries)
  string(REGEX MATCH "^([^=]+)=(-?[0-9]+)$" matched "${entry}")
  string(APPEND rows "            {\"${CMAKE_MATCH_1}\", ${CMAKE_MATCH_2}},\n")
endforeach()
file(CONFIGURE OUTPUT ${OUTPUT}.new CONTENT "// Generated from tzdata's zone1970.tab, zone.tab and links at build time.
#include <algorithm>

#include \"Cycles/ZoneCities.h\"

namespace Cycles {

const std::vector<ZoneCity>& ZoneCities() {
    static const std::vector<ZoneCity> cities = [] {
        std::vector<ZoneCity> table{
${rows}        };
        std::sort(table.begin(), table.end(), [](const ZoneCity& a, const ZoneCity& b) { return a.zone < b.zone; });
        return table;
    }();
    return cities;
}

}  // namespace Cycles
" @ONLY)
# Rewritten only when it changes, so that a build after another does not recompile it.
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
