#pragma once
// The classical methods of a moment as every front end shows them, added to its view: apart from
// Views/Moment.h, so that what shows a moment without them links none of the methods.

#include <cstdint>
#include <optional>

#include "Classical/Methods.h"
#include "Cycles/Problem.h"
#include "Views/Moment.h"

namespace Views {

// The four methods of the double-hour the calculated moment falls in, read from 23:00 as the next
// day the place lives (`daysToNextDay` on from its date), or why they cannot be read.
Cycles::Result<MethodsShown> MomentMethods(const Cycles::CivilMoment& calculated, std::int32_t daysToNextDay,
                                           Classical::NaJiaSupplement supplement);

// The same for a view: its methods, or its refusal when they cannot be read.
void AddMethods(MomentView& view, Classical::NaJiaSupplement supplement);

}  // namespace Views
