/*
 * Pins down which texts convert to a 32-bit integer, which are refused, and how a refused text is
 * quoted in the error. The throwing and non-throwing conversions run over one table of refusals,
 * so they must agree on it. The quoting and UTF-8 helpers are tested alone and through the thrown
 * message, and they also label failing cases.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Platform/IntegerConversion.h"

namespace Platform {
namespace {

TEST(StrToInt, AcceptedForms) {
    struct Case { std::u16string text; std::int32_t value; };
    // Hexadecimal digits give a 32-bit pattern, so $FFFFFFFF is -1, while decimal must fit the
    // signed range. A sign goes before the prefix, and leading zeros never count as overflow,
    // however many.
    const Case cases[] = {
        {u"2003", 2003},     {u"  2003", 2003},   {u"+5", 5},            {u"-5", -5},
        {u"$7D3", 2003},     {u"x7D3", 2003},     {u"X7d3", 2003},       {u"0x7D3", 2003},
        {u"0X7d3", 2003},    {u"-$10", -16},      {u" +0x10", 16},       {u"0", 0},
        {u"007", 7},         {u"2147483647", 2147483647},               {u"-2147483648", INT32_MIN},
        {u"$7FFFFFFF", INT32_MAX},                {u"$FFFFFFFF", -1},   {u"$80000000", INT32_MIN},
        {std::u16string(10000, u'0') + u"42", 42},
    };
    for (const auto& c : cases) EXPECT_EQ(StrToInt(c.text), c.value) << ToUtf8(c.text).substr(0, 40);
}

TEST(StrToInt, RefusedForms) {
    // Spaces may lead but not trail. $100000000 needs 33 bits. The explicit length 5 keeps the
    // embedded zero, where a plain literal would end at "20".
    const std::u16string cases[] = {
        u"",          u" ",          u"2003 ",      u"2003x",       u"20 03",       u"\t2003",
        u"+",         u"-",          u"$",          u"x",           u"0x",          u"$-5",
        u"--5",       u"+-5",        u"5-",         u"1e3",         u"14:30",       u"2147483648",
        u"-2147483649",               u"99999999999", u"$100000000",  u"0x1FFFFFFFF",
        u"\u0662\u0660\u0660\u0663",  // Arabic-Indic digits
        u"\uFF12\uFF10",              // full-width digits
        u"20\u000703",                // a control character inside
        std::u16string(u"20\u000003", 5),  // and a zero
        std::u16string(10000, u'9'),
    };
    for (const auto& text : cases) {
        // A marker value: a refused text must leave the caller's variable untouched.
        std::int32_t value = 12345;
        EXPECT_FALSE(TryStrToInt(text, value)) << ToUtf8(text).substr(0, 40);
        EXPECT_EQ(value, 12345);
        EXPECT_THROW(StrToInt(text), ConversionError);
    }
}

TEST(StrToInt, TheErrorQuotesTheTextAsEntered) {
    EXPECT_THAT([] { StrToInt(u"14 h\u00e9"); },
                ::testing::ThrowsMessage<ConversionError>("'14 h\xc3\xa9' is not a valid integer value"));
}

TEST(QuotableText, ShowsWhatWouldSteerTheMessageAndCutsLongTexts) {
    struct Case { std::u16string text, shown; };
    // The cut falls after 32 UTF-16 units. In the last case the emoji's surrogate pair would fill
    // units 32 and 33, so it is dropped whole and 31 digits remain.
    const Case cases[] = {
        {u"14 h\u00e9", u"14 h\u00e9"},                       // letters of any script stay
        {u"\u202E1430", u"?1430"},                             // right-to-left override
        {u"14\n30", u"14?30"},                                 // a line break
        {u"\u2067a\u2069\u200F\u061C\u2028\uFEFF", u"?a?????"},   // isolates, marks, separator
        {u"\u0001\u001b\u007f\u0085", u"????"},                // C0 and C1 controls
        {std::u16string(40, u'9'), std::u16string(32, u'9') + u"..."},
        {std::u16string(31, u'9') + u"\U0001F600", std::u16string(31, u'9') + u"..."},  // no half character
    };
    for (const auto& c : cases) EXPECT_EQ(QuotableText(c.text), c.shown) << ToUtf8(c.text);
    EXPECT_THAT([] { StrToInt(u"\u202E1"); },
                ::testing::ThrowsMessage<ConversionError>(::testing::StrEq("'?1' is not a valid integer value")));
}

TEST(ToUtf8, EncodesEveryPlaneAndReplacesLoneSurrogates) {
    EXPECT_EQ(ToUtf8(u"a\u00e9\u4e2d\U0001F600"), "a\xc3\xa9\xe4\xb8\xad\xf0\x9f\x98\x80");
    // A literal cannot spell a lone surrogate, hence the cast. It becomes U+FFFD (EF BF BD), and
    // the x after it survives.
    EXPECT_EQ(ToUtf8(std::u16string(1, char16_t(0xD800)) + u"x"), "\xef\xbf\xbdx");
}

}  // namespace
}  // namespace Platform
