#include "Wheel/PhoneWheel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Classical/MethodSearch.h"
#include "Cycles/PointText.h"

namespace Wheel {
namespace {

constexpr double Pi = 3.14159265358979323846;

// The phone's dial, in its own units. A phone shows the hours, each stretch's double-hour and open
// point, and a hand from the centre to the rim; the rest of a stretch is a tap away, in its row of
// the plan. Every text is at least the page's smallest, 12 CSS px: on a screen 320 px wide the
// picture stands about 280 px wide, where 14 of these units are 12.2 px. The codes are larger.
struct PhoneRules {
    double radius = 160;  // the picture's half width
    double rim = 134, tickOuter = 141, hourLabel = 150, hourSize = 14;
    double hourInner = 100, pointInner = 46, pointOuter = 98, againInner = 20, againOuter = 44;
    double branchRadius = 117, branchSize = 14.5;
    double codeRadius = 76, codeSize = 18;
    double margin = 6;  // room left along an arc beside a text
    double handWidth = 3, hubRadius = 5, tipRadius = 5;
};
constexpr PhoneRules Rules{};

Shape OnRing(double inner, double outer, const Shape& from) {
    Shape shape = from;
    shape.inner = inner;
    shape.outer = outer;
    return shape;
}

// One word in a stretch's arc from `from` to `to` (degrees) at `radius`: along the arc where it
// fits, else across the band from `inner` to `outer` where the arc is wide enough for its capitals
// and digits (no word here reaches below the baseline); else left to the stretch's row of the plan. The word keeps clear of the hand at `hand`, standing in the
// larger part of the arc beside it.
void SetWord(std::vector<Shape>& shapes, const std::string& text, double size, bool bold, Ink ground, double radius, double inner,
             double outer, double from, double to, std::optional<double> hand) {
    if (text.empty()) return;
    if (hand && *hand > from && *hand < to) {
        if (*hand - from >= to - *hand) to = *hand;
        else from = *hand;
    }
    const double middle = (from + to) / 2, arc = radius * (to - from) * Pi / 180, width = TextWidth(text, size, bold);
    const double dial = std::fmod(middle, 360.0);
    if (width <= arc - 2 * Rules.margin) {
        const bool lower = dial > 90 && dial < 270;
        shapes.push_back(TextAt(text, size, bold, ground, radius, middle, lower ? dial - 180 : dial));
    } else if (width <= outer - inner - Rules.margin && (inner + outer) / 2 * (to - from) * Pi / 180 >= 0.8 * size + 4) {
        shapes.push_back(TextAt(text, size, bold, ground, (inner + outer) / 2, middle, dial < 180 ? dial - 90 : dial + 90));
    }
}

}  // namespace

Picture PhoneWheel(const DayRequest& request, Picture full) {
    Picture picture;
    picture.radius = Rules.radius;
    picture.name = std::move(full.name);
    std::optional<double> hand;
    for (const auto& group : full.groups)
        if (group.role == "hand") hand = static_cast<double>(group.dialMinute) * 360.0 / Cycles::MinutesPerDay;
    for (auto& group : full.groups) {
        std::vector<Shape> shapes;
        if (group.role == "rim") {
            Shape face;
            face.kind = Shape::Kind::Circle;
            face.outer = Rules.rim;
            face.fill = Ink::Paper;
            face.stroke = Ink::Text;
            face.strokeWidth = 1.5;
            shapes.push_back(face);
            // Where the clock skips or repeats, as the full dial marks it, on this rim.
            for (const auto& shape : group.shapes)
                if (shape.kind == Shape::Kind::Sector && shape.ring == Ring::Mark) shapes.push_back(OnRing(Rules.rim, Rules.tickOuter, shape));
            for (int hour = 0; hour < 24; ++hour) {
                const double angle = hour * 15.0;
                const bool major = hour % 6 == 0;
                Shape tick;
                tick.kind = Shape::Kind::Line;
                tick.stroke = Ink::Text;
                tick.strokeWidth = major ? 2.5 : 1.2;
                const DialPoint inner = PointAt(Rules.rim, angle), outer = PointAt(major ? Rules.tickOuter : Rules.tickOuter - 3, angle);
                tick.x1 = inner.x;
                tick.y1 = inner.y;
                tick.x2 = outer.x;
                tick.y2 = outer.y;
                shapes.push_back(tick);
                shapes.push_back(TextAt(request.words->Hour(hour), Rules.hourSize, major, Ink::Paper, Rules.hourLabel, angle, 0));
            }
        } else if (group.role == "stretch") {
            // Its rings as the full dial cuts them, on the phone's radii, but the method's; its
            // double-hour and open point on the longest part the dial shows the first time.
            const Shape* longest = nullptr;
            std::vector<Shape> rings;
            for (const auto& shape : group.shapes) {
                if (shape.kind != Shape::Kind::Sector) continue;
                switch (shape.ring) {
                    case Ring::Again: rings.push_back(OnRing(Rules.againInner, Rules.againOuter, shape)); break;
                    case Ring::Point: rings.push_back(OnRing(Rules.pointInner, Rules.pointOuter, shape)); break;
                    case Ring::Hour:
                        rings.push_back(OnRing(Rules.hourInner, Rules.rim, shape));
                        if (!longest || shape.to - shape.from > longest->to - longest->from) longest = &shape;
                        break;
                    default: break;
                }
            }
            shapes = rings;
            if (longest) {
                const auto& stretch = request.day->stretches[group.row];
                const auto methods = Classical::MethodsOf(stretch, request.supplement);
                const std::string branch = request.words->Branch(methods.hour.hour.branch);
                const Ink hourInk = longest->fill;
                Ink pointInk = Ink::Point;
                for (const auto& ring : rings)
                    if (ring.ring == Ring::Point && ring.dialFirst == longest->dialFirst) pointInk = ring.fill;
                SetWord(shapes, branch, Rules.branchSize, true, hourInk, Rules.branchRadius, Rules.hourInner, Rules.rim, longest->from,
                        longest->to, hand);
                SetWord(shapes, std::string(Cycles::TrimmedCode(stretch.man)), Rules.codeSize, true, pointInk, Rules.codeRadius,
                        Rules.pointInner, Rules.pointOuter, longest->from, longest->to, hand);
            }
            group.action = true;
        } else if (group.role == "centre") {
            // The date is the plan's heading, above the wheel; the centre is the hand's pivot.
            Shape hub;
            hub.kind = Shape::Kind::Circle;
            hub.outer = Rules.againInner - 2;
            hub.fill = Ink::Paper;
            hub.stroke = Ink::Rule;
            hub.strokeWidth = 1;
            shapes.push_back(hub);
        } else if (group.role == "hand" && hand) {
            // From the centre to the rim, over the rings at the moment shown.
            Shape line;
            line.kind = Shape::Kind::Line;
            line.stroke = Ink::Hand;
            line.strokeWidth = Rules.handWidth;
            const DialPoint tip = PointAt(Rules.rim, *hand);
            line.x2 = tip.x;
            line.y2 = tip.y;
            shapes.push_back(line);
            for (const auto& [x, y, r] : {std::array<double, 3>{0, 0, Rules.hubRadius}, std::array<double, 3>{tip.x, tip.y, Rules.tipRadius}}) {
                Shape dot;
                dot.kind = Shape::Kind::Circle;
                dot.x1 = x;
                dot.y1 = y;
                dot.outer = r;
                dot.fill = Ink::Hand;
                shapes.push_back(dot);
            }
        }
        group.shapes = std::move(shapes);
        picture.groups.push_back(std::move(group));
    }
    return picture;
}

}  // namespace Wheel
