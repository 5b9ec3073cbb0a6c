// Every text a user reads stands out from what it is drawn on, on a light, a dark and a
// high-contrast desktop: the contrast ratio of WCAG 2 between a text's strokes and its
// background, both read back from the window's own pixels, is at least 4.5 to 1.

#include "tests/gui/WindowDriver.h"

#include <QLabel>

#include "Forms/PlanWindow.h"
#include "Forms/TimePlaceWindow.h"
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleFactory>

#include <cmath>
#include <map>

#include "tools/ThemePalettes.h"

namespace {

struct Theme {
    const char* name;
    QPalette (*palette)();
};
void PrintTo(const Theme& theme, std::ostream* out) { *out << theme.name; }

double RelativeLuminance(QRgb colour) {
    auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) + 0.0722 * linear(qBlue(colour));
}

double ContrastRatio(QRgb a, QRgb b) {
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of the text in `area` of a grabbed window: the background is the colour most of
// the area shows; the text, the colour of the strokes' cores, which stand out the most from it
// (a colour that covers a few pixels at least, so a stray smoothed pixel does not count).
double TextContrast(const QImage& image, QRect area) {
    std::map<QRgb, int> counts;
    area = area.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) ++counts[image.pixel(x, y) | 0xFF000000u];
    if (counts.empty()) return 0;
    QRgb background = counts.begin()->first;
    for (const auto& [colour, count] : counts)
        if (count > counts[background]) background = colour;
    double best = 1;
    for (const auto& [colour, count] : counts)
        if (count >= 4) best = std::max(best, ContrastRatio(colour, background));
    return best;
}

class Contrast : public WindowTest, public ::testing::WithParamInterface<Theme> {
protected:
    void SetUp() override {
        savedStyle_ = QApplication::style()->name();
        savedPalette_ = QApplication::palette();
        QApplication::setStyle(QStyleFactory::create("Fusion"));
        QApplication::setPalette(GetParam().palette());
        WindowTest::SetUp();
    }
    void TearDown() override {
        WindowTest::TearDown();
        QApplication::setStyle(QStyleFactory::create(savedStyle_));
        QApplication::setPalette(savedPalette_);
    }

    // Every text the user reads in `window`: labels, filled fields, enabled buttons (a disabled
    // control is exempt, as WCAG exempts inactive parts), and the text box.
    static void ExpectReadable(QWidget& window, const std::string& where) {
        const QImage image = window.grab().toImage();
        const double scale = image.devicePixelRatio();
        auto check = [&](QWidget& control, QRect area, const QString& text) {
            const QRect inWindow(control.mapTo(&window, area.topLeft()) * scale, area.size() * scale);
            EXPECT_GE(TextContrast(image, inWindow), 4.5)
                << where << ": " << control.objectName().toStdString() << " '" << text.toStdString() << "'";
        };
        // Inside a field's or a button's frame: the frame is not text.
        constexpr int frame = 4;
        for (auto* label : window.findChildren<QLabel*>())
            if (label->isVisible() && !label->text().isEmpty()) check(*label, label->rect(), label->text());
        for (auto* field : window.findChildren<QLineEdit*>())
            if (field->isVisible() && !field->text().isEmpty())
                check(*field, field->rect().adjusted(frame, frame, -frame, -frame), field->text());
        for (auto* button : window.findChildren<QPushButton*>())
            if (button->isVisible() && button->isEnabled())
                check(*button, button->rect().adjusted(frame, frame, -frame, -frame), button->text());
        for (auto* box : window.findChildren<QPlainTextEdit*>())
            if (box->isVisible()) check(*box->viewport(), box->viewport()->rect(), "text box");
    }

private:
    QString savedStyle_;
    QPalette savedPalette_;
};

TEST_P(Contrast, EveryTextStandsOutFromItsBackground) {
    // The boxes: a refused year, refused minutes, and an entry that is not a number.
    inspectBox = [](QMessageBox& box) { ExpectReadable(box, "box " + box.text().toStdString()); };
    Click(Form1->Button4);
    TypeAndEnter("1999");
    EnterMoment("2003", "10", "5", "14:60");
    Click(Form1->Button4);
    TypeAndEnter("x");
    EXPECT_EQ(boxes.size(), 3u);
    inspectBox = nullptr;

    EnterMoment("2003", "10", "5", "1430");
    ExpectReadable(*Form1, "main window");

    bool chartSeen = false, aboutSeen = false;
    WhenModalOpens([&](QWidget* chart) {
        // With its marks: they are drawn at the first blink.
        EXPECT_TRUE(NextBlink());
        ExpectReadable(*chart, "chart");
        chartSeen = true;
        chart->close();
    });
    Click(Form1->Button5);
    WhenModalOpens([&](QWidget* about) {
        ExpectReadable(*about, "about window");
        aboutSeen = true;
        about->close();
    });
    Click(Form1->Button8);
    EXPECT_TRUE(chartSeen);
    EXPECT_TRUE(aboutSeen);
}

// The windows the desktop adds: "Time and place" with a refused longitude, and the plan with its
// heading and buttons.
TEST_P(Contrast, TheTimeAndPlanWindowsStandOutToo) {
    bool seen = false;
    WhenModalOpens([&](QWidget* modal) {
        auto* window = qobject_cast<Forms::TimePlaceWindow*>(modal);
        ASSERT_NE(window, nullptr);
        window->modeBox->setCurrentIndex(2);
        QTest::keyClicks(window->longitudeField, "200W");
        ExpectReadable(*window, "time and place");
        seen = true;
        window->reject();
    });
    Click(Form1->TimePlaceButton);
    EXPECT_TRUE(seen);
    Click(Form1->PlanButton);
    ASSERT_NE(Form1->Plan(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1->Plan()));
    ExpectReadable(*Form1->Plan(), "plan");
    Form1->Plan()->close();
}

INSTANTIATE_TEST_SUITE_P(Themes, Contrast,
                         ::testing::Values(Theme{"Light", &Themes::Light}, Theme{"Dark", &Themes::Dark},
                                           Theme{"HighContrast", &Themes::HighContrast}),
                         [](const ::testing::TestParamInfo<Theme>& theme) { return std::string(theme.param.name); });

}  // namespace
