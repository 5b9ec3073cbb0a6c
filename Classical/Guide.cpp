/*
 * Builds the explanatory text on the four classical methods as a list of paragraphs, made anew at
 * each call from no input and no stored state. The wording is fixed except for one clause in the
 * stem method's paragraph, which PartnerDaysText() supplies with a count worked out from that
 * method's table.
 */
#include "Classical/Guide.h"

#include "Classical/Methods.h"

namespace Classical {

std::vector<std::string> GuideToTheMethods() {
    // The order is the introduction first, then the methods in the order of the Method enum. The
    // rules quoted here, such as the divisors 9 and 6 or the four couples, are plain text: a
    // change to TortoiseNumbersOf, to the point tables or to CoupleOf has to be repeated here by
    // hand.
    return {
        "The classical methods read the day's and the hour's stem and branch, named in pinyin with the letters of the "
        "pillar lines beside them: Geng-Yin (Ba). Their day begins at 23:00, so from 23:00 to midnight they read the "
        "next day's pillar and its Zi hour; the four pillar lines keep their own reckoning. Points are named by their "
        "WHO standard codes and names.",
        "Stem method (Na Jia Fa): the day's stem opens the well point of the meridian it rules in the last double-hour "
        "that carries that stem; every second double-hour the next transporting point opens, on the meridian the one "
        "before generates, and then a point of the Triple Energizer or the Pericardium. Xu Feng's table (1439) is "
        "followed, ten meridians taking part: half the double-hours are closed. With the partner days (Jia with Ji, Yi "
        "with Geng, Bing with Xin, Ding with Ren, Wu with Gui), " +
            PartnerDaysText() + ".",
        "Branch method (Na Zi Fa), the meridian clock: each double-hour has one meridian at its peak. Sedate it with "
        "its child point at the peak; tonify the meridian just past its peak with its mother point in the double-hour "
        "after (the reading followed; some tonify at the peak instead). Its own phase's point (horary) and its source "
        "point are named too.",
        "Sacred Tortoise (Ling Gui Ba Fa): the numbers of the day's stem and branch and of the hour's stem and branch "
        "are summed and divided by 9 on a yang day, by 6 on a yin day; the remainder (none counts as the divisor) names "
        "one of the eight confluent points, used with its couple. A remainder of 5 names KI6 on yin days as on yang days.",
        "Flying Eight (Fei Teng Ba Fa): the hour's stem alone names the confluent point, used with its couple: "
        "SP4 with PC6, GB41 with TE5, SI3 with BL62, LU7 with KI6.",
    };
}

}  // namespace Classical
