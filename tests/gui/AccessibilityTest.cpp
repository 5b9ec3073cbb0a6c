// What a screen reader learns of the windows, read through Qt's accessibility interfaces as
// assistive technology reads them: each control's name, role and state.

#include "tests/gui/WindowDriver.h"

#include <QAccessible>

#include <functional>

namespace {

using Accessibility = WindowTest;

struct Expected {
    QWidget* control;
    QString name;
    QAccessible::Role role;
};

// Checks one control through the interface Qt hands to assistive technology rather than through
// the widget's own properties. A missing interface ends this helper at the ASSERT, before the
// pointer is used, but not the calling test, which goes on to its next control.
void ExpectNamed(const Expected& expected) {
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(expected.control);
    ASSERT_NE(read, nullptr) << expected.control->objectName().toStdString();
    EXPECT_EQ(read->text(QAccessible::Name), expected.name) << expected.control->objectName().toStdString();
    EXPECT_EQ(read->role(), expected.role) << expected.control->objectName().toStdString();
}

// Reads the state without a null check, so the control passed in must have an accessible
// interface.
bool Disabled(QWidget* control) { return QAccessible::queryAccessibleInterface(control)->state().disabled; }

TEST_F(Accessibility, FieldsPhotographAndLinesHaveNames) {
    // Entered first because the last two names expected below are the pillar lines this moment
    // produces.
    EnterMoment("2003", "10", "5", "1430");
    const Expected controls[] = {
        {Form1->Edit1, "Year", QAccessible::EditableText},
        {Form1->Edit3, "Month", QAccessible::EditableText},
        {Form1->Edit4, "Day", QAccessible::EditableText},
        {Form1->Edit2, "Time, hours and minutes", QAccessible::EditableText},
        {Form1->Image1, "A hand holding an acupuncture needle upright on a fingertip", QAccessible::Graphic},
        {Form1->Button1, "YEAR", QAccessible::Button},
        {Form1->Button5, "Man", QAccessible::Button},
        // The pillar lines read as they stand.
        {Form1->StaticText1, "Hf-year- Kidney,Small Intestine", QAccessible::StaticText},
        {Form1->StaticText4, "Lf-time-Liver,Small Intestine", QAccessible::StaticText},
    };
    for (const auto& control : controls) ExpectNamed(control);
}

TEST_F(Accessibility, StepButtonsSayWhetherTheyCanBePressed) {
    QPushButton* const steps[] = {Form1->Button1, Form1->Button6, Form1->Button7, Form1->Button2, Form1->Button5};
    // Gives one character per button in the order of `steps`, '+' if it can be pressed and '-' if
    // it is disabled, so one comparison covers the whole row: "-+---" means that only MONTH is
    // open.
    auto disabledSteps = [&] {
        std::string states;
        for (QPushButton* step : steps) states += Disabled(step) ? '-' : '+';
        return states;
    };
    EXPECT_EQ(disabledSteps(), "+----");  // YEAR MONTH DAY TIME Man
    TypeAndEnter("2003");
    EXPECT_EQ(disabledSteps(), "-+---");
    TypeAndEnter("10");
    TypeAndEnter("5");
    EXPECT_EQ(disabledSteps(), "---+-");
    TypeAndEnter("1430");
    // The accepted time closes its own step, opens YEAR for another moment and enables Man for the
    // one just entered.
    EXPECT_EQ(disabledSteps(), "+---+");
}

TEST_F(Accessibility, AChartSaysHandSideAndPointEachTimeItIsShown) {
    EnterMoment("2003", "10", "5", "1430");
    int charts = 0;
    // Called while the chart is open: the window and its picture must carry the same name, each
    // under its own role. The count proves at the end that both handlers ran, as a handler that
    // never ran would report no failure.
    auto expectChart = [&](QWidget* chart, QWidget* picture, const QString& name) {
        ExpectNamed({chart, name, QAccessible::Dialog});
        ExpectNamed({picture, name, QAccessible::Graphic});
        ++charts;
        chart->close();
    };
    WhenModalOpens([&](QWidget* chart) {
        expectChart(chart, Form3->Image1, "Right hand, back of the fingers: point F1, Small Intestine");
    });
    Click(Form1->Button5);
    // Another moment, for a woman: another chart, named anew.
    EnterMoment("2003", "10", "5", "2200");
    WhenModalOpens([&](QWidget* chart) {
        expectChart(chart, Form2->Image1, "Left hand, back of the fingers: point J3, Triple Heater");
    });
    Click(Form1->Button3);
    EXPECT_EQ(charts, 2);
}

// A window's tree holds what the window shows, each field named: the chart's fields that keep its
// point's place and its blink are never shown and are no parts of it; the about text has a name.
TEST_F(Accessibility, AWindowHoldsWhatItShowsEachFieldNamed) {
    const auto expectShownAndNamed = [](QWidget* window) {
        // A std::function because the lambda calls itself. A failed ASSERT leaves only the current
        // level of the recursion, and the levels above carry on.
        std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
            for (int i = 0; i < node->childCount(); ++i) {
                QAccessibleInterface* part = node->child(i);
                ASSERT_NE(part, nullptr);
                // Goes down before the role is looked at, so fields nested inside panels or other
                // containers are reached although the containers themselves are passed over below.
                walk(part);
                const std::string what = window->objectName().toStdString() + ": " + part->object()->objectName().toStdString() +
                                         " '" + part->text(QAccessible::Value).toStdString() + "'";
                // Only editable fields are held to the two checks; labels, buttons and pictures
                // may be invisible or unnamed here without failing.
                if (part->role() != QAccessible::EditableText) continue;
                EXPECT_FALSE(part->state().invisible) << what;
                EXPECT_FALSE(part->text(QAccessible::Name).isEmpty()) << what;
            }
        };
        walk(QAccessible::queryAccessibleInterface(window));
    };
    EnterMoment("2003", "10", "5", "1430");
    int windows = 0;
    WhenModalOpens([&](QWidget* chart) {
        expectShownAndNamed(chart);
        ++windows;
        chart->close();
    });
    Click(Form1->Button5);
    WhenModalOpens([&](QWidget* about) {
        expectShownAndNamed(about);
        ++windows;
        about->close();
    });
    Click(Form1->Button8);
    EXPECT_EQ(windows, 2);
}

}  // namespace
