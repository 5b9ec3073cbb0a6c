#pragma once
// The classical methods said: their titles, the pillars and the hour they read, each point's role,
// how each method came to its points, a method's whole line, and the guide to reading them. The
// methods return facts (Classical/Methods.h); every word of theirs is here.

#include <string>
#include <string_view>
#include <vector>

#include "Classical/MethodSearch.h"

namespace Wording {

// "stem method (Na Jia Fa)", "Sacred Tortoise (Ling Gui Ba Fa)".
std::string MethodTitle(Classical::Method method);

// What the partner days do, in a few words for a choice's help: "a closed double-hour takes the
// point its partner day opens at the same hour pillar; 12 of the 60 hour pillars stay closed on both
// days".
std::string PartnerDaysText();

// "Geng-Yin (Ba)": the pinyin and the tables' letters.
std::string PillarName(const Classical::StemBranch& pillar);
// "day Geng-Yin (Ba), hour Bing-Zi (Fk)", and "(the next day's, from 23:00)" where it applies.
std::string ReadingText(const Classical::ClassicalHour& hour);
// "Geng-Yin (Ba), Bing-Zi (Fk)": the same in a table's cell, under its column.
std::string ReadingCell(const Classical::ClassicalHour& hour);

// "LU11 Shaoshang": the WHO code and name.
std::string CodeAndName(std::string_view code);

std::string PhaseName(Classical::Phase phase);                  // "wood"
std::string TransportingName(Classical::Transporting step);     // "well"

// A point's role as a line describes it: "sedate: wood point, child of the Kidney at its peak",
// "source point of the Kidney, the Gui day's meridian", "the hour's point".
std::string RoleText(const Classical::PointRole& role);
// The role in a word or two: "sedate", "tonify", "horary point", "source point", "well point",
// "the hour's point".
std::string RoleWord(const Classical::PointRole& role);
// What the answer names `code` as, its roles' words joined by " and ": "sedate and source point";
// empty where it does not name it.
std::string RoleOf(const Classical::MethodAnswer& answer, std::string_view code);
// What the searched point is in a double-hour found: "source point", "sedate", "the hour's point".
std::string RoleFound(const Classical::StretchMethods& methods, const Classical::MethodQuery& query);

// How the points follow: "third of the Gui day's six", "horary point KI10 Yingu, source point KI3
// Taixi", the Sacred Tortoise's numbers, "the hour's stem Jia"; why a closed hour is closed.
std::string HowText(const Classical::MethodAnswer& answer);
// The points described and how they follow, as the method's line says it.
std::string ReckoningText(const Classical::MethodAnswer& answer);
// A method's points in one double-hour as its column writes them: "SI3 BL64 TE4", or "closed".
std::string MethodCodes(const Classical::MethodAnswer& answer);
// "na zi: KI1 BL67; sedate KI1 Yongquan (...), ...; day Jia-Zi (Kk), hour Gui-You (Hh)".
std::string MethodLine(const Classical::MethodAnswer& answer, const Classical::ClassicalHour& hour);

// How to read the methods' answers, written once for every front end. Paragraphs: what is read and
// when the day begins, then one per method (what it is, in two lines, and the reading followed
// where the sources differ).
std::vector<std::string> GuideToTheMethods();

}  // namespace Wording
