/*
 * Writes dates and times as fixed-width digits into caller-provided buffers. Each writer returns
 * the position after its last character, so the next one continues there; no terminating zero is
 * written.
 */
#include "Cycles/CivilTime.h"

#include <string_view>

namespace Cycles {
namespace {

// Two digits of a clock field, or four of a year; the years of interest have four.
char* PutDigits(char* to, std::int64_t value, int width) {
    if (value < 0) value = -value;
    // Fills from the right, padding with zeros: 7 at width 2 becomes "07". Digits beyond the width
    // are lost.
    for (int i = width - 1; i >= 0; --i, value /= 10) to[i] = static_cast<char>('0' + value % 10);
    return to + width;
}

char* PutMinute(char* to, const CivilMoment& moment) {
    to = WriteDate(to, moment.date);
    *to++ = ' ';
    to = PutDigits(to, moment.hour, 2);
    *to++ = ':';
    return PutDigits(to, moment.minute, 2);
}

}  // namespace

// Needs room for ten characters at `to`.
char* WriteDate(char* to, const CivilDate& date) {
    to = PutDigits(to, date.year, 4);
    *to++ = '-';
    to = PutDigits(to, date.month, 2);
    *to++ = '-';
    return PutDigits(to, date.day, 2);
}

ShortText<10> DateText(const CivilDate& date) {
    char text[10];
    WriteDate(text, date);
    return ShortText<10>(std::string_view(text, sizeof text));
}

ShortText<16> MinuteText(const CivilMoment& moment) {
    char text[16];
    PutMinute(text, moment);
    return ShortText<16>(std::string_view(text, sizeof text));
}

ShortText<19> SecondText(const CivilMoment& moment) {
    char text[19];
    // Sixteen characters are written by now; the colon and seconds fill the remaining three.
    char* to = PutMinute(text, moment);
    *to++ = ':';
    PutDigits(to, moment.second, 2);
    return ShortText<19>(std::string_view(text, sizeof text));
}

}  // namespace Cycles
