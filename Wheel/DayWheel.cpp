#include "Wheel/DayWheel.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "Classical/MethodSearch.h"
#include "Cycles/CivilTime.h"
#include "Cycles/Planning.h"
#include "Cycles/PointText.h"
#include "Wheel/PhoneWheel.h"

namespace Wheel {
namespace {

using Cycles::MinutesPerDay;
constexpr double Pi = 3.14159265358979323846;

// The rings, from the rim inwards, in the dial's units.
struct Band {
    double inner, outer;
};
constexpr Band HourBand{224, 282};    // the double-hours and the meridian at its peak
constexpr Band PointBand{166, 222};   // the open point
constexpr Band MethodBand{110, 164};  // the classical method's points
constexpr Band AgainBand{60, 106};    // clock times shown a second time
constexpr double RimRadius = 284, TickOuter = 296, HourLabelRadius = 311, HandLength = 300;
// A text is set in a stretch's arc only where its whole width fits, with this much to spare; one
// that does not stands outside the hours' numbers, from this radius on, a line leading to it.
constexpr double TextMargin = 8;
constexpr double AsideRadius = 322, AsideSize = 10;

constexpr double DegreesPerMinute = 360.0 / MinutesPerDay;

std::int64_t DialMinute(std::int64_t minute) { return ((minute % MinutesPerDay) + MinutesPerDay) % MinutesPerDay; }
double AngleOf(std::int64_t dialMinute) { return static_cast<double>(DialMinute(dialMinute)) * DegreesPerMinute; }

double X(double radius, double angle) { return PointAt(radius, angle).x; }
double Y(double radius, double angle) { return PointAt(radius, angle).y; }

// Advances of Liberation Sans (metric-compatible with Arial) in thousandths of an em, from the
// space (32) to the tilde (126); bold faces run wider, by a factor.
constexpr std::array<std::uint16_t, 95> Advances = {
    278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278,  // space to /
    556, 556, 556, 556, 556, 556, 556, 556, 556, 556,                                // 0-9
    278, 278, 584, 584, 584, 556, 1015,                                              // : to @
    667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833,                 // A-M
    722, 778, 667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611,                 // N-Z
    278, 278, 278, 469, 556, 333,                                                    // [ to `
    556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833,                 // a-m
    556, 556, 556, 556, 333, 500, 278, 556, 500, 722, 500, 500, 500,                 // n-z
    334, 260, 334, 584};                                                             // { to ~

struct Line {
    std::string text;
    double size;
    bool bold;
    std::string fallback = {};  // set in its place where the text does not fit ("" for nothing)
    double fallbackSize = 0;
    std::string glue = {};  // what comes before it where it is said outside the arc after another line ("": the words' Between)
};

// What an arc has no room for: said outside the rings, with a line from where it belongs.
struct Aside {
    std::string text;
    bool bold = false;
    double radius = 0, angle = 0;  // where in the arc the line starts
};

Shape TextShape(std::string text, double size, bool bold, Ink ground, double radius, double angle, double turn) {
    Shape shape;
    shape.kind = Shape::Kind::Text;
    shape.text = std::move(text);
    shape.size = size;
    shape.bold = bold;
    shape.fill = Ink::Text;
    shape.ground = ground;
    shape.turn = turn;
    // The baseline lies below the text's middle by about a third of its size, in the turned text's
    // own "down".
    const double drop = 0.35 * size, t = turn * Pi / 180;
    shape.x1 = X(radius, angle) - drop * std::sin(t);
    shape.y1 = Y(radius, angle) + drop * std::cos(t);
    return shape;
}

// Texts set along a stretch's arc in a band, each line on its own radius, turned to read from the
// left wherever they stand; a line that does not fit falls back to a smaller one. Where not even the
// first line fits along the arc, it is set across the band instead, along the radius, if it fits
// there. Whatever finds no room is said outside the rings (`asides`), never left out, its lines
// in one with `between` between them where a line brings no glue of its own.
void SetLines(std::vector<Shape>& shapes, std::vector<Aside>& asides, const std::vector<Line>& lines, const std::vector<double>& radii,
              double from, double to, Ink ground, const Band& band, std::string_view between) {
    const double middle = std::fmod((from + to) / 2, 360.0);
    // In the lower half the text is turned over so it never stands on its head; there the first
    // line, read first, is the inner one.
    const bool lower = middle > 90 && middle < 270;
    const double turn = lower ? middle - 180 : middle;
    Aside aside{{}, false, band.outer - 3, middle};
    const auto setAside = [&aside, &lines, between](std::size_t i) {
        if (aside.text.empty()) aside.bold = lines[i].bold;
        if (!aside.text.empty()) aside.text += lines[i].glue.empty() ? between : std::string_view(lines[i].glue);
        aside.text += lines[i].text;
    };
    bool narrow = false;  // a line found no room along the arc: the rest are said with it
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (narrow) {
            setAside(i);
            continue;
        }
        const double radius = lower ? radii[radii.size() - 1 - i] : radii[i];
        const double room = radius * (to - from) * Pi / 180 - TextMargin;
        std::string text = lines[i].text;
        double size = lines[i].size;
        if (TextWidth(text, size, lines[i].bold) > room) {
            text = lines[i].fallback;
            size = lines[i].fallbackSize;
            if (text.empty() || TextWidth(text, size, lines[i].bold) > room) text.clear();
        }
        if (!text.empty()) {
            shapes.push_back(TextShape(text, size, lines[i].bold, ground, radius, middle, turn));
            continue;
        }
        // Said outside the arc, and so every line after it, in the order they are read.
        narrow = true;
        if (i > 0) {
            setAside(i);
            continue;
        }
        // Across the band: read outwards on the right half, inwards on the left.
        const std::string& whole = lines[0].text;
        const double depth = band.outer - band.inner - TextMargin;
        const double across = band.inner * (to - from) * Pi / 180;
        const double fits = TextWidth(whole, lines[0].size, lines[0].bold) <= depth ? lines[0].size
                            : !lines[0].fallback.empty() && TextWidth(lines[0].fallback, lines[0].fallbackSize, lines[0].bold) <= depth
                                ? lines[0].fallbackSize
                                : 0;
        if (fits > 0 && across >= fits * 1.1) {
            const std::string& chosen = fits == lines[0].size ? whole : lines[0].fallback;
            shapes.push_back(TextShape(chosen, fits, lines[0].bold, ground, (band.inner + band.outer) / 2, middle,
                                       middle < 180 ? middle - 90 : middle + 90));
        } else {
            setAside(0);
        }
    }
    if (!aside.text.empty()) asides.push_back(std::move(aside));
}

// Whether the segment from (x1, y1) to (x2, y2) passes through the box |x| < halfWidth, |y| < halfHeight.
bool Passes(double x1, double y1, double x2, double y2, double halfWidth, double halfHeight) {
    double enter = 0, leave = 1;
    const double along[2] = {x2 - x1, y2 - y1}, from[2] = {x1, y1}, half[2] = {halfWidth, halfHeight};
    for (int axis = 0; axis < 2; ++axis) {
        if (along[axis] == 0) {
            if (std::abs(from[axis]) >= half[axis]) return false;
            continue;
        }
        double a = (-half[axis] - from[axis]) / along[axis], b = (half[axis] - from[axis]) / along[axis];
        if (a > b) std::swap(a, b);
        enter = std::max(enter, a);
        leave = std::min(leave, b);
        if (enter >= leave) return false;
    }
    return true;
}

// The room a text takes on the page, unturned.
struct Box {
    double left, top, right, bottom;
    bool Meets(const Box& other) const { return left < other.right && other.left < right && top < other.bottom && other.top < bottom; }
    bool Crossed(DialPoint a, DialPoint b) const {
        const double x = (left + right) / 2, y = (top + bottom) / 2;
        return Passes(a.x - x, a.y - y, b.x - x, b.y - y, (right - left) / 2, (bottom - top) / 2);
    }
};

// The room a text takes where it stands, turned with it: its middle, its turn, its half width and
// half height.
struct TextRoom {
    double x, y, cos, sin, halfWidth, halfHeight;
    bool Crossed(DialPoint a, DialPoint b) const {
        const auto local = [this](DialPoint p) { return DialPoint{(p.x - x) * cos + (p.y - y) * sin, -(p.x - x) * sin + (p.y - y) * cos}; };
        const DialPoint from = local(a), to = local(b);
        return Passes(from.x, from.y, to.x, to.y, halfWidth, halfHeight);
    }
};

TextRoom RoomOf(const Shape& text) {
    const double t = text.turn * Pi / 180, drop = 0.35 * text.size;
    return {text.x1 + drop * std::sin(t), text.y1 - drop * std::cos(t), std::cos(t), std::sin(t),
            TextWidth(text.text, text.size, text.bold) / 2 + 1, 0.4 * text.size + 1};
}

// Whether two segments cross each other.
bool Cross(DialPoint a, DialPoint b, DialPoint c, DialPoint d) {
    const auto side = [](DialPoint p, DialPoint q, DialPoint r) { return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x); };
    return side(a, b, c) * side(a, b, d) < 0 && side(c, d, a) * side(c, d, b) < 0;
}

// Where an aside stands: its leader from its arc to its text's edge, its text's middle and room,
// and how many texts and leaders its leader crosses.
struct Placed {
    DialPoint start{}, end{}, centre{};
    Box box{};
    std::size_t crossings = 0;
};

// An aside set level, outside the hours' numbers near the angle of its arc: of the places out
// from there and to either side where it meets no other text and its leader passes between the
// hours' numbers, the nearest where its leader crosses neither a text nor another leader and no
// leader crosses it; where there is none, the one with the fewest such crossings. `taken` and
// `leaders` take it in.
Placed PlaceAside(const Aside& aside, const std::vector<Box>& numbers, std::vector<Box>& taken, const std::vector<TextRoom>& texts,
                  std::vector<std::pair<DialPoint, DialPoint>>& leaders) {
    struct Place {
        double cost, distance, shift;
    };
    static const std::vector<Place> places = [] {
        std::vector<Place> all;
        for (double out = 0; out < 200; out += 3)
            for (double shift = -40; shift <= 40; shift += 2) all.push_back({out + 3 * std::abs(shift), AsideRadius + out, shift});
        std::stable_sort(all.begin(), all.end(), [](const Place& a, const Place& b) { return a.cost < b.cost; });
        return all;
    }();
    const double width = TextWidth(aside.text, AsideSize, aside.bold), height = AsideSize * 1.2;
    Placed best;
    best.start = PointAt(aside.radius, aside.angle);
    const DialPoint start = best.start;
    std::size_t fewest = std::numeric_limits<std::size_t>::max();
    for (const auto& place : places) {
        // The box's centre so far out along the angle that its nearest point lies at `distance`.
        const double angle = aside.angle + place.shift;
        const DialPoint along = PointAt(1, angle);
        const double support = std::abs(along.x) * width / 2 + std::abs(along.y) * height / 2;
        const DialPoint middle = PointAt(place.distance + support, angle);
        const Box room{middle.x - width / 2 - 2, middle.y - height / 2 - 1, middle.x + width / 2 + 2, middle.y + height / 2 + 1};
        if (std::any_of(taken.begin(), taken.end(), [&room](const Box& other) { return room.Meets(other); })) continue;
        // The leader ends where it meets the text's box, on the side facing its arc; its first
        // units, in its own arc, may touch its band's texts.
        const DialPoint reach{std::clamp(start.x, middle.x - width / 2, middle.x + width / 2),
                              std::clamp(start.y, middle.y - height / 2, middle.y + height / 2)};
        const double length = std::hypot(reach.x - start.x, reach.y - start.y);
        const DialPoint from{start.x + (reach.x - start.x) * 2 / length, start.y + (reach.y - start.y) * 2 / length};
        if (std::any_of(numbers.begin(), numbers.end(), [&](const Box& number) { return number.Crossed(from, reach); })) continue;
        const auto crossings = static_cast<std::size_t>(
            std::count_if(taken.begin(), taken.end(), [&](const Box& other) { return other.Crossed(from, reach); }) +
            std::count_if(texts.begin(), texts.end(), [&](const TextRoom& other) { return other.Crossed(from, reach); }) +
            std::count_if(leaders.begin(), leaders.end(),
                          [&](const auto& other) { return Cross(start, reach, other.first, other.second) || room.Crossed(other.first, other.second); }));
        if (crossings < fewest) {
            fewest = crossings;
            best.box = room;
            best.centre = middle;
            best.end = reach;
            best.crossings = crossings;
            if (crossings == 0) break;
        }
    }
    leaders.emplace_back(start, best.end);
    taken.push_back(best.box);
    return best;
}

// An aside's shapes: a dot where it belongs, its leader, its text.
void DrawAside(std::vector<Shape>& shapes, const Aside& aside, const Placed& placed) {
    Shape dot;
    dot.kind = Shape::Kind::Circle;
    dot.x1 = placed.start.x;
    dot.y1 = placed.start.y;
    dot.outer = 1.5;
    dot.fill = Ink::Text;
    shapes.push_back(dot);
    Shape leader;
    leader.kind = Shape::Kind::Line;
    leader.stroke = Ink::Text;
    leader.strokeWidth = 0.75;
    leader.x1 = placed.start.x;
    leader.y1 = placed.start.y;
    leader.x2 = placed.end.x;
    leader.y2 = placed.end.y;
    shapes.push_back(leader);
    Shape text;
    text.kind = Shape::Kind::Text;
    text.text = aside.text;
    text.size = AsideSize;
    text.bold = aside.bold;
    text.fill = Ink::Text;
    text.ground = Ink::Paper;
    text.x1 = placed.centre.x;
    text.y1 = placed.centre.y + 0.35 * AsideSize;
    shapes.push_back(std::move(text));
}

Shape Sector(const Band& band, double from, double to, Ink fill, Ring ring, std::int64_t dialFirst, std::int64_t minutes, int lap) {
    Shape shape;
    shape.kind = Shape::Kind::Sector;
    shape.inner = band.inner;
    shape.outer = band.outer;
    shape.from = from;
    shape.to = to;
    shape.fill = fill;
    shape.stroke = Ink::Rule;
    shape.strokeWidth = 1;
    shape.ring = ring;
    shape.dialFirst = dialFirst;
    shape.dialEnd = dialFirst + minutes;
    shape.lap = lap;
    shape.data = {{"minutes", std::to_string(dialFirst) + " " + std::to_string(dialFirst + minutes)}, {"lap", std::to_string(lap)}};
    return shape;
}

Shape Text(std::string text, double x, double y, double size, bool bold, Ink ground = Ink::Paper) {
    Shape shape;
    shape.kind = Shape::Kind::Text;
    shape.text = std::move(text);
    shape.x1 = x;
    shape.y1 = y;
    shape.size = size;
    shape.bold = bold;
    shape.fill = Ink::Text;
    shape.ground = ground;
    return shape;
}

// A stretch's part with one offset, on one pass of the dial.
struct Piece {
    std::size_t row;
    std::int64_t utcFirst, utcEnd;
    std::int64_t dialFirst;  // clock minutes from the date's midnight (below 0 the day before)
    int lap;                 // 1, or 2 for another date's clock time or one the dial already shows
};

// Which day's clock a dial minute lies on: -1 the day before, 0 the date's own, 1 the next.
std::int64_t ClockDayOf(std::int64_t dialMinute) { return dialMinute < 0 ? -1 - (-1 - dialMinute) / MinutesPerDay : dialMinute / MinutesPerDay; }

// Each stretch cut where the clock's offset changes and where a repeated hour ends, then minute by
// minute into the parts of the date's clock the dial shows the first time, and the rest; a part
// never runs from one day's clock into another's.
std::vector<Piece> PiecesOf(const Cycles::StretchSearch& day, const Cycles::ClockZone& zone, std::int64_t midnight) {
    std::vector<Piece> pieces;
    std::array<bool, MinutesPerDay> shown{};
    const auto& changes = zone.Changes();
    // A minute the clock shows a second time, after it went back: whether or not the day's
    // stretches hold its first pass, it is the second.
    const auto again = [&changes](std::int64_t minute) {
        for (std::size_t i = 1; i < changes.size(); ++i) {
            const std::int32_t back = changes[i - 1].offsetMinutes - changes[i].offsetMinutes;
            if (back > 0 && minute >= changes[i].utcMinute && minute < changes[i].utcMinute + back) return true;
        }
        return false;
    };
    for (std::size_t row = 0; row < day.stretches.size(); ++row) {
        const auto& stretch = day.stretches[row];
        std::vector<std::int64_t> cuts = {stretch.utcFirst, stretch.utcEnd};
        for (std::size_t i = 0; i < changes.size(); ++i) {
            const std::int64_t at = changes[i].utcMinute;
            if (at > stretch.utcFirst && at < stretch.utcEnd) cuts.push_back(at);
            const std::int32_t back = i > 0 ? changes[i - 1].offsetMinutes - changes[i].offsetMinutes : 0;
            if (back > 0 && at + back > stretch.utcFirst && at + back < stretch.utcEnd) cuts.push_back(at + back);
        }
        std::sort(cuts.begin(), cuts.end());
        cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
        for (std::size_t c = 0; c + 1 < cuts.size(); ++c) {
            const std::int64_t first = cuts[c];
            const std::int64_t dialFirst = first + zone.OffsetAt(first) - midnight;
            for (std::int64_t minute = first; minute < cuts[c + 1]; ++minute) {
                // Another date's clock time, or a time of the date the dial already shows, goes on
                // the inner ring: the outer rings hold the date's own clock, each minute once.
                const std::int64_t dial = dialFirst + minute - first;
                int lap = 2;
                if (dial >= 0 && dial < MinutesPerDay && !shown[static_cast<std::size_t>(dial)] && !again(minute)) {
                    shown[static_cast<std::size_t>(dial)] = true;
                    lap = 1;
                }
                if (!pieces.empty() && pieces.back().row == row && pieces.back().lap == lap && pieces.back().utcEnd == minute &&
                    pieces.back().dialFirst + (minute - pieces.back().utcFirst) == dial &&
                    ClockDayOf(pieces.back().dialFirst) == ClockDayOf(dial)) {
                    pieces.back().utcEnd = minute + 1;
                } else {
                    pieces.push_back({row, minute, minute + 1, dialFirst + minute - first, lap});
                }
            }
        }
    }
    return pieces;
}

// The day's drawing as each of its parts reads it: the request, what is said, the clock, and the
// stretches cut into their parts on the dial.
struct DayDial {
    const DayRequest& request;
    const Words& words;
    const Cycles::StretchSearch& day;
    const Cycles::ClockZone& zone;
    std::int64_t midnight;
    std::vector<Piece> pieces;
    std::optional<std::size_t> underHand;  // the row of the stretch the hand stands in
};

DayDial DialOf(const DayRequest& request) {
    const auto& day = *request.day;
    const auto& zone = *request.zone;
    const std::int64_t midnight = Cycles::DaysFromCivil(request.date.year, request.date.month, request.date.day) * MinutesPerDay;
    std::optional<std::size_t> underHand;
    if (request.hand)
        for (std::size_t r = 0; r < day.stretches.size(); ++r)
            if (day.stretches[r].utcFirst <= *request.hand && *request.hand < day.stretches[r].utcEnd) underHand = r;
    return {request, *request.words, day, zone, midnight, PiecesOf(day, zone, midnight), underHand};
}

// The date's length on its clock, in minutes.
std::int64_t DayMinutes(const DayDial& d) {
    const auto span = Cycles::UtcSpanOfClockDays(d.request.date, 1, d.zone);
    return span.end - span.first;
}

// What the clock does on the date, as far as the day's stretches reach: each change of its offset,
// in their order.
std::vector<ClockChange> ChangesSeen(const DayDial& d) {
    const auto span = Cycles::UtcSpanOfClockDays(d.request.date, 1, d.zone);
    const auto& stretches = d.day.stretches;
    const std::int64_t seenFirst = std::min(span.first, stretches.empty() ? span.first : stretches.front().utcFirst);
    const std::int64_t seenEnd = std::max(span.end, stretches.empty() ? span.end : stretches.back().utcEnd);
    std::vector<ClockChange> seen;
    const auto& changes = d.zone.Changes();
    for (std::size_t i = 1; i < changes.size(); ++i) {
        const std::int64_t at = changes[i].utcMinute;
        if (at < seenFirst || at > seenEnd) continue;
        const std::int32_t before = changes[i - 1].offsetMinutes, after = changes[i].offsetMinutes;
        if (before == after) continue;
        // The clock minutes it skips, or shows again: from the lower reading to the higher.
        const std::int64_t low = at + std::min(before, after) - d.midnight, high = at + std::max(before, after) - d.midnight;
        // A change at the last minute the day's stretches reach counts where it touches the date's
        // own clock: a skip of the date's last half hour is there to see.
        if (at == seenEnd && low >= MinutesPerDay) continue;
        // A jump across midnight (Apia's skipped day) is said with its dates, as the plan's notes say it.
        const auto kind = low < 0 || high > MinutesPerDay ? ClockChange::Kind::Jumps
                          : after > before                ? ClockChange::Kind::Skips
                                                          : ClockChange::Kind::Repeats;
        seen.push_back({kind, at, low, high});
    }
    return seen;
}

// The rim: the clock's hours round the dial, and where the clock skips or repeats on it. The hours'
// numbers' room goes into `numbers`, where no text said outside the rings may stand.
Group DrawRim(const DayDial& d, const std::vector<ClockChange>& changes, std::int64_t dayMinutes, std::vector<Box>& numbers) {
    Group rim;
    rim.role = "rim";
    Shape face;
    face.kind = Shape::Kind::Circle;
    face.outer = RimRadius;
    face.fill = Ink::Paper;
    face.stroke = Ink::Text;
    face.strokeWidth = 1.5;
    rim.shapes.push_back(face);
    for (const auto& change : changes) {
        // Only the part on this date's clock.
        const std::int64_t markFirst = std::max<std::int64_t>(change.low, 0), markEnd = std::min<std::int64_t>(change.high, MinutesPerDay);
        if (markFirst >= markEnd) continue;
        Shape mark = Sector({RimRadius, TickOuter}, AngleOf(markFirst), AngleOf(markFirst) + static_cast<double>(markEnd - markFirst) * DegreesPerMinute,
                            Ink::Mark, Ring::Mark, markFirst, markEnd - markFirst, 1);
        mark.strokeWidth = 0;
        rim.shapes.push_back(mark);
    }
    for (int hour = 0; hour < 24; ++hour) {
        const double angle = hour * 15.0;
        const bool major = hour % 6 == 0;
        const std::string number = d.words.Hour(hour);
        const double half = TextWidth(number, 13, major) / 2 + 1;
        numbers.push_back({X(HourLabelRadius, angle) - half, Y(HourLabelRadius, angle) - 7, X(HourLabelRadius, angle) + half,
                           Y(HourLabelRadius, angle) + 7});
        Shape tick;
        tick.kind = Shape::Kind::Line;
        tick.stroke = Ink::Text;
        tick.strokeWidth = major ? 2.5 : 1.2;
        tick.x1 = X(RimRadius, angle);
        tick.y1 = Y(RimRadius, angle);
        tick.x2 = X(major ? TickOuter + 2 : TickOuter - 3, angle);
        tick.y2 = Y(major ? TickOuter + 2 : TickOuter - 3, angle);
        rim.shapes.push_back(tick);
        rim.shapes.push_back(Text(number, X(HourLabelRadius, angle), Y(HourLabelRadius, angle) + 0.35 * 13, 13, major));
    }
    rim.name = d.words.Rim(changes, d.zone, dayMinutes);
    return rim;
}

// Which pass of the inner ring a part stands on: another day's clock, or a time shown twice.
InnerPass PassOf(const Piece& piece) {
    return piece.dialFirst < 0 ? InnerPass::DayBefore : piece.dialFirst >= MinutesPerDay ? InnerPass::NextDay : InnerPass::Again;
}

// What a stretch's rings are painted with: stressed in every ring under the hand.
struct StretchInks {
    Ink hour, point, method, again;
};

// A stretch's texts in its three outer rings, set in its part from `from` to `to`: the double-hour
// and meridian, the open point (with the hand and side for a known sex), the method's points.
void SetRingTexts(const DayDial& d, const Cycles::OpenStretch& stretch, const Classical::StretchMethods& methods,
                  const Classical::MethodAnswer& answer, const StretchInks& inks, double from, double to, std::vector<Shape>& texts,
                  std::vector<Aside>& asides) {
    const std::string between = d.words.Between();
    const std::string branch = d.words.Branch(methods.hour.hour.branch), meridian = d.words.Meridian(stretch);
    SetLines(texts, asides, {{branch, 13, true}, {meridian, 11, false, meridian, 9}}, {262, 242}, from, to, inks.hour, HourBand,
             between);
    const std::string code(Cycles::TrimmedCode(stretch.man));
    std::vector<Line> pointLines = {{code, 16, true, code, 12}};
    std::vector<double> pointRadii = {200, 180};
    if (d.request.sex) {
        // The hand and side on one line where it fits, else the hand over the side.
        const PlaceWords place = d.words.Place(*d.request.sex == Cycles::Sex::Man ? stretch.man : stretch.woman);
        if (place.hand.empty() || place.side.empty() || TextWidth(place.whole, 9, false) <= 180 * (to - from) * Pi / 180 - TextMargin) {
            pointLines.push_back({place.whole, 11, false, place.whole, 9});
        } else {
            pointLines.push_back({place.hand, 9, false});
            pointLines.push_back({place.side, 9, false, {}, 0, place.between});
            pointRadii = {204, 189, 178};
        }
    }
    SetLines(texts, asides, pointLines, pointRadii, from, to, inks.point, PointBand, between);
    const MethodWords points = d.words.MethodPoints(answer);
    std::vector<Line> methodLines = {{points.whole, 12, false}};
    std::vector<double> methodRadii = {146, 128};
    if (!points.last.empty() && TextWidth(points.whole, 12, false) > 145 * (to - from) * Pi / 180 - TextMargin) {
        // Two points over each other, the inner line kept off the band's narrow edge so that an
        // hour's arc holds both.
        methodLines = {{points.first, 12, false, points.first, 10}, {points.last, 12, false, points.last, 10}};
        methodRadii = {148, 132};
    }
    SetLines(texts, asides, methodLines, methodRadii, from, to, inks.method, MethodBand, between);
}

// A stretch of the plan, row `r`: its parts on the dial, its texts where they fit, and in `asides`
// those said outside the rings.
Group DrawStretch(const DayDial& d, std::size_t r, const std::vector<RowCells>& rows, std::vector<Aside>& asides) {
    const auto& stretch = d.day.stretches[r];
    const auto methods = Classical::MethodsOf(stretch, d.request.supplement);
    const auto& answer = methods.answers[static_cast<std::size_t>(d.request.method)];
    const bool now = d.underHand == r;
    Group group;
    group.role = "stretch";
    group.row = r;
    // Named as the plan writes its row, first minute to last, with the day it falls on.
    group.name = d.words.Stretch(d.day, r, d.request.date, now);
    group.description = d.words.StretchMethod(answer, methods.hour);
    const std::string code(Cycles::TrimmedCode(stretch.man));
    group.data = {{"row", std::to_string(r)},
                  {"date", rows[r].date},
                  {"time", rows[r].time},
                  {"hour", rows[r].hour},
                  {"point", code},
                  {"utc-first", std::to_string(stretch.utcFirst)},
                  {"utc-end", std::to_string(stretch.utcEnd)},
                  {"method", d.words.Codes(answer)}};
    const int branchIndex = methods.hour.hour.branch;
    const StretchInks inks{now ? Ink::Now : branchIndex % 2 == 0 ? Ink::HourEven : Ink::HourOdd, now ? Ink::Now : Ink::Point,
                           now ? Ink::Now : Ink::Method, now ? Ink::Now : Ink::Again};
    // The texts go on the stretch's longest part the dial shows the first time.
    const Piece* labelled = nullptr;
    for (const auto& piece : d.pieces)
        if (piece.row == r && piece.lap == 1 && (!labelled || piece.utcEnd - piece.utcFirst > labelled->utcEnd - labelled->utcFirst))
            labelled = &piece;
    std::vector<Shape> texts;
    for (const auto& piece : d.pieces) {
        if (piece.row != r) continue;
        const std::int64_t minutes = piece.utcEnd - piece.utcFirst;
        const double from = AngleOf(piece.dialFirst), to = from + static_cast<double>(minutes) * DegreesPerMinute;
        if (piece.lap == 1) {
            group.shapes.push_back(Sector(HourBand, from, to, inks.hour, Ring::Hour, piece.dialFirst, minutes, 1));
            group.shapes.push_back(Sector(PointBand, from, to, inks.point, Ring::Point, piece.dialFirst, minutes, 1));
            group.shapes.push_back(Sector(MethodBand, from, to, inks.method, Ring::Method, piece.dialFirst, minutes, 1));
            if (&piece == labelled) SetRingTexts(d, stretch, methods, answer, inks, from, to, texts, asides);
            continue;
        }
        group.shapes.push_back(Sector(AgainBand, from, to, inks.again, Ring::Again, piece.dialFirst, minutes, 2));
        // Which pass: another day's clock, or the offset of the time shown twice.
        const std::string note = d.words.InnerNote(PassOf(piece), d.zone.OffsetAt(piece.utcFirst));
        SetLines(texts, asides, {{code, 12, true}, {note, 10, false}}, {90, 74}, from, to, inks.again, AgainBand, d.words.Between());
    }
    for (auto& text : texts) group.shapes.push_back(std::move(text));
    return group;
}

// What the arcs had no room for, once every text in them is known, so that no leader runs across
// one: each aside of `pending` with its leader in its stretch's group, clear of the hours'
// `numbers`. Returns how far out from the centre they reach.
double PlaceAsides(Picture& picture, const std::vector<std::pair<std::size_t, Aside>>& pending, const std::vector<Box>& numbers) {
    std::vector<TextRoom> texts;
    for (const auto& group : picture.groups)
        for (const auto& shape : group.shapes)
            if (shape.kind == Shape::Kind::Text) texts.push_back(RoomOf(shape));
    // Each placed where the ones before it leave room: laid out in the stretches' order, deepest in
    // the rings first (their leaders have the farthest to go) and outermost first, the layout whose
    // leaders cross the fewest texts and leaders is kept.
    std::vector<std::size_t> inOrder(pending.size());
    for (std::size_t i = 0; i < inOrder.size(); ++i) inOrder[i] = i;
    auto deepest = inOrder, outermost = inOrder;
    std::stable_sort(deepest.begin(), deepest.end(), [&pending](std::size_t a, std::size_t b) { return pending[a].second.radius < pending[b].second.radius; });
    std::stable_sort(outermost.begin(), outermost.end(), [&pending](std::size_t a, std::size_t b) { return pending[a].second.radius > pending[b].second.radius; });
    std::vector<Placed> layout;
    std::size_t fewest = std::numeric_limits<std::size_t>::max();
    for (const auto* order : {&inOrder, &deepest, &outermost}) {
        auto room = numbers;
        std::vector<std::pair<DialPoint, DialPoint>> leaders;
        std::vector<Placed> placed(pending.size());
        std::size_t crossings = 0;
        for (const std::size_t i : *order) {
            placed[i] = PlaceAside(pending[i].second, numbers, room, texts, leaders);
            crossings += placed[i].crossings;
        }
        if (crossings < fewest) {
            fewest = crossings;
            layout = std::move(placed);
        }
    }
    double extent = 0;
    for (std::size_t i = 0; i < pending.size(); ++i) {
        DrawAside(picture.groups[pending[i].first].shapes, pending[i].second, layout[i]);
        const Box& box = layout[i].box;
        extent = std::max({extent, std::abs(box.left), std::abs(box.right), std::abs(box.top), std::abs(box.bottom)});
    }
    return extent;
}

// How large the centre's lines (text and size) may be set, up to half as large again: inside the
// inner ring's radius, or out to its rim where no inner arc stands, so that the date and its notes
// are read on a wheel drawn small (the desktop's tab, a printed page).
double CentreScale(const DayDial& d, const std::vector<std::pair<std::string, double>>& lines) {
    std::vector<std::pair<double, double>> innerArcs;
    for (const auto& piece : d.pieces)
        if (piece.lap == 2) {
            const double from = AngleOf(piece.dialFirst);
            innerArcs.emplace_back(from - 3, from + static_cast<double>(piece.utcEnd - piece.utcFirst) * DegreesPerMinute + 3);
        }
    const auto free = [&](double x, double y) {
        const double r = std::hypot(x, y);
        if (r <= AgainBand.inner - 4) return true;
        if (r > AgainBand.outer - 4) return false;
        const double angle = std::fmod(std::atan2(x, -y) * 180 / Pi + 360, 360);
        return std::none_of(innerArcs.begin(), innerArcs.end(), [angle](const auto& arc) {
            return (angle >= arc.first && angle <= arc.second) || (angle + 360 >= arc.first && angle + 360 <= arc.second);
        });
    };
    const auto fits = [&](double scale) {
        double height = 0;
        for (const auto& line : lines) height += line.second * scale * 1.3;
        double y = -height / 2;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const double size = lines[i].second * scale, half = TextWidth(lines[i].first, size, i == 0) / 2;
            y += size * 1.3;
            const double top = y - 1.3 * size, bottom = y;
            for (const double x : {-half, 0.0, half})
                if (!free(x, top) || !free(x, bottom)) return false;
        }
        return true;
    };
    double scale = 1.5;
    while (scale > 1 && !fits(scale)) scale -= 0.05;
    return scale;
}

// The centre: the date, what the clock does on it, and what the inner ring holds; the lines centred
// as a block.
Group DrawCentre(const DayDial& d, const std::vector<ClockChange>& changes, std::int64_t dayMinutes) {
    std::vector<std::pair<std::string, double>> lines = {{d.words.Date(d.request.date), 15}};
    if (dayMinutes != MinutesPerDay) lines.emplace_back(d.words.DayLength(dayMinutes), 11);
    for (const auto& change : changes)
        if (change.kind != ClockChange::Kind::Jumps) lines.emplace_back(d.words.CentreChange(change), 10);
    std::array<bool, 3> held{};  // by InnerPass
    for (const auto& piece : d.pieces)
        if (piece.lap == 2) held[static_cast<std::size_t>(PassOf(piece))] = true;
    for (const InnerPass pass : {InnerPass::Again, InnerPass::DayBefore, InnerPass::NextDay})
        if (held[static_cast<std::size_t>(pass)]) lines.emplace_back(d.words.InnerLegend(pass), 10);
    const double scale = CentreScale(d, lines);
    Group centre;
    centre.role = "centre";
    double height = 0;
    for (const auto& line : lines) height += line.second * scale * 1.3;
    double y = -height / 2;
    std::vector<std::string> said;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const double size = lines[i].second * scale;
        y += size * 1.3;
        centre.shapes.push_back(Text(lines[i].first, 0, y - 0.3 * size, size, i == 0));
        said.push_back(lines[i].first);
    }
    centre.name = d.words.Centre(said);
    return centre;
}

// The hand, where the day's stretches hold the moment: outside the rings, never across their
// texts (the stretch under it is stressed in every ring instead); on the inner ring's pass it
// points there too.
std::optional<Group> DrawHand(const DayDial& d) {
    if (!d.request.hand || !d.underHand) return std::nullopt;
    const std::int64_t moment = *d.request.hand;
    for (const auto& piece : d.pieces) {
        if (moment < piece.utcFirst || moment >= piece.utcEnd) continue;
        const std::int64_t dial = piece.dialFirst + (moment - piece.utcFirst);
        const double angle = AngleOf(dial);
        Group hand;
        hand.role = "hand";
        hand.dialMinute = dial;
        hand.name = d.words.Hand(dial, d.zone.OffsetAt(moment));
        hand.data = {{"utc-minute", std::to_string(moment)}, {"minutes", std::to_string(dial)}};
        std::vector<std::pair<double, double>> reaches = {{HourBand.outer, HandLength}};
        if (piece.lap == 2) reaches.emplace_back(AgainBand.inner - 4, AgainBand.outer + 2);
        for (const auto& [from, to] : reaches) {
            Shape line;
            line.kind = Shape::Kind::Line;
            line.stroke = Ink::Hand;
            line.strokeWidth = 3;
            line.x1 = X(from, angle);
            line.y1 = Y(from, angle);
            line.x2 = X(to, angle);
            line.y2 = Y(to, angle);
            hand.shapes.push_back(line);
        }
        Shape tip;
        tip.kind = Shape::Kind::Circle;
        tip.x1 = X(RimRadius, angle);
        tip.y1 = Y(RimRadius, angle);
        tip.outer = 5;
        tip.fill = Ink::Hand;
        hand.shapes.push_back(tip);
        return hand;
    }
    return std::nullopt;
}

}  // namespace

DialPoint PointAt(double radius, double angle) {
    return {radius * std::sin(angle * Pi / 180), -radius * std::cos(angle * Pi / 180)};
}

const Palette& LightPalette() {
    static constexpr Palette palette = {"#ffffff", "#000000", "#6b6b6b", "#f0f0f0", "#dcdcdc", "#ffffff",
                                        "#ffd966", "#f7f7f7", "#e6e6e6", "#b3001b", "#000000"};
    return palette;
}

const Palette& DarkPalette() {
    static constexpr Palette palette = {"#1c1c1c", "#f2f2f2", "#8c8c8c", "#2a2a2a", "#383838", "#1c1c1c",
                                        "#6e5200", "#242424", "#333333", "#ff7a85", "#f2f2f2"};
    return palette;
}

double ContrastRatio(std::string_view colour, std::string_view other) {
    const auto luminance = [](std::string_view hex) {
        double sum = 0;
        constexpr double weights[] = {0.2126, 0.7152, 0.0722};
        for (int i = 0; i < 3; ++i) {
            const double channel = static_cast<double>(std::strtol(std::string(hex.substr(1 + 2 * static_cast<std::size_t>(i), 2)).c_str(), nullptr, 16)) / 255.0;
            sum += weights[i] * (channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4));
        }
        return sum;
    };
    const double a = luminance(colour), b = luminance(other);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

Shape TextAt(std::string text, double size, bool bold, Ink ground, double radius, double angle, double turn) {
    return TextShape(std::move(text), size, bold, ground, radius, angle, turn);
}

double TextWidth(std::string_view text, double size, bool bold) {
    double thousandths = 0;
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        thousandths += c >= 32 && c <= 126 ? Advances[c - 32u] : 556;
    }
    return thousandths / 1000 * size * (bold ? 1.08 : 1.0);
}

Picture DrawDay(const DayRequest& request) {
    if (request.layout == Layout::Phone) {
        DayRequest full = request;
        full.layout = Layout::Full;
        return PhoneWheel(request, DrawDay(full));
    }
    const DayDial d = DialOf(request);
    Picture picture;
    picture.radius = PictureRadius;
    picture.name = d.words.Picture(request.heading);
    const auto changes = ChangesSeen(d);
    const std::int64_t dayMinutes = DayMinutes(d);
    std::vector<Box> numbers;  // the hours' numbers, where no aside may stand
    picture.groups.push_back(DrawRim(d, changes, dayMinutes, numbers));
    const auto rows = d.words.Rows(d.day);
    std::vector<std::pair<std::size_t, Aside>> pending;  // with the stretch's group
    for (std::size_t r = 0; r < d.day.stretches.size(); ++r) {
        std::vector<Aside> asides;
        picture.groups.push_back(DrawStretch(d, r, rows, asides));
        for (auto& aside : asides) pending.emplace_back(picture.groups.size() - 1, std::move(aside));
    }
    const double extent = PlaceAsides(picture, pending, numbers);
    picture.groups.push_back(DrawCentre(d, changes, dayMinutes));
    if (auto hand = DrawHand(d)) picture.groups.push_back(std::move(*hand));
    // Wide enough for every aside, with a little paper beyond.
    picture.radius = std::max(PictureRadius, std::ceil(extent + 4));
    return picture;
}

}  // namespace Wheel
