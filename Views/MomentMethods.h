#pragma once
// The classical methods of a moment as every front end shows them, beside its view: apart from
// Views/Moment.h, so that what shows a moment without them links none of the methods.

#include <optional>
#include <string>
#include <vector>

#include "Classical/Methods.h"
#include "Cycles/Problem.h"
#include "Views/Moment.h"

namespace Views {

// One classical method's answer: its codes ("closed" for none), how they follow, its title, its
// points with their WHO names and roles, and its line under a moment ("na jia: ...").
struct MethodShown {
    struct Point {
        std::string code;
        std::string name;
        std::string role;
    };
    std::string key;  // "na jia"
    std::string codes;
    std::string how;
    std::string title;
    std::string line;
    std::vector<Point> points;
};

// The four methods of the double-hour a moment falls in, and the day and hour they read.
struct MethodsShown {
    std::string read;
    std::vector<MethodShown> answers;
};

// The four methods of the double-hour the moment the view's calculation took falls in, read from
// 23:00 as the next day the place lives (its reading's days to it on from its date), or why they
// cannot be read.
Cycles::Result<MethodsShown> MomentMethods(const MomentView& view, Classical::NaJiaSupplement supplement);

}  // namespace Views
