/*
 * Types entries into the main window as a user would and checks what it then shows: enabled
 * buttons, focus, field texts, message boxes and the pillar lines. The steps run year, month, day,
 * time, and the lines appear once the time is accepted, so a test of a later step must first enter
 * the earlier ones. Expected lines are computed straight from Cycles and Wording, which makes
 * these tests hold the window to its entries and not to a fixed wording of the answer.
 */
#include "tests/gui/WindowDriver.h"

#include <QSignalSpy>

#include "Cycles/Cycles.h"
#include "Platform/Dialogs.h"
#include "Wording/Wording.h"

namespace {

// The result is unwrapped without a look at whether it holds a moment, so pass only dates and
// times that are in range.
std::vector<std::string> LinesOf(int year, int month, int day, int hour, int minutes) {
    const auto moment = Cycles::PillarsOf(year, month, day, hour, minutes);
    std::vector<std::string> lines;
    for (const auto& line : Wording::ComposePillarLines(moment.Value())) lines.push_back(line);
    return lines;
}

using MainWindow = WindowTest;

TEST_F(MainWindow, EnterConfirmsEachStepInTurn) {
    struct Step { const char* entry; const char* enabled; const char* focus; };
    const Step steps[] = {
        {nullptr, "YEAR NEW ABOUT", "Edit1"},
        {"2003", "MONTH NEW ABOUT", "Edit3"},
        {"10", "DAY NEW ABOUT", "Edit4"},
        {"5", "TIME NEW ABOUT", "Edit2"},
        {"1430", "YEAR Man Woman NEW ABOUT", "Edit1"},
        // A new sequence may start at once; Man and Woman stay until used.
        {"2004", "MONTH Man Woman NEW ABOUT", "Edit3"},
    };
    // The rows run on one window without a reset: each states what is seen after its entry, on top
    // of all rows before it, so their order matters.
    for (const auto& step : steps) {
        if (step.entry) TypeAndEnter(step.entry);
        EXPECT_EQ(EnabledButtons(), step.enabled) << (step.entry ? step.entry : "at start");
        EXPECT_EQ(FocusName(), step.focus) << (step.entry ? step.entry : "at start");
    }
    EXPECT_EQ(Form1->Edit2->text(), "14:30");
    EXPECT_TRUE(boxes.empty());

    // Pressed halfway through the second sequence, with 2004 confirmed and the month awaited: NEW
    // must also take back Man and Woman, left from the first.
    Click(Form1->Button4);  // NEW
    EXPECT_EQ(EnabledButtons(), "YEAR NEW ABOUT");
    EXPECT_EQ(FocusName(), "Edit1");
    for (QLineEdit* field : {Form1->Edit1, Form1->Edit2, Form1->Edit3, Form1->Edit4}) EXPECT_TRUE(field->text().isEmpty());
    // Without an answer there are still four lines, each empty.
    EXPECT_EQ(Lines(), std::vector<std::string>(4));
}

TEST_F(MainWindow, EmptyFieldsAreFilledFromTheClockOfYear) {
    // One Enter for each step. The clock stands on a leap day, so 29 is accepted only because the
    // year and month were filled in first.
    for (int i = 0; i < 4; ++i) Enter();
    EXPECT_EQ(Form1->Edit1->text(), "2004");
    EXPECT_EQ(Form1->Edit3->text(), "02");
    EXPECT_EQ(Form1->Edit4->text(), "29");
    EXPECT_EQ(Form1->Edit2->text(), "09:45");
    EXPECT_EQ(Lines(), LinesOf(2004, 2, 29, 9, 45));
    EXPECT_EQ(EnabledButtons(), "YEAR Man Woman NEW ABOUT");
}

// A row with a box leaves hour and minutes at 0, and they are not read.
struct TimeEntryCase {
    const char* typed;
    const char* field;      // the time field after TIME
    const char* box;        // the box shown, empty for none
    int hour, minutes;      // the moment computed, when no box
};

// GoogleTest finds this by the argument's type, so it must stay in the namespace of TimeEntryCase;
// failures then show the typed text.
void PrintTo(const TimeEntryCase& c, std::ostream* os) { *os << '"' << c.typed << '"'; }

class TimeEntries : public WindowTest, public ::testing::WithParamInterface<TimeEntryCase> {};

TEST_P(TimeEntries, ShowAndDoWhatTheFieldPromises) {
    const auto& c = GetParam();
    for (const char* entry : {"2003", "10", "5"}) TypeAndEnter(entry);
    TypeAndEnter(c.typed);
    if (std::string(c.box).empty()) {
        EXPECT_TRUE(boxes.empty());
        EXPECT_EQ(Form1->Edit2->text().toStdString(), c.field);
        EXPECT_EQ(Lines(), LinesOf(2003, 10, 5, c.hour, c.minutes));
        EXPECT_EQ(EnabledButtons(), "YEAR Man Woman NEW ABOUT");
    } else {
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text.toStdString(), c.box);
        EXPECT_EQ(Form1->Edit2->text().toStdString(), c.field);
        EXPECT_EQ(Lines(), std::vector<std::string>(4));
        EXPECT_EQ(EnabledButtons(), "TIME NEW ABOUT");
    }
}

// The first two characters are the hour: "9:30" yields "9:", which is no number, and the field is
// left as "9::30". A value out of range empties the field, while one that is no number stays in
// it. Cases are named by index because test names can't hold characters such as ':' or '.'.
INSTANTIATE_TEST_SUITE_P(MainWindow, TimeEntries, ::testing::Values(
    TimeEntryCase{"1430", "14:30", "", 14, 30},
    TimeEntryCase{"14.30", "14:30", "", 14, 30},
    TimeEntryCase{"14-30", "14:30", "", 14, 30},
    TimeEntryCase{"14", "14:45", "", 14, 45},           // the clock's minutes
    TimeEntryCase{"9", "9", "", 9, 45},                 // 9 o'clock, the clock's minutes
    TimeEntryCase{"0000", "00:00", "", 0, 0},
    TimeEntryCase{"2359", "23:59", "", 23, 59},
    TimeEntryCase{"1430999", "14:30", "", 14, 30},      // the field takes five characters
    TimeEntryCase{"930", "", "Invalid HOUR, hour range: 00-23", 0, 0},
    TimeEntryCase{"2400", "", "Invalid HOUR, hour range: 00-23", 0, 0},
    TimeEntryCase{"14:60", "", "Invalid MINUTES, minutes range: 00-59", 0, 0},
    TimeEntryCase{"14:-5", "", "Invalid MINUTES, minutes range: 00-59", 0, 0},
    TimeEntryCase{"9:30", "9::30", "'9:' is not a valid integer value.", 0, 0},
    TimeEntryCase{"ab:cd", "ab:cd", "'ab' is not a valid integer value.", 0, 0}),
    [](const auto& test) { return "Case" + std::to_string(test.index); });

TEST_F(MainWindow, ConversionErrorsShowTheStandardBoxAndKeepTheStep) {
    TypeAndEnter("20x3");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "'20x3' is not a valid integer value.");
    EXPECT_EQ(boxes[0].title, Platform::ApplicationTitle());
    // The literal keeps the check above from passing merely because both sides changed together.
    EXPECT_EQ(boxes[0].title, "Guitests");
    EXPECT_EQ(boxes[0].icon, QMessageBox::Critical);
    EXPECT_EQ(Form1->Edit1->text(), "20x3");
    EXPECT_EQ(EnabledButtons(), "YEAR NEW ABOUT");
}

TEST_F(MainWindow, OutOfRangeEntriesAreRefusedWithTheirRange) {
    struct Case { const char* year; const char* month; const char* day; const char* box; QLineEdit* Ui_TForm1::*field; };
    // Entries stop at the one refused. "$7D3" is hexadecimal for 2003, so that case gets past the
    // year and fails on month 13. The last day follows month and year: 28 for February 2005, 29
    // for February 2004.
    const Case cases[] = {
        {"2062", nullptr, nullptr, "Invalid YEAR, year range: 2002-2061", &Ui_TForm1::Edit1},
        {"2001", nullptr, nullptr, "Invalid YEAR, year range: 2002-2061", &Ui_TForm1::Edit1},
        {"$7D3", "13", nullptr, "Invalid MONTH, month range: 01-12", &Ui_TForm1::Edit3},
        {"2005", "2", "29", "Invalid DAY, day range: 01-28", &Ui_TForm1::Edit4},
        {"2003", "4", "31", "Invalid DAY, day range: 01-30", &Ui_TForm1::Edit4},
        {"2004", "2", "0", "Invalid DAY, day range: 01-29", &Ui_TForm1::Edit4},
    };
    for (const auto& c : cases) {
        Click(Form1->Button4);
        // Boxes pile up across cases, and the count below must be of this case alone.
        boxes.clear();
        for (const char* entry : {c.year, c.month, c.day})
            if (entry) TypeAndEnter(entry);
        ASSERT_EQ(boxes.size(), 1u) << c.box;
        EXPECT_EQ(boxes[0].text, c.box);
        EXPECT_EQ(boxes[0].title, "Zentavo");
        EXPECT_EQ(boxes[0].icon, QMessageBox::Information);
        QLineEdit* field = Form1->*c.field;
        EXPECT_TRUE(field->text().isEmpty()) << c.box;
        EXPECT_EQ(Focus(), field) << c.box;
        // The same step waits for a better entry.
        EXPECT_EQ(EnabledButtons().substr(0, 4), field == Form1->Edit1 ? "YEAR" : field == Form1->Edit3 ? "MONT" : "DAY ");
    }
}

TEST_F(MainWindow, FieldsHoldOnlyTheCharactersTheyNeed) {
    // No Enter here: the limit acts while typing, and the digits after the fourth are dropped.
    Type("200312345");
    EXPECT_EQ(Form1->Edit1->text(), "2003");
    EXPECT_EQ(Form1->Edit1->maxLength(), 4);
    EXPECT_EQ(Form1->Edit3->maxLength(), 2);
    EXPECT_EQ(Form1->Edit4->maxLength(), 2);
    EXPECT_EQ(Form1->Edit2->maxLength(), 5);
}

}  // namespace
