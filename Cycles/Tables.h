#pragma once
// The letter code and every constant table of the calculation. The tables are kept as the text
// literals practitioners check them against; the static_asserts at the end prove their structure,
// so a mistyped letter fails the build instead of giving a wrong pillar.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Cycles {

// Stems and meridians written in the letter code. Positions 0..4 of StemLetters are the yin
// stems, 5..9 the yang stems; positions 0..5 of MeridianLetters are the yin meridians, 6..11
// the yang ones. MeridianLetters also fixes the row order of every twelve-row table.
inline constexpr std::string_view StemLetters = "ADEHLBCFGK";
inline constexpr std::string_view MeridianLetters = "adehlibcfgkj";
inline constexpr std::string_view PointDigits = "12345";

inline constexpr int CycleLength = 60;
inline constexpr int FirstYear = 2002;
inline constexpr int LastYear = FirstYear + CycleLength - 1;

// Entry k is the year 2002 + k.
inline constexpr std::string_view YearCycle =
    "GeHfKgLhFiEjCkDlBaAbGcHdKeLfFgEhCiDjBkAl"
    "GaHbKcLdFeEfCgDhBiAjGkHlKaLbFcEdCeDfBgAh"
    "GiHjKkLlFaEbCcDdBeAfGgHhKiLjFkElCaDbBcAd";

// Entry k is calendar month k mod 12 + 1 of the year 2002 + k div 12; it repeats every five years.
inline constexpr std::string_view MonthCycle =
    "AlGaHbKcLdFeEfCgDhBiAjGkHlKaLbFcEdCeDfBg"
    "AhGiHjKkLlFaEbCcDdBeAfGgHhKiLjFkElCaDbBc"
    "AdGeHfKgLhFiEjCkDlBaAbGcHdKeLfFgEhCiDjBk";

// Entry k is the day k (mod 60) after 1 January 2002.
inline constexpr std::string_view DayCycle =
    "DdBeAfGgHhKiLjFkElCaDbBcAdGeHfKgLhFiEjCk"
    "DlBaAbGcHdKeLfFgEhCiDjBkAlGaHbKcLdFeEfCg"
    "DhBiAjGkHlKaLbFcEdCeDfBgAhGiHjKkLlFaEbCc";

// Twelve hour pillars for each of the day entries 0..4 (day d and d + 5 share them), the period
// from 03:00 first and the periods from 23:00 and 01:00 last; the third letter is the point digit.
inline constexpr std::string_view HourCycle =
    "Fa2Eb2Cc3Dd3Be4Af4Gg5Hh5Ki1Lj1Kk2Ll2Ca3Db3Bc4Ad4Ge5Hf5Kg1Lh1"
    "Fi2Ej2Fk3El3Ba4Ab4Gc5Hd5Ke1Lf1Fg2Eh2Ci3Dj3Ck4Dl4Ga5Hb5Kc1Ld1"
    "Fe2Ef2Cg3Dh3Bi4Aj4Bk5Al5Ka1Lb1Fc2Ed2Ce3Df3Bg4Ah4Gi5Hj5Gk1Hl1";

// Month lengths of a common year; the calculation state keeps its own copy whose February entry
// follows the year of the last day step.
inline constexpr std::array<std::int32_t, 12> CommonYearDaysInMonth = {31, 28, 31, 30, 31, 30,
                                                                       31, 31, 30, 31, 30, 31};

// Sixty point codes in MeridianLetters row order, points 1..5 within a row; a two-character code
// carries a trailing space so that every entry is three characters.
inline constexpr std::string_view PointCodes =
    "A14A11A10A9 A5 D1 D2 D3 D5 D9 E13E11E9 E6 E4 H2 H3 H4 H7 H10"
    "L1 L2 L3 L5 L9 I13I11I9 I7 I5 B1 B2 B3 B5 B10C43C44C42C40C35"
    "F1 F2 F3 F5 F8 G70G69G68G64G43K34K33K32K29K25J1 J2 J3 J6 J11";

// Chart positions in the 490 x 418 picture area, indexed by point index (row * 5 + point - 1).
// The left tables serve both left-hand charts, the right tables both right-hand charts.
inline constexpr int ChartWidth = 490;
inline constexpr int ChartHeight = 418;

inline constexpr std::array<std::int32_t, 60> LeftX = {
    33,  42,  46,  48,  53,  213, 218, 218, 218, 218, 99,  110, 114, 118, 128,
    250, 256, 253, 253, 252, 182, 180, 183, 182, 179, 66,  71,  83,  86,  91,
    439, 439, 438, 437, 434, 304, 306, 307, 309, 314, 374, 373, 370, 369, 365,
    237, 237, 239, 243, 246, 270, 271, 272, 276, 278, 408, 406, 404, 401, 398};
inline constexpr std::array<std::int32_t, 60> LeftY = {
    92,  179, 201, 223, 306, 22,  45,  90,  159, 269, 85,  139, 197, 219, 300,
    52,  93,  161, 189, 267, 36,  58,  99,  160, 252, 72,  136, 203, 241, 308,
    118, 136, 152, 189, 282, 74,  94,  117, 158, 269, 118, 137, 152, 186, 281,
    73,  91,  108, 167, 286, 86,  104, 127, 197, 268, 125, 142, 162, 219, 296};
inline constexpr std::array<std::int32_t, 60> RightX = {
    454, 444, 441, 439, 434, 275, 270, 269, 269, 269, 390, 377, 374, 369, 359,
    237, 232, 235, 235, 236, 306, 307, 304, 305, 309, 422, 416, 405, 401, 397,
    50,  49,  50,  51,  54,  184, 182, 181, 179, 174, 114, 116, 118, 119, 123,
    250, 249, 249, 244, 241, 217, 216, 214, 212, 210, 81,  82,  84,  86,  89};
inline constexpr std::array<std::int32_t, 60> RightY = {
    93,  180, 202, 223, 308, 21,  46,  90,  159, 270, 84,  140, 196, 219, 300,
    52,  93,  162, 189, 268, 34,  57,  98,  160, 254, 71,  135, 202, 241, 308,
    120, 136, 153, 190, 285, 75,  97,  119, 160, 270, 119, 137, 153, 187, 282,
    73,  91,  108, 167, 287, 86,  105, 127, 198, 268, 125, 144, 162, 220, 296};

// Position of every character in a letter string, -1 for characters it does not hold: the
// calculation looks letters up once per moment, so the search is done at compile time.
using LetterPositions = std::array<std::int8_t, 256>;

constexpr LetterPositions PositionsOf(std::string_view letters) {
    LetterPositions positions{};
    for (auto& p : positions) p = -1;
    for (std::size_t i = 0; i < letters.size(); ++i)
        positions[static_cast<unsigned char>(letters[i])] = static_cast<std::int8_t>(i);
    return positions;
}

inline constexpr LetterPositions StemPositions = PositionsOf(StemLetters);
inline constexpr LetterPositions MeridianPositions = PositionsOf(MeridianLetters);
inline constexpr LetterPositions PointDigitPositions = PositionsOf(PointDigits);

constexpr int PositionIn(const LetterPositions& positions, char c) {
    return positions[static_cast<unsigned char>(c)];
}

constexpr char LowerCase(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// ---------------------------------------------------------------------------------------------
// Structure proofs. The sexagenary cycle is written with the meridian letter of each stem and
// branch: entry n is stem n mod 10 followed by branch n mod 12.

inline constexpr std::string_view CycleStems = "KLFECDBAGH";
inline constexpr std::string_view CycleBranches = "klabcdefghij";

namespace Detail {

constexpr bool Contains(std::string_view letters, char c) { return letters.find(c) != std::string_view::npos; }

constexpr bool IsCycleEntry(std::string_view pair, int n) {
    return pair[0] == CycleStems[static_cast<std::size_t>(n % 10)] &&
           pair[1] == CycleBranches[static_cast<std::size_t>(n % 12)];
}

// Every pair is a stem letter then a meridian letter (which also keeps I and J out of stems).
constexpr bool PairsAreStemThenMeridian(std::string_view table, std::size_t width) {
    for (std::size_t k = 0; k < table.size(); k += width)
        if (!Contains(StemLetters, table[k]) || !Contains(MeridianLetters, table[k + 1])) return false;
    return true;
}

constexpr bool NoStemIsIOrJ(std::string_view table, std::size_t width) {
    for (std::size_t k = 0; k < table.size(); k += width)
        if (table[k] == 'I' || table[k] == 'J') return false;
    return true;
}

// A pair table is sixty consecutive cycle entries from the entry `first`, wrapping round.
constexpr bool RunsThroughCycleFrom(std::string_view table, int first) {
    for (int k = 0; k < CycleLength; ++k)
        if (!IsCycleEntry(table.substr(static_cast<std::size_t>(2 * k), 2), (first + k) % CycleLength))
            return false;
    return true;
}

// Block d of the hour table holds the cycle entries 12d .. 12d + 11 (the hours of a day whose
// stem starts the day's first period), rotated so that the period from 03:00 (branch 2) leads.
constexpr bool HourBlocksAreConsecutive() {
    for (int k = 0; k < CycleLength; ++k) {
        const int block = k / 12, slot = k % 12;
        if (!IsCycleEntry(HourCycle.substr(static_cast<std::size_t>(3 * k), 2), 12 * block + (slot + 2) % 12))
            return false;
    }
    return true;
}

// Block d belongs to day entry d: the first period of a day has the stem 2 * (day stem) mod 10.
constexpr bool HourBlocksMatchTheirDays() {
    for (int d = 0; d < 5; ++d) {
        const auto dayStem = static_cast<int>(CycleStems.find(DayCycle[static_cast<std::size_t>(2 * d)]));
        const auto firstPeriodStem = static_cast<int>(CycleStems.find(HourCycle[static_cast<std::size_t>(3 * (12 * d + 10))]));
        if (firstPeriodStem != (2 * dayStem) % 10) return false;
    }
    return true;
}

constexpr bool HourDigitsFollowTheRule() {
    for (int k = 0; k < CycleLength; ++k)
        if (HourCycle[static_cast<std::size_t>(3 * k + 2)] != static_cast<char>('0' + ((k / 2) + 1) % 5 + 1)) return false;
    return true;
}

constexpr char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Each code starts with its row's meridian letter in upper case, then one or two digits, padded.
constexpr bool PointCodesMatchRows() {
    for (std::size_t i = 0; i < 60; ++i) {
        const auto code = PointCodes.substr(3 * i, 3);
        if (code[0] != Upper(MeridianLetters[i / 5]) || !IsDigit(code[1])) return false;
        if (!IsDigit(code[2]) && code[2] != ' ') return false;
    }
    return true;
}

constexpr bool InsideChart(const std::array<std::int32_t, 60>& xs, const std::array<std::int32_t, 60>& ys) {
    for (std::size_t i = 0; i < 60; ++i)
        if (xs[i] < 0 || xs[i] >= ChartWidth || ys[i] < 0 || ys[i] >= ChartHeight) return false;
    return true;
}

constexpr bool AllDistinct(std::string_view letters) {
    for (std::size_t i = 0; i < letters.size(); ++i)
        if (letters.find(letters[i], i + 1) != std::string_view::npos) return false;
    return true;
}

}  // namespace Detail

static_assert(StemLetters.size() == 10 && MeridianLetters.size() == 12 && PointDigits.size() == 5);
static_assert(Detail::AllDistinct(StemLetters) && Detail::AllDistinct(MeridianLetters));
static_assert(!Detail::Contains(StemLetters, 'I') && !Detail::Contains(StemLetters, 'J'));
static_assert(YearCycle.size() == 120 && MonthCycle.size() == 120 && DayCycle.size() == 120);
static_assert(HourCycle.size() == 180 && PointCodes.size() == 180);

static_assert(Detail::PairsAreStemThenMeridian(YearCycle, 2), "YearCycle holds a letter out of place");
static_assert(Detail::PairsAreStemThenMeridian(MonthCycle, 2), "MonthCycle holds a letter out of place");
static_assert(Detail::PairsAreStemThenMeridian(DayCycle, 2), "DayCycle holds a letter out of place");
static_assert(Detail::PairsAreStemThenMeridian(HourCycle, 3), "HourCycle holds a letter out of place");
static_assert(Detail::NoStemIsIOrJ(YearCycle, 2) && Detail::NoStemIsIOrJ(MonthCycle, 2) &&
              Detail::NoStemIsIOrJ(DayCycle, 2) && Detail::NoStemIsIOrJ(HourCycle, 3));

static_assert(Detail::RunsThroughCycleFrom(YearCycle, 18), "YearCycle is not the cycle from Ge");
static_assert(Detail::RunsThroughCycleFrom(MonthCycle, 37), "MonthCycle is not the cycle from Al");
static_assert(Detail::RunsThroughCycleFrom(DayCycle, 5), "DayCycle is not the cycle from Dd");
static_assert(Detail::HourBlocksAreConsecutive(), "HourCycle blocks are not consecutive cycle entries");
static_assert(Detail::HourBlocksMatchTheirDays(), "HourCycle blocks do not belong to their day entries");
static_assert(Detail::HourDigitsFollowTheRule(), "HourCycle point digits are out of step");

static_assert(Detail::PointCodesMatchRows(), "PointCodes does not follow the meridian rows");
static_assert(Detail::InsideChart(LeftX, LeftY) && Detail::InsideChart(RightX, RightY));

}  // namespace Cycles
