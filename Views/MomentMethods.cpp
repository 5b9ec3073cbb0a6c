/*
 * Lays out the classical methods of a moment's double-hour as texts for the front ends. The hour
 * is read from the view's calculated moment, its answers are found with the chosen supplement, and
 * each becomes one MethodShown.
 */
#include "Views/MomentMethods.h"

#include "Classical/MethodSearch.h"
#include "Wording/Methods.h"
#include "Wording/Names.h"

namespace Views {
namespace {

MethodShown MethodOf(const Classical::MethodAnswer& answer, const Classical::ClassicalHour& hour) {
    MethodShown shown{std::string(Classical::MethodKey(answer.method)), Wording::MethodCodes(answer), Wording::HowText(answer),
                      Wording::MethodTitle(answer.method), Wording::MethodLine(answer, hour), {}};
    for (const auto& point : answer.points)
        shown.points.push_back({std::string(point.code), Wording::WhoPointName(point.code), Wording::RoleText(point.role)});
    return shown;
}

}  // namespace

// The view must not be a refused one, whose moment is not to be read.
Cycles::Result<MethodsShown> MomentMethods(const MomentView& view, Classical::NaJiaSupplement supplement) {
    const auto read = Classical::ReadHour(view.Calculated(), view.read.daysToNextDay);
    if (read.problem) return *read.problem;
    MethodsShown methods{Wording::ReadingText(read.hour), {}};
    for (const auto& answer : Classical::AnswersAt(read.hour, supplement)) methods.answers.push_back(MethodOf(answer, read.hour));
    return methods;
}

}  // namespace Views
