#pragma once
// What the time field turns an entry into. Practitioners type 1430, 14.30, 14-30 or just 14;
// the field is read as five characters "HH:MM", filled from the clock where the entry stops
// short. Texts are UTF-16 code units, as the entry fields hold them.

#include <string>
#include <string_view>

namespace Readers {

struct NormalisedTime {
    std::u16string fieldText;   // shown in the time field afterwards
    std::u16string hourText;    // characters 1-2, read as the hour
    std::u16string minuteText;  // characters 4-5, read as the minutes
};

// `clock` is the current time as five characters, hour, separator, minutes ("09:45"). An empty
// entry takes the clock. Otherwise the entry, ended by a zero, is laid over the clock's
// characters (so a short entry keeps the clock's minutes); when the third character is a digit
// the last two move one place right; the third becomes ':'. The field holds five characters:
// anything an entry has beyond them is not read.
NormalisedTime NormaliseTimeEntry(std::u16string_view entry, std::u16string_view clock);

}  // namespace Readers
