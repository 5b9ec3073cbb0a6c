#pragma once
// The day as a wheel in a window: the picture Wheel::DrawDay computes, painted shape by shape with
// QPainter in its palette (the dark one on a dark desktop), kept square and centred at any size.
// A screen reader finds the picture by its name and each of its parts (the rim, every stretch,
// the centre, the hand) as a graphic of its own, with the stretch's spoken row as its name and
// the method's line as its description.

#include <QWidget>

#include "Wheel/DayWheel.h"

class QPainter;

namespace Forms {

class WheelView : public QWidget {
    Q_OBJECT

public:
    explicit WheelView(QWidget* parent = nullptr);
    ~WheelView() override;

    void SetPicture(Wheel::Picture picture);
    const Wheel::Picture& Picture() const { return picture_; }
    // The palette the desktop's colours call for: the dark one where the window is dark.
    const Wheel::Palette& Palette() const;

    // Paints the picture into `area` (a square is centred in it) in `palette`: the window's
    // painting, and the printout's.
    static void Paint(QPainter& painter, const Wheel::Picture& picture, const Wheel::Palette& palette, const QRectF& area);
    // Where a group's shapes lie in the widget, for the screen reader's rectangles.
    QRectF GroupBounds(std::size_t group) const;

    QSize sizeHint() const override { return {560, 560}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return width; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QRectF Square() const;
    Wheel::Picture picture_;
};

// Installs the screen reader's view of every WheelView (once per program).
void InstallWheelAccessibility();

}  // namespace Forms
