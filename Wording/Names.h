#pragma once
// The names a user reads for the calculation's and the classical methods' facts: the designed
// method's meridians by their letters, the WHO meridians and points by their codes, the stems and
// branches by their numbers. Each is a message of the catalogue, so that a language names them
// as its own standards do.

#include <string>
#include <string_view>

#include "Classical/Points.h"
#include "Cycles/Types.h"

namespace Wording {

// The designed method's meridian of a letter, in either case ("Small Intestine" for f or F);
// empty for any other character.
std::string MeridianName(char letter);
// The meridian of a point's row of the calculation's tables.
std::string MeridianOfPoint(const Cycles::ActivePoint& point);
// A meridian as WHO names it ("Triple Energizer").
std::string WhoMeridianName(Classical::Meridian meridian);
// A WHO point's name ("Shaoshang" for LU11); empty for a code the methods never name.
std::string WhoPointName(std::string_view code);
// A stem 0..9 (Jia..Gui) and a branch 0..11 (Zi..Hai) by name.
std::string StemName(int stem);
std::string BranchName(int branch);

}  // namespace Wording
