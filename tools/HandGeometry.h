#pragma once
// The shape of the four fingers on each chart, worked out from the chart's own point tables so
// that every point sits well inside its finger. All coordinates are in the 490 x 418 chart area.

#include <QPainterPath>
#include <QPointF>
#include <QString>

#include <array>
#include <vector>

namespace PictureTools {

enum class Hand { Left, Right };
enum class View { Palm, Back };

struct Finger {
    // Straight sides x = a + b * y, a rounded tip above and the root hidden in the palm.
    double leftA = 0, leftB = 0;
    double rightA = 0, rightB = 0;
    double tipY = 0;   // topmost edge of the finger
    double rootY = 0;  // where it joins the palm
    std::vector<QPointF> points;  // the points this finger carries (none for the others)

    // The nail on the back view, as fractions of the finger's width below the tip.
    static constexpr double NailTop = 0.07;
    static constexpr double NailBottom = 0.44;

    double LeftAt(double y) const { return leftA + leftB * y; }
    double RightAt(double y) const { return rightA + rightB * y; }
    double WidthAt(double y) const { return RightAt(y) - LeftAt(y); }
    double CornerRadius() const;
    QPainterPath Outline() const;
};

struct HandLayout {
    Hand hand;
    View view;
    std::vector<Finger> fingers;  // left to right on the picture
    QPainterPath palm;
    QPainterPath thumb;           // the root of the thumb, at a bottom corner
    bool thumbOnRight = false;
    double webY = 0;              // the bottom of the webs between the fingers
    QPainterPath silhouette;      // fingers and palm together
    std::vector<QPointF> points;  // every point of this chart
    std::vector<QPointF> otherViewPoints;
};

// Every point of a chart keeps at least this distance from the edge of its finger.
inline constexpr double PointMargin = 13.0;

HandLayout LayOutHand(Hand hand, View view);

// The smallest distance from a point to the outline of a shape, negative when outside.
double InsideDistance(const QPainterPath& shape, QPointF point);

}  // namespace PictureTools
