/*
 * Checks how a typed time is split into hour and minutes, filled up from the clock and shown again
 * in the field. The split goes by position and checks no ranges, so odd entries pass through as
 * odd texts.
 */
#include <gtest/gtest.h>

#include "Readers/TimeEntry.h"

namespace Cycles {
namespace {

using Readers::NormaliseTimeEntry;

std::string Narrow(const std::u16string& text) {
    std::string out;
    // Each UTF-16 unit outside ASCII becomes one question mark, so the lengths still compare.
    for (char16_t c : text) out.push_back(c < 128 ? static_cast<char>(c) : '?');
    return out;
}

TEST(NormaliseTimeEntry, WhatTheFieldShowsAndReads) {
    struct Case { std::u16string entry; const char *field, *hour, *minutes; };
    // The first two characters are the hour, a third that is no digit is dropped as a separator,
    // and the rest are minutes. So 9:30 gives "9:" and "30", and 930 gives "93" and "0".
    const Case cases[] = {
        {u"", "09:45", "09", "45"},           // empty: the clock
        {u"1430", "14:30", "14", "30"},
        {u"14.30", "14:30", "14", "30"},
        {u"14-30", "14:30", "14", "30"},
        {u"14:30", "14:30", "14", "30"},
        {u"14", "14:45", "14", "45"},         // the clock's minutes stay
        {u"9", "9", "9", "45"},               // the zero after 9 hides the rest of the field
        {u"930", "93:0", "93", "0"},
        {u"9:30", "9::30", "9:", "30"},
        {u"14:60", "14:60", "14", "60"},
        {u"1430999999", "14:30", "14", "30"}, // the field holds five characters
        {u"ab", "ab:45", "ab", "45"},
        {u"\u0661\u0664\u0663\u0660", "??:?", "??", "?"}, // other scripts' digits are not digits
    };
    for (const auto& c : cases) {
        // The clock text has a dot, yet the field is always expected with a colon.
        const auto result = NormaliseTimeEntry(c.entry, u"09.45");
        EXPECT_EQ(Narrow(result.fieldText), c.field) << Narrow(c.entry);
        EXPECT_EQ(Narrow(result.hourText), c.hour) << Narrow(c.entry);
        EXPECT_EQ(Narrow(result.minuteText), c.minutes) << Narrow(c.entry);
    }
}

TEST(NormaliseTimeEntry, ShortOrEmptyClockIsSafe) {
    const auto result = NormaliseTimeEntry(u"7", u"");
    EXPECT_EQ(Narrow(result.fieldText), "7");
    // An empty clock has no minutes to lend, unlike the entry 9 above, which gets 45.
    EXPECT_EQ(Narrow(result.minuteText), "");
}

}  // namespace
}  // namespace Cycles
