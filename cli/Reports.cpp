/*
 * Turns computed moments and stretches into the text of the terminal reports. Text is measured in
 * terminal columns rather than bytes, so DisplayWidth underlies PadTo, and both underlie the table
 * functions, which keeps accented and East Asian words aligned. Column widths are worked out from
 * the current language's words and kept in function statics until the language changes, so a
 * heading and its rows line up only when printed under the same language and with the same time
 * width.
 */
#include "cli/Reports.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "Cycles/CivilTime.h"
#include "Cycles/Pillars.h"
#include "Cycles/PointText.h"
#include "Cycles/Tables.h"
#include "Wording/Wording.h"
#include "Wording/Languages.h"
#include "Wording/Names.h"

namespace ZentavoCli {
namespace {

void AppendLine(std::string& out, std::string_view line) {
    out.append(line);
    out.push_back('\n');
}

// TimeWidth is a floor that a longer time may exceed. PlaceCodeWidth is used both to measure the
// man's column and to print a place, so the two must stay in step.
constexpr std::size_t TimeWidth = 14, PlaceCodeWidth = 5;

// The columns of a table of stretches, as wide as English's or as the language's words need: its
// heading's words and every meridian's name with two spaces after them. A place ("K34 right hand,
// back") keeps English's room; a longer one pushes the woman's column on.
struct StretchColumns {
    std::size_t hour = 6, meridian = 18, man = 24;
};

const StretchColumns& ColumnsOfLanguage() {
    static std::string language;
    static StretchColumns columns;
    // An empty language name never counts as cached, so the first call always measures instead of
    // returning the bare defaults.
    if (language == Wording::CurrentLanguage() && !language.empty()) return columns;
    language = Wording::CurrentLanguage();
    // The steps below only widen, so without this reset the wide columns of the previous language
    // would carry over.
    columns = {};
    columns.hour = std::max(columns.hour, DisplayWidth(Wording::ColumnHour()) + 2);
    columns.meridian = std::max(columns.meridian, DisplayWidth(Wording::ColumnMeridian()) + 2);
    for (const char letter : Cycles::MeridianLetters)
        columns.meridian = std::max(columns.meridian, DisplayWidth(Wording::MeridianName(letter)) + 2);
    columns.man = std::max(columns.man, DisplayWidth(Wording::ColumnMan()) + 2);
    for (const char side : {'L', 'R'})
        for (const char view : {'d', 'p'}) {
            // Only the side and view are set, to measure the wording of all four combinations.
            Cycles::ActivePoint place;
            place.ChartSide = side;
            place.ChartView = view;
            columns.man = std::max(columns.man, PlaceCodeWidth + DisplayWidth(Wording::TablePlace(place)) + 2);
        }
    return columns;
}


// The code is padded to five columns, so "K34" is followed by two spaces before the place begins.
std::string ShortPlace(const Cycles::ActivePoint& point) {
    return PadTo(std::string(Cycles::TrimmedCode(point)), PlaceCodeWidth) + Wording::TablePlace(point);
}

}  // namespace

std::size_t DisplayWidth(std::string_view text) {
    std::size_t width = 0;
    for (std::size_t at = 0; at < text.size();) {
        const auto byte = static_cast<unsigned char>(text[at]);
        // The lead byte gives the length of the sequence; a stray continuation byte, below 0xC0,
        // is taken as one character on its own.
        const std::size_t size = byte < 0xC0 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        // The mask keeps the payload bits of the lead byte. For E7 B6 93, size is 3 and the mask
        // 0x0F, leaving 7; the two following bytes make it 0x1F6, then 0x7D93, which is in the CJK
        // range and fills two columns.
        char32_t c = size == 1 ? byte : byte & (0x7F >> size);
        // The bound on at + k keeps a sequence cut off at the end of the text from being read past
        // it.
        for (std::size_t k = 1; k < size && at + k < text.size(); ++k) c = c << 6 | (static_cast<unsigned char>(text[at + k]) & 0x3F);
        // East Asian wide characters fill two columns: hangul jamo, the CJK blocks with kana and
        // bopomofo, hangul syllables, compatibility ideographs, fullwidth forms, the ideographs
        // beyond the first plane.
        const bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
                          (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
                          (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
        width += wide ? 2 : 1;
        at += size;
    }
    return width;
}

std::string PadTo(std::string text, std::size_t width) {
    // The comparison comes first because the subtraction is unsigned. Text already as wide as the
    // cell is returned whole, never cut, and gets no space after it.
    if (const std::size_t shown = DisplayWidth(text); shown < width) text.append(width - shown, ' ');
    return text;
}

Views::MomentView DesignedMoment(const Moment& moment) {
    const Cycles::CivilMoment asEntered{{moment.date.year, moment.date.month, moment.date.day}, moment.time.hour, moment.time.minutes, 0};
    const auto calculated = Cycles::PillarsOf(asEntered.date.year, asEntered.date.month, asEntered.date.day, asEntered.hour, asEntered.minute);
    // A refused moment returns a view carrying just the problem; callers must check for it before
    // MomentText, which throws when the view has no point.
    if (!calculated) {
        Views::MomentView refused;
        refused.problem = calculated.Refusal();
        return refused;
    }
    return Views::MomentOf(calculated.Value(), asEntered, moment.sex);
}

std::string MomentText(const Views::MomentView& view, PractitionerClock& clock, const Views::MethodsShown* methods) {
    // The reports take moments that were read and checked, each with its point.
    if (!view.point) throw std::logic_error("no point for a computed moment");
    std::string out;
    if (view.BySun()) AppendLine(out, view.SolarLine(clock.IsFixed(), clock.Described()));
    for (const auto& line : view.Lines()) AppendLine(out, line);
    AppendLine(out, view.point->ChartLine());
    AppendLine(out, view.point->Label());
    AppendLine(out, view.point->MeridianLabel());
    if (const auto note = view.Note(); !note.empty()) AppendLine(out, Wording::NoteLine(note));
    if (const auto next = view.Next(); !next.empty()) AppendLine(out, Wording::NextLine(next));
    // A null pointer means the classical methods were not read, and the answer ends without them.
    if (methods)
        for (const auto& method : methods->answers) AppendLine(out, method.line);
    return out;
}

// The woman's column comes last and is not padded, so it needs no measured width.
std::string StretchTableHeading(std::size_t timeWidth) {
    const auto& columns = ColumnsOfLanguage();
    return PadTo(Wording::ColumnTime(), std::max(timeWidth, TimeWidth)) + PadTo(Wording::ColumnHour(), columns.hour) +
           PadTo(Wording::ColumnMeridian(), columns.meridian) + PadTo(Wording::ColumnMan(), columns.man) + Wording::ColumnWoman() + "\n";
}

std::string StretchRow(std::string_view time, std::string_view hourTriple, const Cycles::ActivePoint& man,
                       const Cycles::ActivePoint& woman, std::size_t timeWidth) {
    const auto& columns = ColumnsOfLanguage();
    // The triple must hold at least two characters: the first two are printed as the hour pair,
    // and the second, the meridian's letter, also picks the name in the next column.
    return PadTo(std::string(time), std::max(timeWidth, TimeWidth)) + PadTo(std::string(hourTriple.substr(0, 2)), columns.hour) +
           PadTo(Wording::MeridianName(hourTriple[1]), columns.meridian) + PadTo(ShortPlace(man), columns.man) +
           ShortPlace(woman) + "\n";
}

}  // namespace ZentavoCli
