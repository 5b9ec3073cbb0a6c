/*
 * Paints the hand charts, the needle picture and the icon as in-memory images, working from back
 * to front: ground, shadow, skin, shading, details, outline and finally the red points. Chart
 * shapes come from LayOutHand, and the small helpers draw in whatever coordinates the painter has
 * at that moment. Helpers leave their pen and brush set on the shared painter, so a caller must
 * choose its own before drawing on. Clips and transforms are kept between save and restore for the
 * same reason.
 */
#include "tools/Painting.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

#include "Cycles/Tables.h"

namespace PictureTools {
namespace {

// A calm palette: warm skin on a cool, light ground, so the red points stand out.
const QColor SkinBase(236, 193, 163);
const QColor SkinLight(250, 222, 200);
const QColor SkinShadow(196, 140, 110);
const QColor SkinOutline(150, 98, 74);
const QColor CreaseColour(170, 112, 86);
const QColor NailColour(246, 214, 204);
const QColor NailRim(206, 160, 146);
const QColor GroundCentre(250, 251, 252);
const QColor GroundEdge(224, 231, 237);
const QColor PointRed(218, 30, 24);
const QColor PointRim(150, 18, 14);

// In painter units: charts are stretched by roughly 1.2 to 1.3, while the needle picture draws it
// at 3 pixels.
constexpr double PointRadius = 3.0;

// The colour is taken by value, so the shared palette constants stay unchanged. Alpha runs from 0
// to 255.
QColor WithAlpha(QColor colour, int alpha) {
    colour.setAlpha(alpha);
    return colour;
}

void PaintGround(QPainter& painter, const QRectF& area) {
    // The factor 0.75 puts the end of the gradient beyond the corners. On a 490 x 418 chart the
    // radius is 367.5 and a corner lies about 322 from the centre, so it reaches some 88% of the
    // edge colour.
    QRadialGradient ground(area.center(), std::max(area.width(), area.height()) * 0.75);
    ground.setColorAt(0, GroundCentre);
    ground.setColorAt(1, GroundEdge);
    painter.fillRect(area, ground);
}

// A soft shadow: the shape laid down a few times, each a little further and fainter.
void PaintShadow(QPainter& painter, const QPainterPath& shape) {
    // Offsets grow from (1.7, 2.4) to (5.2, 6.9). Each copy has the same alpha of 9, and the rim
    // looks softer because fewer copies overlap there; where all six do, they cover about 19%. It
    // must be painted before the shape itself, which hides the inner part.
    for (int i = 1; i <= 6; ++i)
        painter.fillPath(shape.translated(1.0 + 0.7 * i, 1.5 + 0.9 * i), QColor(70, 80, 95, 9));
}

// Roundness across a finger: darker at both sides, a highlight left of the middle.
void PaintFingerShading(QPainter& painter, const Finger& finger) {
    // The gradient runs horizontally between the sides at mid-height, so its stops are fractions
    // of the width there. For the patient's finger in the needle picture, y is 384, the sides are
    // at about 107 and 209.5, and the highlight at 0.36 falls near x = 144.
    const double y = (finger.tipY + finger.rootY) / 2;
    QLinearGradient across(finger.LeftAt(y), 0, finger.RightAt(y), 0);
    across.setColorAt(0.0, WithAlpha(SkinShadow, 150));
    across.setColorAt(0.16, WithAlpha(SkinShadow, 0));
    across.setColorAt(0.36, WithAlpha(SkinLight, 140));
    across.setColorAt(0.56, WithAlpha(SkinLight, 0));
    across.setColorAt(0.82, WithAlpha(SkinShadow, 0));
    across.setColorAt(1.0, WithAlpha(SkinShadow, 170));
    painter.fillPath(finger.Outline(), across);

    // The tip catches a little more light.
    QRadialGradient tip(QPointF((finger.LeftAt(finger.tipY) * 0.6 + finger.RightAt(finger.tipY) * 0.4), finger.tipY + 18),
                        finger.WidthAt(finger.tipY) * 0.45);
    tip.setColorAt(0, WithAlpha(SkinLight, 110));
    tip.setColorAt(1, WithAlpha(SkinLight, 0));
    // The whole outline can be filled again, since beyond the gradient's radius the colour has
    // alpha 0 and changes nothing.
    painter.fillPath(finger.Outline(), tip);
}

// A crease never runs through a point: it moves to the nearest height clear of them.
double ClearOfPoints(const Finger& finger, double y, double clearance = 8) {
    // The comparison is strict, so a height exactly at the clearance counts as clear. A finger
    // without points accepts the wanted height at once.
    auto clear = [&](double candidate) {
        return std::none_of(finger.points.begin(), finger.points.end(),
                            [&](const QPointF& p) { return std::abs(p.y() - candidate) < clearance; });
    };
    // Searches outwards one unit at a time and tries upwards first. With a point at 200, a
    // clearance of 8 and a wanted height of 205, it rejects 204, 206, 203, 207 and 202 and returns
    // 208.
    for (double step = 0; step < 60; step += 1) {
        if (clear(y - step)) return y - step;
        if (clear(y + step)) return y + step;
    }
    // With nothing clear within 59 units, the wanted height is kept, even if it runs through a
    // point.
    return y;
}

// A flexion crease across a finger: two close, slightly bowed lines.
void PaintCrease(QPainter& painter, const Finger& finger, double y, double bow, int alpha) {
    // The lines stop a tenth of the width short of each side, so they do not touch the outline.
    const double inset = finger.WidthAt(y) * 0.1;
    const double left = finger.LeftAt(y) + inset, right = finger.RightAt(y) - inset;
    for (int line = 0; line < 2; ++line) {
        const double dy = line * 3.2;
        QPainterPath crease(QPointF(left, y + dy));
        // A quadratic curve reaches only about half way to its control point, so a bow of 3 lowers
        // the middle by some 1.4 units. Positive values sag downwards.
        crease.quadTo(QPointF((left + right) / 2, y + dy + bow), QPointF(right, y + dy - 0.5));
        // The second line is thinner and has two thirds of the alpha, for example 100 after 150.
        painter.setPen(QPen(WithAlpha(CreaseColour, line == 0 ? alpha : alpha * 2 / 3), line == 0 ? 1.3 : 0.9,
                            Qt::SolidLine, Qt::RoundCap));
        painter.drawPath(crease);
    }
}

// Small wrinkles over a joint on the back of a finger.
void PaintKnuckle(QPainter& painter, const Finger& finger, double y) {
    const double centre = (finger.LeftAt(y) + finger.RightAt(y)) / 2;
    const double half = finger.WidthAt(y) * 0.22;
    painter.setPen(QPen(WithAlpha(CreaseColour, 90), 1.0, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 3; ++i) {
        // The wrinkles lie at -4.5, 0 and +4.5 around y, the outer two at three quarters of the
        // middle one's width. On a finger 60 wide the half-widths are 9.9, 13.2 and 9.9.
        const double dy = (i - 1) * 4.5;
        const double w = half * (1.0 - 0.25 * std::abs(i - 1));
        QPainterPath wrinkle(QPointF(centre - w, y + dy + 1.5));
        wrinkle.quadTo(QPointF(centre, y + dy - 2.5), QPointF(centre + w, y + dy + 1.5));
        painter.drawPath(wrinkle);
    }
}

void PaintNail(QPainter& painter, const Finger& finger) {
    // Measured 20 below the tip, the height CornerRadius also uses. A width of 56 gives a nail
    // from 3.92 to 24.64 below the tip and 34.72 across. FingerAround reserves room above the
    // chart points with the same NailBottom, so changing that fraction can also move the
    // fingertips on the back view.
    const double width = finger.WidthAt(finger.tipY + 20);
    const double top = finger.tipY + Finger::NailTop * width;
    const double bottom = finger.tipY + Finger::NailBottom * width;
    const double centre = (finger.LeftAt(top) + finger.RightAt(top)) / 2;
    const QRectF nail(centre - width * 0.31, top, width * 0.62, bottom - top);

    QLinearGradient shade(nail.topLeft(), nail.bottomLeft());
    shade.setColorAt(0, NailColour.lighter(104));
    shade.setColorAt(1, NailColour.darker(104));
    painter.setPen(QPen(NailRim, 1.2));
    painter.setBrush(shade);
    painter.drawRoundedRect(nail, nail.width() * 0.42, nail.height() * 0.45);
    // The pale half-moon at the nail's root and a sheen along it.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 240, 234, 150));
    // The ellipse reaches 0.12 of the nail's height below the nail, because only the finger's
    // clip, set by the caller, bounds it. The fold is drawn afterwards so that its line lies on
    // top.
    painter.drawEllipse(QRectF(nail.center().x() - nail.width() * 0.22, nail.bottom() - nail.height() * 0.3,
                               nail.width() * 0.44, nail.height() * 0.42));
    painter.setBrush(QColor(255, 255, 255, 90));
    painter.drawRoundedRect(QRectF(nail.left() + nail.width() * 0.2, nail.top() + nail.height() * 0.12,
                                   nail.width() * 0.14, nail.height() * 0.6),
                            3, 3);
    // The fold of skin over the nail's root.
    painter.setPen(QPen(WithAlpha(CreaseColour, 120), 1.1));
    // This also matters after returning: PaintKnuckle sets only a pen for the next finger, and
    // drawPath would fill its wrinkles with any brush left here.
    painter.setBrush(Qt::NoBrush);
    QPainterPath fold(QPointF(nail.left() - 2, nail.bottom() - nail.height() * 0.2));
    fold.quadTo(QPointF(nail.center().x(), nail.bottom() + 6), QPointF(nail.right() + 2, nail.bottom() - nail.height() * 0.2));
    painter.drawPath(fold);
}

void PaintPoint(QPainter& painter, QPointF at) {
    // The pen straddles the circle's edge, so a point covers a radius of 3.4. The red brush stays
    // set afterwards.
    painter.setPen(QPen(PointRim, 0.8));
    painter.setBrush(PointRed);
    painter.drawEllipse(at, PointRadius, PointRadius);
}

void PaintPalmLines(QPainter& painter, const HandLayout& layout) {
    // The long crease of the palm under the fingers, rising towards the index finger's side.
    const double left = layout.fingers.front().LeftAt(layout.webY) + 18;
    const double right = layout.fingers.back().RightAt(layout.webY) - 18;
    const double y = layout.webY + 26;
    // The sign tilts the line up towards the thumb's side. With webY at 300, y is 326: a thumb on
    // the right gives ends at 334 and 312, a thumb on the left 318 and 328.
    const double rise = layout.thumbOnRight ? -1 : 1;
    QPainterPath line(QPointF(left, y - 8 * rise));
    line.cubicTo(QPointF(left + (right - left) * 0.35, y + 8), QPointF(left + (right - left) * 0.7, y + 4),
                 QPointF(right, y + 8 * rise - 6));
    painter.setPen(QPen(WithAlpha(CreaseColour, 120), 1.5, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(line);
}

}  // namespace

// PaintChart stretches the 490 x 418 chart onto these sizes separately in each direction: about
// 1.26 across and 1.18 down for the back, 1.26 and 1.27 for the palm. Round shapes are thus
// slightly flattened on the back view.
QSize ChartPictureSize(View view) { return view == View::Back ? QSize(617, 494) : QSize(619, 530); }

QImage PaintChart(Hand hand, View view) {
    // LayOutHand throws if a finger cannot be shaped around its points; the exception passes
    // through to the caller before any image exists.
    const HandLayout layout = LayOutHand(hand, view);
    const QSize size = ChartPictureSize(view);
    // A new QImage has undefined pixels, so the ground has to cover the full area before anything
    // else is drawn.
    QImage image(size, QImage::Format_RGB888);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // From here on everything is drawn in chart units, the same ones the point tables use. The
    // cast to double prevents an integer division, which would turn 617 / 490 into 1.
    painter.scale(size.width() / double(Cycles::ChartWidth), size.height() / double(Cycles::ChartHeight));
    const QRectF area(0, 0, Cycles::ChartWidth, Cycles::ChartHeight);

    PaintGround(painter, area);
    PaintShadow(painter, layout.silhouette);
    painter.fillPath(layout.silhouette, SkinBase);

    painter.save();
    // Keeps all shading and creases inside the hand, so the rectangles below may be larger than
    // the area they colour.
    painter.setClipPath(layout.silhouette);
    // Roundness of each finger, fading out where the finger becomes palm.
    painter.save();
    // The finger outlines run down to their hidden roots, through the palm, so their shading is
    // cut off just above the webs. IntersectClip is needed because the default would replace the
    // silhouette clip.
    painter.setClipRect(QRectF(0, 0, Cycles::ChartWidth, layout.webY - 6), Qt::IntersectClip);
    for (const auto& finger : layout.fingers) PaintFingerShading(painter, finger);
    painter.restore();
    // Plain skin fades in over 30 units and is about 93% opaque at webY - 6, where the finger
    // shading stops, which hides that cut. It has to follow the shading for this reason.
    QLinearGradient blend(0, layout.webY - 34, 0, layout.webY - 4);
    blend.setColorAt(0, WithAlpha(SkinBase, 0));
    blend.setColorAt(1, SkinBase);
    painter.fillRect(QRectF(0, layout.webY - 34, Cycles::ChartWidth, 30), blend);
    // The palm darkens a little towards the wrist; the webs lie in shadow; the thumb is rounded.
    QLinearGradient palmShade(0, layout.webY, 0, Cycles::ChartHeight);
    palmShade.setColorAt(0, WithAlpha(SkinShadow, 0));
    palmShade.setColorAt(1, WithAlpha(SkinShadow, 80));
    painter.fillRect(QRectF(0, layout.webY - 4, Cycles::ChartWidth, Cycles::ChartHeight), palmShade);
    // Writing i + 1 < size avoids subtracting from an unsigned size. Four fingers give three webs,
    // each darkened by a spot of radius 20 that its square just encloses.
    for (std::size_t i = 0; i + 1 < layout.fingers.size(); ++i) {
        const double x = (layout.fingers[i].RightAt(layout.webY) + layout.fingers[i + 1].LeftAt(layout.webY)) / 2;
        QRadialGradient web(QPointF(x, layout.webY + 2), 20);
        web.setColorAt(0, WithAlpha(SkinShadow, 130));
        web.setColorAt(1, WithAlpha(SkinShadow, 0));
        painter.fillRect(QRectF(x - 20, layout.webY - 18, 40, 40), web);
    }
    const QRectF thumbBox = layout.thumb.boundingRect();
    // The highlight is moved 14 towards the middle of the hand and 16 up from the thumb's centre.
    // The thumb is 140 wide, so the radius is 77; the light is gone at about 54 and shadow sets in
    // beyond it.
    QRadialGradient thumbShade(thumbBox.center() + QPointF(layout.thumbOnRight ? -14 : 14, -16), thumbBox.width() * 0.55);
    thumbShade.setColorAt(0, WithAlpha(SkinLight, 120));
    thumbShade.setColorAt(0.7, WithAlpha(SkinLight, 0));
    thumbShade.setColorAt(1, WithAlpha(SkinShadow, 90));
    painter.fillPath(layout.thumb, thumbShade);
    // Only the thumb's curve across the palm shows; its outer side is the hand's outline.
    painter.save();
    painter.setClipPath(layout.palm, Qt::IntersectClip);
    painter.setPen(QPen(WithAlpha(SkinOutline, 150), 1.2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(layout.thumb);
    painter.restore();

    if (view == View::Palm) {
        for (const auto& finger : layout.fingers) {
            // Creases are placed by fractions of the visible length. With a tip at 50 and webY at
            // 300, the length is 240 and the wanted heights are 131.6, 208.4 and 290, before
            // ClearOfPoints moves them.
            const double top = finger.tipY, bottom = layout.webY - 10;
            const double length = bottom - top;
            PaintCrease(painter, finger, ClearOfPoints(finger, top + 0.34 * length), 2.5, 150);
            PaintCrease(painter, finger, ClearOfPoints(finger, top + 0.66 * length), 3.0, 160);
            PaintCrease(painter, finger, ClearOfPoints(finger, bottom), 4.0, 130);
        }
        PaintPalmLines(painter, layout);
    } else {
        for (const auto& finger : layout.fingers) {
            const double top = finger.tipY, bottom = layout.webY;
            const double length = bottom - top;
            // The clearance is 12 instead of 8 because the three wrinkles spread to about 6 units
            // below their centre.
            PaintKnuckle(painter, finger, ClearOfPoints(finger, top + 0.40 * length, 12));
            PaintKnuckle(painter, finger, ClearOfPoints(finger, top + 0.70 * length, 12));
            PaintNail(painter, finger);
        }
    }
    // The silhouette clip must be gone before the outline is drawn, or the outer half of the pen's
    // width would be cut away.
    painter.restore();

    painter.setPen(QPen(SkinOutline, 1.4));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(layout.silhouette);

    // Points come last so that no shading or line covers them. Only those of this view are drawn;
    // otherViewPoints stays unused here.
    for (const auto& point : layout.points) PaintPoint(painter, point);
    // Ends painting before the image is handed back, as the painter would otherwise still be
    // active on it at the return.
    painter.end();
    return image;
}

QImage PaintNeedlePicture() {
    QImage image(354, 477, QImage::Format_RGB888);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    PaintGround(painter, QRectF(0, 0, 354, 477));

    // The patient's finger rises from below, palm side towards the viewer.
    Finger patient;
    // Written so that the sides pass through x = 112 and x = 212 at y = 300. The left side leans
    // more than the right, so the finger widens downwards. Its root at 500 lies below the
    // 477-pixel picture, which keeps the closing edge out of sight.
    patient.leftA = 112 + 0.06 * 300;
    patient.leftB = -0.06;
    patient.rightA = 212 + 0.03 * 300;
    patient.rightB = -0.03;
    patient.tipY = 268;
    patient.rootY = 500;
    const QPainterPath patientPath = patient.Outline();
    PaintShadow(painter, patientPath);
    painter.fillPath(patientPath, SkinBase);
    painter.save();
    painter.setClipPath(patientPath);
    PaintFingerShading(painter, patient);
    PaintCrease(painter, patient, 372, 3, 150);
    PaintCrease(painter, patient, 452, 3, 150);
    painter.restore();
    painter.setPen(QPen(SkinOutline, 1.4));
    painter.drawPath(patientPath);

    // The tip lies 24 below the top of the patient's finger, so the needle ends on the skin.
    const double needleX = 168, needleTip = 292;
    // The practitioner's index finger comes in from the upper right, behind the needle.
    auto slantedFinger = [&](QPointF tip, double angleDegrees, double width, double length) {
        Finger f;
        // The finger is built upright with its tip at the origin, then turned about that tip and
        // moved into place. An angle of -122 sends the root up and to the right, -74 right and
        // slightly down; both lengths carry it beyond the picture's right edge.
        f.leftA = -width / 2;
        f.rightA = width / 2;
        f.tipY = 0;
        f.rootY = length;
        QTransform place;
        place.translate(tip.x(), tip.y());
        place.rotate(angleDegrees);
        return std::pair{f, place};
    };
    auto paintSlanted = [&](const std::pair<Finger, QTransform>& finger, bool nail) {
        const QPainterPath path = finger.second.map(finger.first.Outline());
        PaintShadow(painter, path);
        painter.fillPath(path, SkinBase);
        painter.save();
        // The clip uses the already mapped path, so it must be set before the transform is
        // combined. After that, the shading and nail are drawn in the finger's own upright
        // coordinates, and restore drops both clip and transform.
        painter.setClipPath(path);
        painter.setTransform(finger.second, true);
        PaintFingerShading(painter, finger.first);
        if (nail) PaintNail(painter, finger.first);
        else PaintCrease(painter, finger.first, 70, 2.5, 140);
        painter.restore();
        painter.setPen(QPen(SkinOutline, 1.4));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    };
    paintSlanted(slantedFinger(QPointF(needleX - 4, 92), -122, 48, 320), false);

    // The needle: a wound handle with a small tail, and a fine steel shaft down to the skin.
    QLinearGradient steel(needleX - 1.5, 0, needleX + 1.5, 0);
    steel.setColorAt(0, QColor(120, 128, 136));
    steel.setColorAt(0.5, QColor(235, 240, 244));
    steel.setColorAt(1, QColor(110, 118, 126));
    // The shaft starts at 150 while the handle, drawn later, reaches down to 152, so the joint is
    // covered.
    painter.fillRect(QRectF(needleX - 1.2, 150, 2.4, needleTip - 150), steel);
    QLinearGradient copper(needleX - 5, 0, needleX + 5, 0);
    copper.setColorAt(0, QColor(140, 86, 40));
    copper.setColorAt(0.45, QColor(236, 178, 112));
    copper.setColorAt(1, QColor(128, 76, 36));
    painter.setPen(Qt::NoPen);
    painter.setBrush(copper);
    painter.drawRoundedRect(QRectF(needleX - 4.5, 66, 9, 86), 2.5, 2.5);
    painter.setPen(QPen(QColor(110, 64, 28, 170), 0.9));
    // Slanted strokes every 3.2 pixels suggest the winding; the last starts at 149 and ends at
    // 150.6, still on the handle.
    for (double y = 69; y < 150; y += 3.2) painter.drawLine(QPointF(needleX - 4.5, y), QPointF(needleX + 4.5, y + 1.6));
    painter.setPen(Qt::NoPen);
    painter.setBrush(copper);
    painter.drawEllipse(QPointF(needleX, 62), 5.5, 5.5);

    // The thumb presses from the right, in front of the needle.
    paintSlanted(slantedFinger(QPointF(needleX + 3, 122), -74, 56, 300), true);

    // Where the needle meets the skin: the open point.
    PaintPoint(painter, QPointF(needleX, needleTip + 1));
    painter.setPen(QPen(QColor(200, 40, 30, 60), 1.0));
    // PaintPoint leaves its red brush set, which would fill this faint ring.
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(needleX, needleTip + 1), 8, 4);
    painter.end();
    return image;
}

QImage PaintIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // Clears the undefined pixels and leaves the corners outside the disc transparent.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The drawing is laid out on a 32 x 32 grid, and pen widths scale with it: size 32 is drawn
    // one to one, size 512 at sixteen times.
    painter.scale(size / 32.0, size / 32.0);
    // A teal disc, a fingertip rising into it, a red point and a needle above it.
    QRadialGradient disc(QPointF(13, 11), 20);
    disc.setColorAt(0, QColor(64, 170, 170));
    disc.setColorAt(1, QColor(20, 104, 112));
    painter.setPen(QPen(QColor(14, 74, 80), 1));
    painter.setBrush(disc);
    painter.drawEllipse(QRectF(1, 1, 30, 30));
    painter.save();
    // The finger runs down to y = 33, past the grid, and this clip trims it to the disc.
    painter.setClipRegion(QRegion(1, 1, 30, 30, QRegion::Ellipse));
    QPainterPath finger;
    finger.moveTo(9, 33);
    finger.lineTo(9, 19);
    // The control points at 12 are not reached: the curve's top is at 13.75, just above the red
    // point, which spans 14.9 to 20.1.
    finger.cubicTo(9, 12, 23, 12, 23, 19);
    finger.lineTo(23, 33);
    finger.closeSubpath();
    painter.setPen(QPen(QColor(150, 98, 74), 1));
    painter.setBrush(QColor(240, 198, 166));
    painter.drawPath(finger);
    painter.restore();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(220, 30, 24));
    painter.drawEllipse(QPointF(16, 17.5), 2.6, 2.6);
    painter.setPen(QPen(QColor(236, 240, 244), 1.2));
    painter.drawLine(QPointF(16, 4), QPointF(16, 14));
    painter.setPen(QPen(QColor(200, 140, 70), 2.6));
    // The handle is drawn after the shaft and covers its upper part.
    painter.drawLine(QPointF(16, 3), QPointF(16, 8));
    painter.end();
    return image;
}

QImage ToSixteenColours(const QImage& image) {
    // Fifteen colours of the icon's own and one fully transparent entry.
    const QVector<QRgb> palette = {
        qRgba(0, 0, 0, 0),       qRgb(14, 74, 80),    qRgb(20, 104, 112),  qRgb(40, 136, 142),
        qRgb(64, 170, 170),      qRgb(100, 190, 188), qRgb(150, 98, 74),   qRgb(200, 150, 120),
        qRgb(240, 198, 166),     qRgb(250, 224, 204), qRgb(220, 30, 24),   qRgb(150, 30, 24),
        qRgb(236, 240, 244),     qRgb(200, 140, 70),  qRgb(120, 128, 136), qRgb(255, 255, 255),
    };
    QImage straight = image.convertToFormat(QImage::Format_ARGB32);
    // Half-transparent edge pixels become either the background or their colour.
    for (int y = 0; y < straight.height(); ++y)
        for (int x = 0; x < straight.width(); ++x) {
            const QRgb c = straight.pixel(x, y);
            // Alpha 127 becomes fully transparent and 128 fully opaque with the same red, green
            // and blue. This matches the palette, whose entries are either one or the other.
            straight.setPixel(x, y, qAlpha(c) < 128 ? qRgba(0, 0, 0, 0) : qRgb(qRed(c), qGreen(c), qBlue(c)));
        }
    // The flags ask for plain colour matching without dithering, which would scatter dots over so
    // small a picture.
    return straight.convertToFormat(QImage::Format_Indexed8, palette, Qt::ThresholdDither | Qt::AvoidDither);
}

}  // namespace PictureTools
