#pragma once
// What is searched for, as people type it: a point or a meridian for the open point's search, a
// classical method and its stem method's supplement, and a WHO point by a method.

#include <string_view>

#include "Classical/MethodSearch.h"
#include "Cycles/OpenStretches.h"

namespace Readers {

// A point code ("F1", "k34", any case), a meridian letter ("f") or a meridian's name ("Small
// Intestine", any case).
Cycles::Result<Cycles::PointQuery> ReadPointQuery(std::string_view text);

// The key as --method names it or as it is written, in any case, with the rest of the method's
// name or without it: "na-jia", "Na Jia", "na jia fa", "ling-gui-ba-fa"; refused for anything else.
Cycles::Result<Classical::Method> ReadMethod(std::string_view text);

// "xu" or "partner"; refused for anything else.
Cycles::Result<Classical::NaJiaSupplement> ReadSupplement(std::string_view text);

// A method ("ling-gui") and a point ("lu7") as a user gives them; refused where the method names no
// such point in any double-hour (NeverOpens, the method's number in `value`).
Cycles::Result<Classical::MethodQuery> ReadMethodQuery(std::string_view method, std::string_view point,
                                                     Classical::NaJiaSupplement supplement);

}  // namespace Readers
