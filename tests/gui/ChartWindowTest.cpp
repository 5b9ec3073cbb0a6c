/*
 * Drives the main window to its chart and about windows as a user would, and checks what they
 * show, how they close and what they leave behind. A test enters a moment, hands WhenModalOpens a
 * handler and then clicks; the handler runs while the window is open and has to close it, so that
 * the checks after the click see the final state. Values needed after closing leave the handler
 * through captured locals. The chart forms are globals that outlive each opening, so one test
 * opens the same chart twice to catch state carried over.
 */
#include "tests/gui/WindowDriver.h"

#include <QSignalSpy>

#include "Platform/Colours.h"
#include "Platform/Controls.h"
#include "Platform/Dialogs.h"

namespace {

using ChartWindows = WindowTest;

// Renders the whole window afresh on each call, so it sees the marks as they are at that moment.
// The position counts image pixels, which equal window coordinates only at a device pixel ratio of
// 1.
QRgb PixelAt(QWidget* window, QPoint at) { return window->grab().toImage().pixel(at); }

TEST_F(ChartWindows, TheRoadOfAConsultation) {
    EnterMoment("2003", "10", "5", "1430");
    // The beep count runs on across windows, so the tests compare differences from a starting
    // value, not totals.
    const int beepsBefore = Platform::BeepCount();
    bool inspected = false;
    WhenModalOpens([&](QWidget* modal) {
        inspected = true;
        // Without the close and the early return, the checks below would read a Form3 that is not
        // open, and the wrong window would stay up.
        if (modal != Form3) {
            ADD_FAILURE() << "the wrong window opened: " << modal->objectName().toStdString();
            modal->close();
            return;
        }
        EXPECT_EQ(Form3->StaticText1->text(), "right hand");
        EXPECT_EQ(Form3->StaticText3->text(), "zentavo - F1 ");
        EXPECT_EQ(Form3->StaticText2->text(), "meridian - Small Intestine");
        EXPECT_EQ(Form3->Edit1->text(), "114");
        EXPECT_EQ(Form3->Edit2->text(), "119");
        EXPECT_EQ(Form3->Edit3->text(), "1");
        EXPECT_TRUE(Form3->Timer1->isActive());
        EXPECT_EQ(Form3->Timer1->interval(), 250);
        // The fields hold the point within the picture, (114, 119); in the window it lies 32
        // further right and 80 further down, which gives (146, 199).
        EXPECT_EQ(Form3->PointInWindow(), QPoint(146, 199));

        // Successive ticks: the dot red, then white; the pointer yellow from the right.
        std::vector<QRgb> dots;
        for (int tick = 0; tick < 2; ++tick) {
            EXPECT_TRUE(NextBlink());
            dots.push_back(PixelAt(Form3, QPoint(146, 199)));
            EXPECT_EQ(PixelAt(Form3, QPoint(175, 199)), qRgb(255, 255, 0));
            EXPECT_EQ(PixelAt(Form3, QPoint(195, 199)), qRgb(255, 255, 0));
        }
        EXPECT_NE(PixelAt(Form3, QPoint(100, 199)), qRgb(255, 255, 0));  // nothing on the left
        ASSERT_EQ(dots.size(), 2u);
        // Which colour comes first is left open. Compared as numbers, opaque red 0xFFFF0000 is
        // less than opaque white 0xFFFFFFFF, so the minimum must be the red dot and the maximum
        // the white one.
        EXPECT_EQ(std::min(dots[0], dots[1]), qRgb(255, 0, 0));
        EXPECT_EQ(std::max(dots[0], dots[1]), qRgb(255, 255, 255));
        EXPECT_NE(dots[0], dots[1]);

        // A repaint keeps the marks where they are.
        Form3->repaint();
        EXPECT_EQ(PixelAt(Form3, QPoint(175, 199)), qRgb(255, 255, 0));

        // A left click on the picture writes the position and moves nothing; a right click
        // writes nothing.
        QTest::mouseClick(Form3->Image1, Qt::RightButton, {}, QPoint(10, 20));
        EXPECT_EQ(Form3->Edit1->text(), "114");
        QTest::mouseClick(Form3->Image1, Qt::LeftButton, {}, QPoint(10, 20));
        EXPECT_EQ(Form3->Edit1->text(), "10");
        EXPECT_EQ(Form3->Edit2->text(), "20");
        // The fields now read 10 and 20, yet the point stays at (146, 199): the marks do not
        // follow what a click writes.
        EXPECT_EQ(Form3->PointInWindow(), QPoint(146, 199));

        Click(Form3->Button1);  // BACK
    });
    Click(Form1->Button5);  // Man
    EXPECT_TRUE(inspected);
    EXPECT_FALSE(Form3->isVisible());
    EXPECT_FALSE(Form3->Timer1->isActive());
    EXPECT_EQ(Platform::BeepCount(), beepsBefore + 1);
    // Closing the chart leaves Man and Woman disabled and the entry back at its first step, with
    // the focus in the year field.
    EXPECT_EQ(EnabledButtons(), "YEAR NEW ABOUT");
    EXPECT_EQ(FocusName(), "Edit1");
    EXPECT_TRUE(boxes.empty());
}

struct ChartCase {
    const char* time;
    bool man;
    int chart;  // 2 .. 5
    const char* pointLabel;
    const char* pointerField;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ChartCase; failures then name a case "1430 man" instead of dumping its bytes.
void PrintTo(const ChartCase& c, std::ostream* os) { *os << c.time << (c.man ? " man" : " woman"); }

class ChartChoice : public WindowTest, public ::testing::WithParamInterface<ChartCase> {};

TEST_P(ChartChoice, ManAndWomanOpenTheChartOfTheirPoint) {
    const auto& c = GetParam();
    TChartForm* const charts[] = {Form2, Form3, Form4, Form5};
    // The chart number is the form's number, so 2 gives index 0 and 5 gives index 3; a case
    // outside 2 to 5 would read past the array.
    TChartForm* const expected = charts[c.chart - 2];
    EnterMoment("2003", "10", "5", c.time);
    QWidget* opened = nullptr;
    WhenModalOpens([&](QWidget* modal) {
        opened = modal;
        auto* chart = static_cast<TChartForm*>(modal);
        // Fields are looked up by object name, so the same checks serve whichever of the four
        // charts opened.
        EXPECT_EQ(chart->findChild<QLabel*>("StaticText3")->text(), c.pointLabel);
        EXPECT_EQ(chart->findChild<QLineEdit*>("Edit3")->text(), c.pointerField);
        // Enter presses BACK.
        QTest::keyClick(chart->focusWidget() ? chart->focusWidget() : chart, Qt::Key_Return);
    });
    // The handler only records the window; whether it was the right one is checked after the
    // click.
    Click(c.man ? Form1->Button5 : Form1->Button3);
    EXPECT_EQ(opened, expected);
    EXPECT_FALSE(expected->isVisible());
}

// The cases are named by position, Case0 to Case3, so inserting one in the middle renames those
// after it.
INSTANTIATE_TEST_SUITE_P(ChartWindows, ChartChoice, ::testing::Values(
    ChartCase{"1430", true, 3, "zentavo - F1 ", "1"},    // yang hour, yin day stem: right back
    ChartCase{"1430", false, 2, "zentavo - F1 ", "0"},   // the same moment for a woman: left back
    ChartCase{"0300", true, 4, "zentavo - A9 ", "0"},    // yin hour: left palm
    ChartCase{"0300", false, 5, "zentavo - A9 ", "1"}),  // right palm, Lung's pointer from the right
    [](const auto& test) { return "Case" + std::to_string(test.index); });

TEST_F(ChartWindows, AnUnflaggedPointNeverInheritsThePointerFromTheRight) {
    EnterMoment("2003", "10", "5", "1430");
    WhenModalOpens([](QWidget* modal) { modal->close(); });
    Click(Form1->Button5);
    // Confirms the starting condition: the closed chart still holds "1", which the next opening of
    // the same form has to overwrite with "0".
    EXPECT_EQ(Form3->Edit3->text(), "1");

    EnterMoment("2003", "10", "5", "0800");  // Stomach: also the right back chart for a man
    std::string pointer;
    WhenModalOpens([&](QWidget* modal) {
        EXPECT_EQ(modal, Form3);
        EXPECT_TRUE(NextBlink());
        pointer = Form3->Edit3->text().toStdString();
        EXPECT_FALSE(Form3->PointerFromRight());
        modal->close();
    });
    Click(Form1->Button5);
    EXPECT_EQ(pointer, "0");
}

// Closes the window directly instead of pressing BACK, and expects the same end state: timer
// stopped, Man and Woman disabled.
TEST_F(ChartWindows, TheCloseBoxStopsTheTimerToo) {
    EnterMoment("2003", "10", "5", "1430");
    WhenModalOpens([](QWidget* modal) { modal->close(); });
    Click(Form1->Button5);
    EXPECT_FALSE(Form3->isVisible());
    EXPECT_FALSE(Form3->Timer1->isActive());
    EXPECT_EQ(EnabledButtons(), "YEAR NEW ABOUT");
}

TEST_F(ChartWindows, ManAndWomanActOnTheMomentTheLinesShow) {
    EnterMoment("2003", "10", "5", "1430");
    // A new date is confirmed, but no new time: the lines still show 2003-10-05 14:30.
    for (QLineEdit* field : {Form1->Edit1, Form1->Edit3, Form1->Edit4}) field->clear();
    // 29 February is accepted because 2004 is a leap year, which leaves only the time unconfirmed.
    for (const char* entry : {"2004", "2", "29"}) TypeAndEnter(entry);
    ASSERT_EQ(EnabledButtons(), "TIME Man Woman NEW ABOUT");
    QWidget* opened = nullptr;
    QString label;
    WhenModalOpens([&](QWidget* modal) {
        opened = modal;
        label = modal->findChild<QLabel*>("StaticText3")->text();
        modal->close();
    });
    Click(Form1->Button5);
    EXPECT_EQ(opened, Form3);
    EXPECT_EQ(label, "zentavo - F1 ");
    // The third line is the day's, and it still belongs to 5 October 2003, not to the date just
    // typed.
    EXPECT_EQ(Lines()[2], "Aj-day- Lung,Triple Heater");
}

TEST_F(ChartWindows, AboutOpensAFreshWindowThatOkCloses) {
    // Form6 is replaced while the about window is open and put back afterwards: inside the handler
    // it equals the modal window, and after the click it equals this saved pointer again. `shown`
    // is by then only compared, not dereferenced.
    TForm6* const startUp = Form6;
    const int beepsBefore = Platform::BeepCount();
    QWidget* shown = nullptr;
    WhenModalOpens([&](QWidget* modal) {
        shown = modal;
        if (modal != Form6) {
            ADD_FAILURE() << "the about window is not Form6";
            modal->close();
            return;
        }
        EXPECT_EQ(modal->windowTitle(), "Zentavo About");
        EXPECT_EQ(Form6->Memo1->toPlainText().split('\n').size(), 12);
        EXPECT_EQ(Platform::ControlColour(*Form6), 11190745);
        EXPECT_EQ(Platform::ControlColour(*Form6->Panel1), 12636642);
        Click(Form6->Button1);
    });
    Click(Form1->Button8);
    EXPECT_NE(shown, nullptr);
    EXPECT_NE(shown, startUp);
    EXPECT_EQ(Form6, startUp);
    EXPECT_EQ(Platform::BeepCount(), beepsBefore + 2);
}

// A plain TEST, without the fixture, because it creates and destroys the window set itself.
TEST(WindowSet, OnlyTheMainWindowIsVisibleAfterStartUp) {
    Forms::CreateWindowSet();
    Form1->show();
    EXPECT_EQ(Form1->windowTitle(), "Zentavo  v1.0 ");
    EXPECT_EQ(Form2->windowTitle(), "Zentavo v1.0");
    // The element type is spelled out because the forms are of different classes, from which no
    // common list type could be deduced.
    for (QWidget* hidden : std::initializer_list<QWidget*>{Form2, Form3, Form4, Form5, Form6}) EXPECT_FALSE(hidden->isVisible());
    EXPECT_EQ(Platform::ControlColour(*Form1), 13162470);
    EXPECT_EQ(Platform::ControlColour(*Form1->StaticText1), 13162470);
    EXPECT_EQ(Platform::ControlColour(*Form2), Platform::clOlive);
    // One icon, loaded once, carried by every window.
    ASSERT_FALSE(QApplication::windowIcon().isNull());
    for (QWidget* window : std::initializer_list<QWidget*>{Form1, Form2, Form3, Form4, Form5, Form6})
        EXPECT_EQ(window->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey()) << window->objectName().toStdString();
    Forms::DestroyWindowSet();
    EXPECT_EQ(Form1, nullptr);
}

}  // namespace
