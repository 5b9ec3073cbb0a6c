/*
 * Paints a computed wheel picture with QPainter and offers the same picture to screen readers.
 * SetPicture stores the picture, and paintEvent draws it through Paint, which moves the origin to
 * the centre and scales, so shapes keep the picture's own units. GroupBounds repeats that mapping
 * by hand, so the rectangles a reader is given lie over the painted shapes. WheelAccessible hands
 * out one WheelPart for each group, made when first asked for. A part holds just the view and an
 * index and reads the current picture at each call, so it stays usable when the picture is
 * replaced.
 */
#include "Forms/WheelView.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <vector>

#include "Platform/Desktop.h"

namespace Forms {
namespace {

QColor ColourOf(const Wheel::Palette& palette, Wheel::Ink ink) {
    // The ink's numeric value is the index into the palette, so the order of the two must agree.
    const auto hex = palette[static_cast<std::size_t>(ink)];
    return QColor(QString::fromLatin1(hex.data(), static_cast<int>(hex.size())));
}

QPointF At(double radius, double angle) {
    const Wheel::DialPoint at = Wheel::PointAt(radius, angle);
    return {at.x, at.y};
}

// A ring's part, clockwise along the outer edge and back along the inner one. Qt counts angles
// anticlockwise from three o'clock; the picture, clockwise from the top.
QPainterPath SectorPath(const Wheel::Shape& shape) {
    const QRectF outer(-shape.outer, -shape.outer, 2 * shape.outer, 2 * shape.outer);
    const QRectF inner(-shape.inner, -shape.inner, 2 * shape.inner, 2 * shape.inner);
    const double sweep = shape.to - shape.from;
    QPainterPath path;
    path.moveTo(At(shape.outer, shape.from));
    // 90 - from turns the picture's angle into Qt's, and the negative sweep runs clockwise. A part
    // from 0 to 90 starts at Qt's 90, twelve o'clock, and ends at Qt's 0, three o'clock.
    path.arcTo(outer, 90 - shape.from, -sweep);
    if (shape.inner > 0) {
        path.lineTo(At(shape.inner, shape.to));
        // The inner arc starts where the outer one ended and sweeps the opposite way; with the
        // same sign the outline would not come back to its start.
        path.arcTo(inner, 90 - shape.to, sweep);
    } else {
        // Without an inner radius the part is a slice that runs to the centre.
        path.lineTo(0, 0);
    }
    path.closeSubpath();
    return path;
}

QFont FontOf(const Wheel::Shape& shape) {
    // Liberation Sans, then the faces of the script spoken: a wheel in Chinese writes Chinese.
    QFont font = Platform::WithScriptFaces(QFont(QStringLiteral("Liberation Sans")));
    font.setStyleHint(QFont::SansSerif);
    // Qt does not accept a pixel size below 1, so a size of 0.3, which rounds to 0, becomes 1.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(shape.size))));
    font.setBold(shape.bold);
    // The painter is scaled: sizes stay those of the picture, not of the screen's pixel grid.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

void PaintShape(QPainter& painter, const Wheel::Shape& shape, const Wheel::Palette& palette) {
    // A width of 0 has to become NoPen, because Qt draws a solid pen of width 0 as a line one
    // pixel wide.
    const QPen pen = shape.strokeWidth > 0 ? QPen(ColourOf(palette, shape.stroke), shape.strokeWidth, Qt::SolidLine, Qt::RoundCap)
                                           : QPen(Qt::NoPen);
    switch (shape.kind) {
        case Wheel::Shape::Kind::Sector:
            painter.setPen(pen);
            painter.setBrush(ColourOf(palette, shape.fill));
            painter.drawPath(SectorPath(shape));
            break;
        case Wheel::Shape::Kind::Circle:
            painter.setPen(pen);
            painter.setBrush(ColourOf(palette, shape.fill));
            painter.drawEllipse(QPointF(shape.x1, shape.y1), shape.outer, shape.outer);
            break;
        case Wheel::Shape::Kind::Line:
            painter.setPen(pen);
            painter.drawLine(QPointF(shape.x1, shape.y1), QPointF(shape.x2, shape.y2));
            break;
        case Wheel::Shape::Kind::Text: {
            const QFont font = FontOf(shape);
            const QString text = QString::fromStdString(shape.text);
            // The shift and the turn hold for this text alone; without the restore below, the
            // shapes after it would be drawn moved and turned too.
            painter.save();
            painter.translate(shape.x1, shape.y1);
            painter.rotate(shape.turn);
            painter.setFont(font);
            painter.setPen(ColourOf(palette, shape.fill));
            // Centred on the baseline's middle, as the picture places it.
            painter.drawText(QPointF(-QFontMetricsF(font).horizontalAdvance(text) / 2, 0), text);
            painter.restore();
            break;
        }
    }
}

// Bounds in the picture's units, before any scaling; the width of the stroke is not counted.
QRectF ShapeBounds(const Wheel::Shape& shape) {
    switch (shape.kind) {
        case Wheel::Shape::Kind::Sector: return SectorPath(shape).boundingRect();
        case Wheel::Shape::Kind::Circle: return {shape.x1 - shape.outer, shape.y1 - shape.outer, 2 * shape.outer, 2 * shape.outer};
        case Wheel::Shape::Kind::Line: return QRectF(QPointF(shape.x1, shape.y1), QPointF(shape.x2, shape.y2)).normalized();
        // An estimate that depends on neither the string nor its turn: size 10 at (0, 50) gives x
        // from -10 to 10 and y from 40 to 50, just above the baseline.
        case Wheel::Shape::Kind::Text: return {shape.x1 - shape.size, shape.y1 - shape.size, 2 * shape.size, shape.size};
    }
    return {};
}

// One part of the picture as a screen reader finds it: a graphic with the group's name and
// description, where its shapes lie.
class WheelPart : public QAccessibleInterface {
public:
    WheelPart(WheelView* view, std::size_t group) : view_(view), group_(group) {}

    // A part turns invalid when the view is destroyed, as the QPointer then reads null, or when a
    // new picture has too few groups for its index. The methods that read the group check this
    // first.
    bool isValid() const override { return view_ && group_ < view_->Picture().groups.size(); }
    // A part has no QObject behind it, so Qt cannot find it by object; WheelAccessible registers
    // it and keeps its id instead.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return view_ ? QAccessible::queryAccessibleInterface(view_.data()) : nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text kind) const override {
        if (!isValid()) return {};
        const auto& group = view_->Picture().groups[group_];
        if (kind == QAccessible::Name) return QString::fromStdString(group.name);
        if (kind == QAccessible::Description) return QString::fromStdString(group.description);
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) return {};
        // The bounds are relative to the widget, while screen readers expect screen coordinates,
        // hence mapToGlobal.
        const QRectF local = view_->GroupBounds(group_);
        return QRect(view_->mapToGlobal(local.topLeft().toPoint()), local.size().toSize());
    }
    QAccessible::Role role() const override { return QAccessible::Graphic; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        if (!isValid() || !view_->isVisible()) state.invisible = true;
        return state;
    }

private:
    QPointer<WheelView> view_;
    std::size_t group_;
};

// The picture itself: named by the plan's heading, its parts as its children.
class WheelAccessible : public QAccessibleWidget {
public:
    explicit WheelAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Graphic) {}

    // Counted from the current picture, not from the registered parts, which may be more after a
    // larger picture.
    int childCount() const override { return static_cast<int>(View()->Picture().groups.size()); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) return nullptr;
        auto& ids = Ids();
        // Fills the list up to the index asked for, so that entry i stands for group i: a first
        // call for child 2 registers parts 0, 1 and 2. Entries are kept when the picture shrinks
        // and serve again when it grows.
        while (ids.size() <= static_cast<std::size_t>(index))
            ids.push_back(QAccessible::registerAccessibleInterface(new WheelPart(View(), ids.size())));
        return QAccessible::accessibleInterface(ids[static_cast<std::size_t>(index)]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto& ids = Ids();
        // Stops at childCount() so that parts left from a larger picture are not reported as
        // children.
        for (std::size_t i = 0; i < ids.size() && static_cast<int>(i) < childCount(); ++i)
            if (QAccessible::accessibleInterface(ids[i]) == child) return static_cast<int>(i);
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // Goes backwards because later groups are painted over earlier ones: where rectangles
        // overlap, the part drawn last answers.
        for (int i = childCount() - 1; i >= 0; --i)
            if (QAccessibleInterface* part = child(i); part && part->rect().contains(x, y)) return part;
        return nullptr;
    }
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) return QString::fromStdString(View()->Picture().name);
        return QAccessibleWidget::text(kind);
    }

    ~WheelAccessible() override {
        // The parts were registered by hand, so they are removed by hand;
        // deleteAccessibleInterface also deletes the object behind the id.
        for (const auto id : ids_) QAccessible::deleteAccessibleInterface(id);
    }

private:
    WheelView* View() const { return static_cast<WheelView*>(widget()); }
    std::vector<QAccessible::Id>& Ids() const { return ids_; }
    // Mutable because the const child() registers parts as they are asked for.
    mutable std::vector<QAccessible::Id> ids_;
};

QAccessibleInterface* WheelFactory(const QString& className, QObject* object) {
    // The name must match the meta-object's class name, namespace included; after a rename the
    // wheel would lose its parts. Returning null leaves other classes to other factories.
    if (className == QLatin1String("Forms::WheelView") && object && object->isWidgetType())
        return new WheelAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

}  // namespace

void InstallWheelAccessibility() {
    // The initialiser of a local static runs at the first call, so later views do not add the
    // factory again.
    static const bool installed = [] {
        QAccessible::installFactory(WheelFactory);
        return true;
    }();
    (void)installed;
}

WheelView::WheelView(QWidget* parent) : QWidget(parent) {
    InstallWheelAccessibility();
    setObjectName("wheelView");
    setMinimumSize(320, 320);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

WheelView::~WheelView() = default;

void WheelView::SetPicture(Wheel::Picture picture) {
    picture_ = std::move(picture);
    setAccessibleName(QString::fromStdString(picture_.name));
    update();
    // Tells a running screen reader to read the children and the name afresh; the events are not
    // built when none is listening.
    if (QAccessible::isActive()) {
        QAccessibleEvent reordered(this, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&reordered);
        QAccessibleEvent named(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&named);
    }
}

const Wheel::Palette& WheelView::Palette() const {
    // Lightness runs from 0 to 255, so 127 still takes the dark palette and 128 the light one.
    return palette().color(QPalette::Window).lightness() < 128 ? Wheel::DarkPalette() : Wheel::LightPalette();
}

QRectF WheelView::Square() const {
    // The shorter side decides: a widget of 600 by 400 gets a square of 400 starting at x 100, y
    // 0.
    const double side = std::min(width(), height());
    return {(width() - side) / 2, (height() - side) / 2, side, side};
}

void WheelView::Paint(QPainter& painter, const Wheel::Picture& picture, const Wheel::Palette& palette, const QRectF& area) {
    // A radius of 0 would divide by zero in the scale below, so nothing is drawn.
    if (picture.radius <= 0) return;
    const double side = std::min(area.width(), area.height());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.translate(area.center());
    // Maps the picture's diameter onto the square's side: radius 100 on a side of 400 scales by 2,
    // so x = -100 falls on the left edge.
    painter.scale(side / (2 * picture.radius), side / (2 * picture.radius));
    painter.fillRect(QRectF(-picture.radius, -picture.radius, 2 * picture.radius, 2 * picture.radius), ColourOf(palette, Wheel::Ink::Paper));
    for (const auto& group : picture.groups)
        for (const auto& shape : group.shapes) PaintShape(painter, shape, palette);
    painter.restore();
}

QRectF WheelView::GroupBounds(std::size_t group) const {
    // Guards both the index and the division by the radius; the caller gets an empty rectangle.
    if (group >= picture_.groups.size() || picture_.radius <= 0) return {};
    QRectF bounds;
    // Uniting with the null rectangle returns the other one, so the origin is not drawn into the
    // bounds by the first shape.
    for (const auto& shape : picture_.groups[group].shapes) bounds = bounds.united(ShapeBounds(shape));
    const QRectF square = Square();
    const double scale = square.width() / (2 * picture_.radius);
    // Scaled about the square's centre as in Paint: with centre 200 and scale 2, x = -50 becomes
    // 100.
    return {square.center().x() + bounds.x() * scale, square.center().y() + bounds.y() * scale, bounds.width() * scale,
            bounds.height() * scale};
}

void WheelView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The wheel covers just the centred square, so the strips beside it need the window colour.
    painter.fillRect(rect(), palette().color(QPalette::Window));
    Paint(painter, picture_, Palette(), Square());
}

void WheelView::changeEvent(QEvent* event) {
    // A desktop turning dark or light paints the wheel in its other palette.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) update();
    QWidget::changeEvent(event);
}

}  // namespace Forms
