#include <gtest/gtest.h>

#include "Platform/Dialogs.h"

namespace {

TEST(ExceptionBoxText, AddsAFullStopOnlyAfterCharactersThatSortAfterIt) {
    struct Case { const char* message; const char* shown; };
    const Case cases[] = {
        {"'x' is not a valid integer value", "'x' is not a valid integer value."},
        {"Done.", "Done."},        // already ends in a full stop
        {"Stop!", "Stop!"},        // '!' sorts before '.'
        {"range 1-", "range 1-"},  // so does '-'
        {"path a/", "path a/."},   // '/' sorts after it
        {"value 7", "value 7."},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Platform::ExceptionBoxText(c.message).toStdString(), c.shown) << c.message;
}

}  // namespace
