/*
 * Checks how typed longitudes and UTC offsets are read, how bad ones are refused and how the
 * values are written back. Longitudes are degrees with east positive, and offsets are whole
 * minutes ahead of UTC. A reader returns either a value or a refusal, and Testing::Said turns the
 * refusal into the words that the tests look for.
 */
#include <gtest/gtest.h>

#include "Readers/Place.h"
#include "Wording/Place.h"
#include "tests/Said.h"
#include "Wording/Wording.h"

namespace Cycles {
namespace {

using Readers::ReadLongitude;
using Readers::ReadUtcOffset;
using Wording::LongitudeText;
using Wording::UtcOffsetText;

TEST(Longitude, ReadsTheFormsPeopleWrite) {
    struct Case { const char* text; double degrees; };
    // Minutes count as sixtieths and seconds as 3600ths of a degree: 13°24'36"E is 13 + 0.4 + 0.01
    // = 13.41. A W or a minus sign makes the whole sum negative, so 3°42'W is -3.7.
    const Case cases[] = {
        {"13.4", 13.4},     {"-3.7", -3.7},    {"+3.7", 3.7},        {"3.7W", -3.7},      {"3.7w", -3.7},
        {"13.4 E", 13.4},   {"13,4", 13.4},    {" 13.4e ", 13.4},    {"13°24'E", 13.4},   {"13° 24' E", 13.4},
        {"3°42'W", -3.7},   {"-3°42'", -3.7},  {"13°24'36\"E", 13.41}, {"13°24′36″E", 13.41}, {"13°", 13},
        {"180", 180},       {"180W", -180},    {"-180", -180},       {"0", 0},            {"123.1W", -123.1},
        {"121.47E", 121.47}, {"007.5", 7.5},
    };
    for (const auto& c : cases) {
        const auto read = ReadLongitude(c.text);
        ASSERT_TRUE(read) << c.text << ": " << Testing::Said(read);
        // A sum of fractions such as 13 + 24/60 may differ from the literal in its last bits,
        // hence the tolerance.
        EXPECT_NEAR(read.Value(), c.degrees, 1e-12) << c.text;
    }
}

TEST(Longitude, RefusesEverythingElseByName) {
    struct Case { const char* text; const char* problem; };
    // Only the start of the explanation, cut off after 13; the search below accepts whatever
    // follows.
    const char* notALongitude = "is not degrees east or west (such as 13.4, -3.7, 3.7W or 13";
    // A sign and a letter together are refused, as are minutes without their mark. Text of the
    // right form but with too large a value gets a message of its own.
    const Case cases[] = {
        {"", notALongitude},         {"E", notALongitude},        {"-3.7W", notALongitude},
        {"13.4N", notALongitude},    {"13.4.5", notALongitude},   {"13..4", notALongitude},
        {"1e2", notALongitude},      {"13.5°30'E", notALongitude}, {"13°24", notALongitude},
        {"nan", notALongitude},      {"inf", notALongitude},      {"13 4", notALongitude},
        {"1234567890123456", notALongitude}, {"13°24'E\nrm", notALongitude},
        {"180.0001", "is outside -180..180 degrees"}, {"200W", "is outside -180..180 degrees"},
        {"13°75'E", "has minutes or seconds of 60 or more"},
    };
    for (const auto& c : cases) {
        const auto read = ReadLongitude(c.text);
        ASSERT_FALSE(read) << c.text;
        const std::string problem = Testing::Said(read);
        // Searching backwards from position 0 can match only there, so this asks whether the
        // message begins with these words.
        EXPECT_EQ(problem.rfind("longitude '", 0), 0u) << c.text << ": " << problem;
        EXPECT_NE(problem.find(c.problem), std::string::npos) << c.text << ": " << problem;
    }
}

TEST(UtcOffset, ReadsTheFormsPeopleWrite) {
    struct Case { const char* text; std::int32_t minutes; };
    // The sign covers the minutes too: -03:30 is -(3 * 60 + 30) = -210.
    const Case cases[] = {
        {"+02:00", 120}, {"+2", 120}, {"+02", 120}, {"+0200", 120}, {"-03:30", -210}, {"-3:30", -210},
        {"Z", 0},        {"z", 0},    {"UTC", 0},   {"UTC+2", 120}, {"gmt-05:00", -300}, {"+14:00", 840},
        {"-12:00", -720}, {"+05:45", 345}, {" +01:00 ", 60},
    };
    for (const auto& c : cases) {
        const auto read = ReadUtcOffset(c.text);
        ASSERT_TRUE(read) << c.text << ": " << Testing::Said(read);
        EXPECT_EQ(read.Value(), c.minutes) << c.text;
    }
}

TEST(UtcOffset, RefusesEverythingElseByName) {
    // The sign is required, minutes need two digits, and three digits without a colon are refused.
    const char* texts[] = {"", "2", "02:00", "+", "+2:0", "+020", "+02:60", "+2:00:00", "Europe/Madrid", "+1.5", "UTC+"};
    for (const char* text : texts) {
        // Said is empty for an offset that was read, so a wrongly accepted text fails the search.
        const std::string problem = Testing::Said(ReadUtcOffset(text));
        EXPECT_NE(problem.find("is not +HH:MM, -HH:MM, +H or Z"), std::string::npos) << text << ": " << problem;
    }
    // The form is right here but 870 minutes exceed the limit of 840, so the message names the
    // range.
    EXPECT_EQ(Testing::Said(ReadUtcOffset("+14:30")), "UTC offset '+14:30' is outside -12:00..+14:00");
    EXPECT_EQ(Testing::Said(ReadUtcOffset("-13")), "UTC offset '-13' is outside -12:00..+14:00");
}

TEST(PlaceTexts, WriteLongitudesAndOffsetsAsTheAnswersShowThem) {
    EXPECT_EQ(LongitudeText(13.4), "13.4 E");
    EXPECT_EQ(LongitudeText(-123.1), "123.1 W");
    // At most four decimals are written, and 13.4 above gets no zeros added.
    EXPECT_EQ(LongitudeText(13.408333333), "13.4083 E");
    // Zero is neither east nor west and takes no letter.
    EXPECT_EQ(LongitudeText(0), "0");
    EXPECT_EQ(LongitudeText(-180), "180 W");
    EXPECT_EQ(UtcOffsetText(120).View(), "UTC+02:00");
    EXPECT_EQ(UtcOffsetText(-210).View(), "UTC-03:30");
    EXPECT_EQ(UtcOffsetText(0).View(), "UTC+00:00");
}

}  // namespace
}  // namespace Cycles
