// On scaled screens (QT_SCALE_FACTOR, set by CTest to 2 and 1.5 for a second and third run) the
// windows grow as a whole: the marks stay on the point and every text still fits its control.

#include "tests/gui/WindowDriver.h"

#include <QLabel>
#include <QSignalSpy>

namespace {

using HighDpi = WindowTest;

bool IsRed(QRgb c) { return qRed(c) > 200 && qGreen(c) < 60 && qBlue(c) < 60; }
bool IsWhite(QRgb c) { return qRed(c) > 220 && qGreen(c) > 220 && qBlue(c) > 220; }
bool IsYellow(QRgb c) { return qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) < 60; }

TEST_F(HighDpi, TheBlinkingDotStaysOnThePoint) {
    EnterMoment("2003", "10", "5", "1430");
    bool checked = false;
    WhenModalOpens([&](QWidget* modal) {
        EXPECT_TRUE(NextBlink());
        const QPixmap grab = Form3->grab();
        const double scale = grab.devicePixelRatio();
        const QImage image = grab.toImage();
        RecordProperty("scale", std::to_string(scale));
        // The point (114, 119) of the picture lies at (146, 199) in the window, times the scale.
        const QPoint dot(static_cast<int>(std::lround(146.5 * scale)), static_cast<int>(std::lround(199.5 * scale)));
        const QRgb atDot = image.pixel(dot);
        EXPECT_TRUE(IsRed(atDot) || IsWhite(atDot)) << "scale " << scale << " colour " << std::hex << atDot;
        EXPECT_TRUE(IsYellow(image.pixel(static_cast<int>(std::lround(175 * scale)), dot.y())))
            << "scale " << scale;
        EXPECT_EQ(image.width(), static_cast<int>(std::lround(Form3->width() * scale)));
        checked = true;
        modal->close();
    });
    Click(Form1->Button5);
    EXPECT_TRUE(checked);
}

TEST_F(HighDpi, EveryTextFitsItsControl) {
    // The longest pillar line the tables can make, in the main window's fixed lines.
    Form1->StaticText1->setText("Bg-year- Large Intestine,Urinary Bladder");
    Form3->StaticText3->setText("zentavo - G70");
    std::vector<QWidget*> windows = {Form1, Form2, Form3, Form4, Form5, Form6};
    for (QWidget* window : windows) {
        for (auto* button : window->findChildren<QPushButton*>())
            EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()) + 8, button->width())
                << window->objectName().toStdString() << " " << button->text().toStdString();
        for (auto* label : window->findChildren<QLabel*>()) {
            if (label->property("autoSize").toBool()) continue;
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
                << window->objectName().toStdString() << " " << label->text().toStdString();
        }
    }
    // The year field shows four digits, the time field five characters.
    EXPECT_LE(Form1->Edit1->fontMetrics().horizontalAdvance("2003") + 8, Form1->Edit1->width());
    EXPECT_LE(Form1->Edit2->fontMetrics().horizontalAdvance("14:30") + 8, Form1->Edit2->width());
}

}  // namespace
