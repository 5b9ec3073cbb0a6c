/*
 * Turns longitudes and UTC offsets into text, and fills the messages about time keeping, zones and
 * estimates through Say. LongitudeText also feeds the placeholder and the estimate note, so both
 * show a longitude rounded the same way. Nothing is kept between calls.
 */
#include "Wording/Place.h"

#include <cmath>

#include "Wording/Messages.h"

namespace Wording {

std::string LongitudeText(double degrees) {
    // Rounding the magnitude to whole ten-thousandths first lets a carry reach the degrees:
    // 12.99996 becomes 130000 and reads "13 E".
    const auto tenThousandths = static_cast<std::int64_t>(std::floor(std::fabs(degrees) * 10000 + 0.5));
    std::string text = std::to_string(tenThousandths / 10000);
    if (const auto fraction = tenThousandths % 10000; fraction != 0) {
        // Adding 10000 keeps the leading zeros: for 3.05 the fraction 500 becomes 10500, then
        // "0500", then "05". The fraction is not zero here, so the loop stops at a digit.
        std::string digits = std::to_string(10000 + fraction).substr(1);
        while (digits.back() == '0') digits.pop_back();
        text += "." + digits;
    }
    // The rounded value decides whether a letter follows, so -0.00001 reads "0" without a W.
    if (tenThousandths != 0) text += degrees < 0 ? " W" : " E";
    return text;
}

Cycles::ShortText<9> UtcOffsetText(std::int32_t minutes) {
    const std::int32_t size = minutes < 0 ? -minutes : minutes;
    // Each place holds one digit, so the offset must stay under 100 hours. 330 gives 0, 5, 3 and
    // 0: "UTC+05:30".
    const char text[9] = {'U', 'T', 'C', minutes < 0 ? '-' : '+', static_cast<char>('0' + size / 600),
                          static_cast<char>('0' + size / 60 % 10), ':', static_cast<char>('0' + size % 60 / 10),
                          static_cast<char>('0' + size % 10)};
    // The array has no terminating null, so its length is passed along.
    return Cycles::ShortText<9>(std::string_view(text, sizeof text));
}

std::string KeptByName(Cycles::TimeMode mode) {
    switch (mode) {
        case Cycles::TimeMode::MeanSolar: return Say(Message::KeptByMeanSolar);
        case Cycles::TimeMode::TrueSolar: return Say(Message::KeptByTrueSolar);
        case Cycles::TimeMode::Clock: break;
    }
    return Say(Message::KeptByClock);
}

std::string SystemZoneEntry(std::string_view zone) { return Say(Message::TheSystemsZoneIs, {zone}); }
std::string ZoneNotKnownNote(std::string_view typed) { return Say(Message::ZoneNotKnownHere, {typed}); }
std::string LongitudePlaceholder(double estimate) { return Say(Message::LongitudePlaceholder, {LongitudeText(estimate)}); }
std::string ClockNeedsNoLongitude() { return Say(Message::ClockNeedsNoLongitude); }
std::string LongitudeEstimateNote(std::string_view basis, double estimate) {
    return Say(Message::LongitudeNoteEstimated, {basis, LongitudeText(estimate)});
}

}  // namespace Wording
