#include "tools/HandGeometry.h"

#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "Cycles/Tables.h"

namespace PictureTools {
namespace {

constexpr double ChartW = Cycles::ChartWidth;
constexpr double FingerRootY = 470;  // below the picture: the palm's sides are the outer fingers' sides
constexpr double FingerGap = 12;

struct Row {
    std::vector<QPointF> points;
    double meanX = 0;
};

// Least-squares slope of x over y, kept small: fingers stand nearly upright.
double SlopeOf(const std::vector<QPointF>& points) {
    double my = 0, mx = 0;
    for (const auto& p : points) {
        my += p.y();
        mx += p.x();
    }
    my /= static_cast<double>(points.size());
    mx /= static_cast<double>(points.size());
    double num = 0, den = 0;
    for (const auto& p : points) {
        num += (p.y() - my) * (p.x() - mx);
        den += (p.y() - my) * (p.y() - my);
    }
    const double slope = den > 0 ? num / den : 0;
    return std::clamp(slope, -0.1, 0.1);
}

std::vector<Row> RowsOf(Hand hand, View view) {
    const auto& xs = hand == Hand::Left ? Cycles::LeftX : Cycles::RightX;
    const auto& ys = hand == Hand::Left ? Cycles::LeftY : Cycles::RightY;
    std::vector<Row> rows;
    const int firstRow = view == View::Palm ? 0 : 6;  // yin rows on the palm, yang rows on the back
    for (int r = firstRow; r < firstRow + 6; ++r) {
        Row row;
        for (int n = 0; n < 5; ++n) {
            const auto i = static_cast<std::size_t>(5 * r + n);
            row.points.emplace_back(xs[i], ys[i]);
            row.meanX += xs[i] / 5.0;
        }
        rows.push_back(row);
    }
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.meanX < b.meanX; });
    return rows;
}

// A finger around three meridian rows, the points at least PointMargin inside. On the back view
// the tip rises further, so that the nail lies above the first points and not under them.
Finger FingerAround(const Row& leftmost, const Row& middle, const Row& rightmost, View view) {
    Finger finger;
    for (const Row* row : {&leftmost, &middle, &rightmost})
        finger.points.insert(finger.points.end(), row->points.begin(), row->points.end());
    finger.leftB = SlopeOf(leftmost.points);
    finger.rightB = SlopeOf(rightmost.points);
    double minLeft = 1e9, maxRight = -1e9, topY = 1e9;
    for (const auto& p : finger.points) {
        minLeft = std::min(minLeft, p.x() - finger.leftB * p.y());
        maxRight = std::max(maxRight, p.x() - finger.rightB * p.y());
        topY = std::min(topY, p.y());
    }
    finger.leftA = minLeft - PointMargin - 1;
    finger.rightA = maxRight + PointMargin + 1;
    const double nailRoom = view == View::Back ? Finger::NailBottom * finger.WidthAt(topY) + 6 : 0;
    finger.tipY = std::max(2.0, topY - std::max(PointMargin + 3, nailRoom));
    finger.rootY = FingerRootY;

    // Round tips cut corners: let the tip rise, then widen, until every point has its margin.
    for (int attempt = 0; attempt < 40; ++attempt) {
        const auto outline = finger.Outline();
        const bool fits = std::all_of(finger.points.begin(), finger.points.end(),
                                      [&](const QPointF& p) { return InsideDistance(outline, p) >= PointMargin; });
        if (fits) return finger;
        if (finger.tipY > 2) finger.tipY = std::max(2.0, finger.tipY - 2);
        else {
            finger.leftA -= 1;
            finger.rightA += 1;
        }
    }
    throw std::runtime_error("a finger cannot be shaped around its points");
}

Finger PlainFinger(double left, double right, double tipY, double lean) {
    Finger finger;
    finger.leftB = finger.rightB = lean;
    finger.leftA = left - lean * 250;
    finger.rightA = right - lean * 250;
    finger.tipY = tipY;
    finger.rootY = FingerRootY;
    return finger;
}

}  // namespace

double Finger::CornerRadius() const { return 0.5 * WidthAt(tipY + 20); }

QPainterPath Finger::Outline() const {
    // Straight sides, then a rounded cap between them shaped like a squircle, as a fingertip is.
    const double capHeight = CornerRadius() * 1.05;
    const double capBase = tipY + capHeight;
    QPolygonF polygon;
    polygon << QPointF(LeftAt(rootY), rootY);
    for (double y = rootY; y > capBase; y -= 4) polygon << QPointF(LeftAt(y), y);
    const double left = LeftAt(capBase), right = RightAt(capBase);
    const double cx = (left + right) / 2, halfWidth = (right - left) / 2;
    constexpr int steps = 48;
    constexpr double exponent = 2.0 / 2.6;
    for (int i = 0; i <= steps; ++i) {
        const double t = std::numbers::pi * (1.0 - static_cast<double>(i) / steps);
        const double c = std::cos(t), s = std::sin(t);
        const double x = cx + halfWidth * std::copysign(std::pow(std::abs(c), exponent), c);
        const double y = capBase - capHeight * std::pow(std::abs(s), exponent);
        polygon << QPointF(x, y);
    }
    for (double y = capBase; y < rootY; y += 4) polygon << QPointF(RightAt(y), y);
    polygon << QPointF(RightAt(rootY), rootY);
    QPainterPath path;
    path.addPolygon(polygon);
    path.closeSubpath();
    return path;
}

double InsideDistance(const QPainterPath& shape, QPointF point) {
    if (!shape.contains(point)) return -1;
    constexpr int directions = 24;
    for (double r = 0.5; r < 60; r += 0.5) {
        for (int i = 0; i < directions; ++i) {
            const double angle = 2 * std::numbers::pi * i / directions;
            if (!shape.contains(point + QPointF(r * std::cos(angle), r * std::sin(angle)))) return r - 0.5;
        }
    }
    return 60;
}

HandLayout LayOutHand(Hand hand, View view) {
    HandLayout layout;
    layout.hand = hand;
    layout.view = view;

    const auto rows = RowsOf(hand, view);
    const Finger first = FingerAround(rows[0], rows[1], rows[2], view);
    const Finger second = FingerAround(rows[3], rows[4], rows[5], view);
    for (const auto& row : rows) layout.points.insert(layout.points.end(), row.points.begin(), row.points.end());
    for (const auto& row : RowsOf(hand, view == View::Palm ? View::Back : View::Palm))
        layout.otherViewPoints.insert(layout.otherViewPoints.end(), row.points.begin(), row.points.end());

    // The points lie on the index and middle fingers; the ring and little fingers stand on the
    // free side, each shorter and narrower than the one before.
    const double middleTip = std::min(first.tipY, second.tipY);
    const double ringTip = middleTip + 16, littleTip = middleTip + 62;
    const bool freeOnRight = (first.LeftAt(200) + second.RightAt(200)) / 2 < ChartW / 2;
    if (freeOnRight) {
        const double start = second.RightAt(250) + FingerGap, end = ChartW - 5;
        const double ringWidth = (end - start - FingerGap) * 0.55;
        layout.fingers = {first, second, PlainFinger(start, start + ringWidth, ringTip, 0.02),
                          PlainFinger(start + ringWidth + FingerGap, end, littleTip, 0.05)};
    } else {
        const double end = first.LeftAt(250) - FingerGap, start = 5;
        const double ringWidth = (end - start - FingerGap) * 0.55;
        layout.fingers = {PlainFinger(start, end - ringWidth - FingerGap, littleTip, -0.05),
                          PlainFinger(end - ringWidth, end, ringTip, -0.02), first, second};
    }

    double lowestPoint = 0;
    for (const auto& p : layout.points) lowestPoint = std::max(lowestPoint, p.y());
    layout.webY = lowestPoint + PointMargin + 20;

    // The palm continues the outer sides of the outer fingers down past the picture's edge; between
    // the fingers its edge dips into rounded webs that meet the fingers' sides upright.
    const Finger& outerLeft = layout.fingers.front();
    const Finger& outerRight = layout.fingers.back();
    QPolygonF palm;
    // Two pixels inside the outer fingers, so that no edge of the palm lies on a finger's edge.
    palm << QPointF(outerLeft.LeftAt(layout.webY) + 2, layout.webY) << QPointF(outerLeft.LeftAt(470) + 2, 470)
         << QPointF(outerRight.RightAt(470) - 2, 470) << QPointF(outerRight.RightAt(layout.webY) - 2, layout.webY);
    layout.palm.addPolygon(palm);
    layout.palm.closeSubpath();
    for (std::size_t i = 0; i + 1 < layout.fingers.size(); ++i) {
        const double rise = 16;
        const double left = layout.fingers[i].RightAt(layout.webY - rise) - 3;
        const double right = layout.fingers[i + 1].LeftAt(layout.webY - rise) + 3;
        const double middle = (left + right) / 2;
        QPainterPath web(QPointF(left, layout.webY - rise));
        web.quadTo(QPointF(left + 1, layout.webY), QPointF(middle, layout.webY));
        web.quadTo(QPointF(right - 1, layout.webY), QPointF(right, layout.webY - rise));
        web.lineTo(right, layout.webY + 12);
        web.lineTo(left, layout.webY + 12);
        web.closeSubpath();
        layout.palm = layout.palm.united(web);
    }

    // A hint of the thumb's root at the bottom corner on the thumb side tells the hands apart:
    // seen from the palm, a right hand has its thumb on the right; seen from the back, on the left.
    const bool thumbOnRight = (hand == Hand::Right) == (view == View::Palm);
    const double thumbX = thumbOnRight ? outerRight.RightAt(418) - 6 : outerLeft.LeftAt(418) + 6;
    QPainterPath thumb;
    thumb.addEllipse(QPointF(thumbX, 430), 70, 46);
    layout.thumb = thumb;
    layout.thumbOnRight = thumbOnRight;

    layout.silhouette = layout.palm.united(thumb);
    for (const auto& finger : layout.fingers) layout.silhouette = layout.silhouette.united(finger.Outline());
    return layout;
}

}  // namespace PictureTools
