// The desktop's time and place and its plan, driven as a practitioner drives them: the choice
// made in the "Time and place" window, the main window's answer by the sun, the plan and the
// search in the plan window, its calendar file and its printout, and "Forget". The rows are
// checked against zentavo-cli's answers for the same settings (tests/gui/expected, recorded from
// zentavo-cli with TZ=Europe/Madrid and checked again against it by gui.expected-answers).

#include <QAbstractItemView>
#include <QAccessible>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QCompleter>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimeZone>

#include "Forms/PlanWindow.h"
#include "Forms/TimeKeeping.h"
#include "Forms/TimePlaceWindow.h"
#include "Forms/WheelView.h"
#include "Platform/WholeFile.h"
#include "Formats/Svg.h"
#include "WindowDriver.h"
#include "Wording/Wording.h"

namespace {

using Forms::TimeKeeping;

QString ExpectedFile(const QString& name) { return QStringLiteral(ZENTAVO_EXPECTED_DIR) + "/" + name; }

// Where the calendar files and printouts the tests make are left for the checks that read them
// with other programs (gui.plan-files), a folder for each platform the windows run on: Qt's
// offscreen platform on Windows has no fonts to embed, and the Windows build's printout is read
// from its run on the Windows platform itself.
QString OutputFolder() {
    const QString folder = QStringLiteral(ZENTAVO_TEST_OUTPUT) + "/" + QGuiApplication::platformName();
    QDir().mkpath(folder);
    return folder;
}

// The rows of a zentavo-cli table, each cell apart: date, time, hour, meridian, the man's code
// and place, the woman's, and the note in brackets if any.
std::vector<QStringList> CliRows(const QString& file) {
    QFile text(file);
    EXPECT_TRUE(text.open(QIODevice::ReadOnly)) << file.toStdString();
    std::vector<QStringList> rows;
    bool inTable = false;
    for (const QByteArray& raw : text.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith("date ")) {
            inTable = true;
            continue;
        }
        if (!inTable || line.isEmpty()) continue;
        QStringList cells = line.split(QRegularExpression(" {2,}"));
        if (cells.size() == 9) cells.last().remove(QRegularExpression("^\\(|\\)$"));
        if (cells.size() == 8) cells << QString();
        rows.push_back(cells);
    }
    return rows;
}

// The same cells from a window's table: "K25 left hand, back" split into code and place.
std::vector<QStringList> WindowRows(const QTableWidget& table) {
    std::vector<QStringList> rows;
    for (int r = 0; r < table.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < 4; ++c) cells << table.item(r, c)->text();
        for (int c : {4, 5}) {
            const QString text = table.item(r, c)->text();
            const auto space = text.indexOf(' ');
            cells << text.left(space) << text.mid(space + 1);
        }
        QString note = table.item(r, table.columnCount() - 1)->text();
        note.remove(QRegularExpression("^now(; )?"));
        cells << note;
        rows.push_back(cells);
    }
    return rows;
}

class TimeAndPlan : public WindowTest {
protected:
    void SetUp() override {
        TimeKeeping::Instance().Forget();
        WindowTest::SetUp();
    }
    void TearDown() override {
        WindowTest::TearDown();
        TimeKeeping::Instance().Forget();
    }

    // The choice made as a user makes it: the window opened from its button, the zone typed
    // into its list, the longitude typed, OK.
    void Choose(int mode, const QString& zone, const QString& longitude) {
        WhenModalOpens([=](QWidget* modal) {
            auto* window = qobject_cast<Forms::TimePlaceWindow*>(modal);
            ASSERT_NE(window, nullptr);
            window->modeBox->setCurrentIndex(mode);
            window->zoneBox->lineEdit()->clear();
            QTest::keyClicks(window->zoneBox->lineEdit(), zone);
            window->longitudeField->clear();
            QTest::keyClicks(window->longitudeField, longitude);
            Click(window->okButton);
        });
        Click(Form1->TimePlaceButton);
    }

    // The point Man's chart shows ("zentavo - A5 "), the chart closed again.
    std::string ManPoint() {
        std::string label;
        WhenModalOpens([&label](QWidget* modal) {
            label = modal->findChild<QLabel*>("StaticText3")->text().toStdString();
            modal->close();
        });
        Click(Form1->Button5);
        return label;
    }

    static Forms::PlanWindow& OpenPlan() {
        Click(Form1->PlanButton);
        Forms::PlanWindow* plan = Form1->Plan();
        EXPECT_NE(plan, nullptr);
        return *plan;
    }
};

TEST_F(TimeAndPlan, NothingChosenAnswersByTheClockAndKeepsNothing) {
    EXPECT_EQ(Form1->TimeLine->text(), "By the clock");
    EnterMoment("2003", "10", "5", "14:30");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Hf-year- Kidney,Small Intestine", "Gi-month-Urinary Bladder,Pericardium",
                                                  "Aj-day- Lung,Triple Heater", "Lf-time-Liver,Small Intestine"}));
    // The system's clock, said as a chosen clock says it: its offset and zone, and the next point
    // in the stretch's last five minutes (the Shen hour begins at 15:00 on any clock).
    const QString zone = TimeKeeping::Instance().ZoneName();
    EXPECT_TRUE(Form1->TimeLine->text().startsWith("By the clock: 14:30 (UTC")) << Form1->TimeLine->text().toStdString();
    EXPECT_TRUE(Form1->TimeLine->text().endsWith(", " + zone + ").")) << Form1->TimeLine->text().toStdString();
    EnterMoment("2003", "10", "5", "14:57");
    EXPECT_TRUE(Form1->TimeLine->text().contains(" Next: ")) << Form1->TimeLine->text().toStdString();
    EXPECT_EQ(FocusName(), "Edit1");
    auto& plan = OpenPlan();
    EXPECT_EQ(plan.planTable->rowCount(), 13);
    plan.close();
    EXPECT_FALSE(TimeKeeping::Instance().IsChosen());
    EXPECT_TRUE(QSettings().allKeys().isEmpty());
}

TEST_F(TimeAndPlan, TrueSolarTimeAnswersWithTheSunsMomentAndIsKeptUntilForgotten) {
    Choose(2, "Europe/Madrid", "3.7W");
    ASSERT_TRUE(TimeKeeping::Instance().IsChosen());
    EXPECT_EQ(QSettings().value("time/zone").toString(), "Europe/Madrid");
    EXPECT_EQ(Form1->TimeLine->text(), "True solar time at longitude 3.7 W, on the clock of Europe/Madrid");

    // zentavo-cli --solar-time=true --longitude=3.7W --utc-offset=+02:00 2026-07-01 14:30 man:
    // solar time 2026-07-01 12:11:18 (12:30 UTC, 14 min 48 s for 3.7 W, and the equation of time,
    // -3 min 54 s on 1 July in the almanacs), the hour Ke where the clock's 14:30 reads Lf.
    EnterMoment("2026", "07", "01", "14:30");
    EXPECT_EQ(Form1->TimeLine->text().toStdString(),
              "True solar time 12:11:18 at longitude 3.7 W; the clock shows 14:30 (UTC+02:00, Europe/Madrid).");
    EXPECT_EQ(Lines()[3], "Ke-time-Gall Bladder,Heart");

    // Ten past midnight on the clock is still the evening before by the sun: the day's pillar is
    // 2026-12-15's (zentavo-cli --schedule 2026-12-15), and the next stretch is a minute away.
    EnterMoment("2026", "12", "16", "00:10");
    EXPECT_EQ(Form1->TimeLine->text().toStdString(),
              "True solar time 2026-12-15 22:59:50 at longitude 3.7 W; the clock shows 00:10 (UTC+01:00, Europe/Madrid). "
              "Next: K34 (Gall Bladder) opens at 00:11 on the clock, in 1 minute.");
    EXPECT_EQ(Lines()[2], "Hj-day- Kidney,Triple Heater");
    EXPECT_EQ(Lines()[3], "Hj-time-Kidney,Triple Heater");

    // The clock skips 02:30 on 2026-03-29: refused in the information box, naming the jump.
    EnterMoment("2026", "03", "29", "02:30");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Zentavo");
    EXPECT_TRUE(boxes[0].text.contains("clocks jump from 02:00 to 03:00")) << boxes[0].text.toStdString();
    EXPECT_EQ(Form1->Edit2->text(), "");
    EXPECT_EQ(FocusName(), "Edit2");

    // 02:30 on 2026-10-25 is shown twice: the first is taken, and the line says so.
    EnterMoment("2026", "10", "25", "02:30");
    EXPECT_TRUE(Form1->TimeLine->text().contains("(UTC+02:00, Europe/Madrid)")) << Form1->TimeLine->text().toStdString();
    EXPECT_TRUE(Form1->TimeLine->text().contains("twice")) << Form1->TimeLine->text().toStdString();

    // "Forget": nothing kept, and the program is as on its first start.
    WhenModalOpens([](QWidget* modal) { Click(qobject_cast<Forms::TimePlaceWindow*>(modal)->forgetButton); });
    Click(Form1->TimePlaceButton);
    EXPECT_FALSE(TimeKeeping::Instance().IsChosen());
    EXPECT_TRUE(QSettings().allKeys().isEmpty());
    EXPECT_TRUE(Form1->TimeLine->text().startsWith("By the clock: ")) << Form1->TimeLine->text().toStdString();
}

// The line under the pillar lines is read whole, each of its sentences begun with a capital: the
// window grows downwards for a line longer than the design's room, and nothing else in it moves.
TEST_F(TimeAndPlan, TheLineUnderThePillarsIsReadWhole) {
    const QRect pillars = Form1->StaticText4->geometry(), picture = Form1->Image1->geometry();
    const struct {
        int mode;
        const char* longitude;
        const char* time;
        const char* says;
    } cases[] = {
        // zentavo-cli --solar-time=true --longitude=3.7W 2026-10-25 02:30 (TZ=Europe/Madrid): the hour shown twice.
        {2, "3.7W", "02:30", ". Clock time 2026-10-25 02:30 happens twice in Europe/Madrid"},
        // The hour the clock skips on 2026-03-29.
        {0, "", "02:30", "as entered"},
    };
    for (const auto& c : cases) {
        Choose(c.mode, "Europe/Madrid", c.longitude);
        EnterMoment("2026", c.mode == 0 ? "03" : "10", c.mode == 0 ? "29" : "25", c.time);
        QLabel& line = *Form1->TimeLine;
        EXPECT_TRUE(line.text().contains(c.says)) << line.text().toStdString();
        EXPECT_GE(line.height(), line.heightForWidth(line.width())) << line.text().toStdString();
        EXPECT_LE(line.geometry().bottom(), Form1->height() - 1) << line.text().toStdString();
        EXPECT_EQ(Form1->StaticText4->geometry(), pillars);
        EXPECT_EQ(Form1->Image1->geometry(), picture);
    }
}

// The note under the longitude says what it is for in the mode chosen: nothing by the clock, the
// estimate and where it comes from when the field is empty (Madrid's principal city lies at 3°41' W
// in the tz database's zone1970.tab), and why a longitude typed is refused.
TEST_F(TimeAndPlan, TimeAndPlaceSaysWhatTheLongitudeIsFor) {
    struct Case {
        int mode;
        const char* longitude;
        const char* keptBy;
        const char* note;
    };
    const Case cases[] = {
        {0, "", "the clock", "The clock needs no longitude."},
        {2, "", "true solar time", "Estimated from the principal city of Europe/Madrid: 3.6833 W. Type yours for the exact time."},
        {1, "200W", "local mean solar time", "Longitude '200W' is outside -180..180 degrees."},
        {2, "13.4", "true solar time", ""},
    };
    for (const auto& c : cases) {
        bool seen = false;
        WhenModalOpens([&](QWidget* modal) {
            auto* window = qobject_cast<Forms::TimePlaceWindow*>(modal);
            window->modeBox->setCurrentIndex(c.mode);
            window->zoneBox->lineEdit()->clear();
            QTest::keyClicks(window->zoneBox->lineEdit(), "Europe/Madrid");
            window->longitudeField->clear();
            QTest::keyClicks(window->longitudeField, c.longitude);
            EXPECT_EQ(window->longitudeNote->text().toStdString(), c.note);
            EXPECT_EQ(window->longitudeField->placeholderText().toStdString(), "3.6833 W (estimated)");
            EXPECT_EQ(window->modeBox->currentText().toStdString(), c.keptBy);
            seen = true;
            window->reject();
        });
        Click(Form1->TimePlaceButton);
        EXPECT_TRUE(seen) << c.longitude;
    }
}

// A zone typed that the system does not know is refused beside the field, the window left open and
// the zone kept as it was; an older name the system knows (as TZ takes it) is taken. Forget asks
// first, Cancel its default: Enter on Forget, where Tab lands from the zone by the clock, never
// erases the choices alone.
TEST_F(TimeAndPlan, TimeAndPlaceRefusesAZoneItCannotFollowAndAsksBeforeForgetting) {
    Choose(0, "Europe/Madrid", "");
    for (const char* unknown : {"Europe/Madri", "Mars/Olympus"}) {
        bool refused = false;
        WhenModalOpens([&](QWidget* modal) {
            auto* window = qobject_cast<Forms::TimePlaceWindow*>(modal);
            window->zoneBox->lineEdit()->clear();
            QTest::keyClicks(window->zoneBox->lineEdit(), unknown);
            Click(window->okButton);
            refused = window->isVisible();
            EXPECT_EQ(window->zoneNote->text(), QString("'") + unknown + "' is not a time zone this system knows: choose one from the list.");
            EXPECT_TRUE(window->zoneNote->isVisible());
            // Shown whole, however many rows the notes take.
            EXPECT_GE(window->zoneNote->height(), window->zoneNote->heightForWidth(window->zoneNote->width()));
            EXPECT_TRUE(window->focusWidget() == window->zoneBox || window->focusWidget() == window->zoneBox->lineEdit());
            window->reject();
        });
        Click(Form1->TimePlaceButton);
        EXPECT_TRUE(refused) << unknown;
        EXPECT_EQ(TimeKeeping::Instance().Choice().zone, QByteArray("Europe/Madrid")) << unknown;
    }
    if (QTimeZone::isTimeZoneIdAvailable("Asia/Calcutta")) {
        Choose(0, "Asia/Calcutta", "");
        EXPECT_EQ(TimeKeeping::Instance().Choice().zone, QByteArray("Asia/Calcutta"));
    }

    QString asked;
    bool cancelIsDefault = false;
    inspectBox = [&](QMessageBox& box) {
        asked = box.text();
        cancelIsDefault = box.defaultButton() == box.button(QMessageBox::Cancel);
    };
    WhenModalOpens([](QWidget* modal) {
        auto* window = qobject_cast<Forms::TimePlaceWindow*>(modal);
        // The keys go to the window's own focus widget, which a window has whether or not the
        // platform made it the active one (Wine's windows without a window manager may not).
        window->zoneBox->setFocus();
        QTest::keyClick(window->zoneBox->lineEdit(), Qt::Key_Tab);
        EXPECT_EQ(window->focusWidget(), window->forgetButton);
        QTest::keyClick(window->forgetButton, Qt::Key_Return);
        if (window->isVisible()) window->reject();
    });
    Click(Form1->TimePlaceButton);
    inspectBox = nullptr;
    EXPECT_TRUE(asked.startsWith("Forget the time and place kept")) << asked.toStdString();
    EXPECT_TRUE(cancelIsDefault);
}

TEST_F(TimeAndPlan, ALongitudeThatCannotBeReadIsRefusedBesideTheField) {
    WhenModalOpens([](QWidget* modal) {
        auto* window = qobject_cast<Forms::TimePlaceWindow*>(modal);
        window->modeBox->setCurrentIndex(1);
        QTest::keyClicks(window->longitudeField, "200W");
        Click(window->okButton);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->longitudeNote->text(), "Longitude '200W' is outside -180..180 degrees.");
        EXPECT_EQ(window->focusWidget(), window->longitudeField);
        // Emptied, the field is estimated from the zone.
        window->longitudeField->clear();
        EXPECT_TRUE(window->longitudeNote->text().startsWith("Estimated from ")) << window->longitudeNote->text().toStdString();
        window->reject();
    });
    Click(Form1->TimePlaceButton);
    EXPECT_FALSE(TimeKeeping::Instance().IsChosen());
}

TEST_F(TimeAndPlan, TheWindowsRowsAreZentavoClis) {
    struct Case {
        int mode;
        const char* date;
        const char* expected;
    };
    Choose(2, "Europe/Madrid", "3.7W");
    auto& plan = OpenPlan();
    int rows = 0;
    for (const Case& c : {Case{2, "2026-03-29", "plan-2026-03-29-true.out"}, Case{2, "2026-10-25", "plan-2026-10-25-true.out"}}) {
        plan.dateEdit->setDate(QDate::fromString(c.date, Qt::ISODate));
        const auto expected = CliRows(ExpectedFile(c.expected));
        ASSERT_EQ(expected.size(), 13u) << c.expected;
        EXPECT_EQ(WindowRows(*plan.planTable), expected) << c.expected;
        rows += plan.planTable->rowCount();
    }
    // The search, by the sun and by the clock, across both changes of 2026.
    plan.tabs->setCurrentIndex(1);
    const struct {
        int mode;
        const char* query;
        const char* from;
        int days;
        const char* expected;
    } searches[] = {{2, "Small Intestine", "2026-03-25", 7, "find-small-intestine-2026-03-25-true.out"},
                    {0, "F1", "2026-10-20", 10, "find-F1-2026-10-20-clock.out"}};
    for (const auto& search : searches) {
        plan.modeBox->setCurrentIndex(search.mode);
        emit plan.modeBox->activated(search.mode);
        plan.pointBox->setEditText(search.query);
        plan.fromEdit->setDate(QDate::fromString(search.from, Qt::ISODate));
        plan.daysBox->setValue(search.days);
        Click(plan.findButton);
        const auto expected = CliRows(ExpectedFile(search.expected));
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(WindowRows(*plan.findTable), expected) << search.expected;
        rows += plan.findTable->rowCount();
    }
    std::printf("rows equal to zentavo-cli's: %d\n", rows);
}

// The classical methods in the plan window: each stretch's four answers are those zentavo-cli
// --batch --methods gives for its first minute, and the search by a method has zentavo-cli's rows.
TEST_F(TimeAndPlan, TheClassicalMethodsAreZentavoClisToo) {
    Choose(2, "Europe/Madrid", "3.7W");
    auto& plan = OpenPlan();
    plan.partnerBox->click();
    ASSERT_TRUE(plan.partnerBox->isChecked());
    plan.dateEdit->setDate(QDate(2026, 10, 25));
    QFile batch(ExpectedFile("methods-2026-10-25-true.out"));
    ASSERT_TRUE(batch.open(QIODevice::ReadOnly));
    const auto lines = batch.readAll().trimmed().split('\n');
    ASSERT_EQ(plan.planTable->rowCount(), static_cast<int>(lines.size()));
    // A table holds the columns it shows, and no hidden ones a screen reader would read out.
    const auto columnOf = [](const QTableWidget& table, const QString& name) {
        for (int c = 0; c < table.columnCount(); ++c)
            if (table.horizontalHeaderItem(c)->text() == name) return c;
        return -1;
    };
    const int naJia = columnOf(*plan.planTable, "Na Jia");
    ASSERT_GE(naJia, 0);
    EXPECT_EQ(columnOf(*plan.planTable, "Role"), -1) << "the plan names no point searched for";
    for (int r = 0; r < plan.planTable->rowCount(); ++r) {
        const QStringList fields = QString::fromUtf8(lines[r]).trimmed().split('\t');
        QStringList window;
        for (int c = naJia; c < naJia + 4; ++c) window << plan.planTable->item(r, c)->text().replace(' ', '+').replace("closed", "-");
        EXPECT_EQ(window, fields.mid(fields.size() - 4)) << "row " << r;
    }
    // The last stretch begins at 23:00 by the sun: the methods read the next day's pillar (the
    // day is Ren-Shen, Gg; the next Gui-You) and its Zi hour (Ren-Zi on a Gui day).
    EXPECT_EQ(plan.planTable->item(12, naJia - 1)->text(), "Gui-You (Hh), Ren-Zi (Gk)");
    EXPECT_EQ(plan.planTable->item(11, naJia - 1)->text(), "Ren-Shen (Gg), Xin-Hai (Aj)");

    // The search by the Sacred Tortoise, by the clock across the autumn change.
    plan.tabs->setCurrentIndex(1);
    plan.modeBox->setCurrentIndex(0);
    emit plan.modeBox->activated(0);
    plan.methodBox->setCurrentIndex(3);
    emit plan.methodBox->activated(3);
    const int lu7 = plan.pointBox->findText("LU7 Lieque");
    ASSERT_GE(lu7, 0);
    plan.pointBox->setCurrentIndex(lu7);
    plan.fromEdit->setDate(QDate(2026, 10, 20));
    plan.daysBox->setValue(10);
    Click(plan.findButton);
    QFile found(ExpectedFile("find-LU7-ling-gui-2026-10-20-clock.out"));
    ASSERT_TRUE(found.open(QIODevice::ReadOnly));
    std::vector<QStringList> expected;
    for (const QByteArray& raw : found.readAll().split('\n'))
        if (QRegularExpression("^\\d{4}-\\d\\d-\\d\\d  ").match(QString::fromUtf8(raw)).hasMatch())
            expected.push_back(QString::fromUtf8(raw).trimmed().split(QRegularExpression(" {2,}")));
    ASSERT_FALSE(expected.empty());
    std::vector<QStringList> rows;
    const auto& table = *plan.findTable;
    const int read = columnOf(table, "Day, hour read"), lingGui = columnOf(table, "Ling Gui"), role = columnOf(table, "Role");
    ASSERT_GE(read, 0);
    ASSERT_GE(lingGui, 0);
    ASSERT_GE(role, 0);
    for (int r = 0; r < table.rowCount(); ++r) {
        QStringList cells = {table.item(r, 0)->text(), table.item(r, 1)->text()};
        cells << table.item(r, read)->text().split(", ") << table.item(r, lingGui)->text() << table.item(r, role)->text();
        rows.push_back(cells);
    }
    EXPECT_EQ(rows, expected);
    for (const char* other : {"Man", "Woman", "Na Jia", "Na Zi", "Fei Teng"})
        EXPECT_EQ(columnOf(table, other), -1) << other << ": the open point's and the other methods' columns are not in a method's search";
    EXPECT_TRUE(plan.findHeading->text().startsWith("LU7 Lieque open by the Sacred Tortoise (Ling Gui Ba Fa), 10 days from 2026-10-20"));

    // The choice is kept with the time and place, and forgotten with them.
    EXPECT_TRUE(QSettings().value("methods/partner").toBool());
    TimeKeeping::Instance().Forget();
    EXPECT_FALSE(plan.partnerBox->isChecked());
    EXPECT_FALSE(QSettings().contains("methods/partner"));
}

TEST_F(TimeAndPlan, ThePlanGoesToACalendarFileAndOnPaper) {
    Choose(0, "Europe/Madrid", "");
    auto& plan = OpenPlan();
    plan.dateEdit->setDate(QDate(2026, 10, 25));
    ASSERT_EQ(plan.planTable->rowCount(), 13);
    const QString folder = OutputFolder();
    const QString calendar = folder + "/plan-2026-10-25-clock.ics", printout = folder + "/plan-2026-10-25-clock.pdf";
    QFile::remove(calendar);
    QFile::remove(printout);

    plan.SetFileChooser([&](const QString& suggested) {
        EXPECT_TRUE(suggested.endsWith("/zentavo-plan-2026-10-25.ics")) << suggested.toStdString();
        return calendar;
    });
    Click(plan.calendarButton);
    EXPECT_TRUE(boxes.empty());
    QFile written(calendar);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray text = written.readAll();
    EXPECT_TRUE(text.startsWith("BEGIN:VCALENDAR\r\n"));
    EXPECT_EQ(text.count("BEGIN:VEVENT"), 13);

    plan.SetPrinterChooser([&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printout);
        return true;
    });
    Click(plan.printButton);
    ASSERT_TRUE(QFileInfo(printout).size() > 1000);

    // A file that cannot be written is said in a box, and nothing is left in its place.
    const QString nowhere = folder + "/no such folder/plan.ics";
    plan.SetFileChooser([&](const QString&) { return nowhere; });
    Click(plan.calendarButton);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.startsWith("The calendar could not be saved as ")) << boxes[0].text.toStdString();
    EXPECT_FALSE(QFileInfo::exists(nowhere));
#ifndef _WIN32
    // A full disk: the device stays a device.
    EXPECT_TRUE(Platform::SaveWholeFile("/dev/full", text).has_value());
    EXPECT_FALSE(QFileInfo("/dev/full").isFile());
#endif
}

// "When is it open?" searches what was typed, key by key as a practitioner types it: a letter is
// the meridian zentavo-cli --find gives it (l Liver, k Gall Bladder, a Lung), never a name the
// list completes it into.
TEST_F(TimeAndPlan, TheSearchTakesTheLetterTyped) {
    Choose(0, "Europe/Madrid", "");
    auto& plan = OpenPlan();
    // Keys reach a field, and its completion, in the window that has the focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&plan));
    plan.tabs->setCurrentIndex(1);
    plan.fromEdit->setDate(QDate(2026, 10, 20));
    for (const auto& [typed, meridian] : {std::pair{"l", "Liver"}, {"k", "Gall Bladder"}, {"a", "Lung"}, {"L", "Liver"}}) {
        QLineEdit* field = plan.pointBox->lineEdit();
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, typed);
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_TRUE(plan.findHeading->text().startsWith(QString(meridian) + " open, 7 days from 2026-10-20"))
            << typed << ": " << plan.findHeading->text().toStdString();
    }
    // The list still offers what contains the letters: the first offered, taken with Down and Enter.
    QLineEdit* field = plan.pointBox->lineEdit();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, "intest");
    QAbstractItemView* offered = plan.pointBox->completer()->popup();
    ASSERT_TRUE(offered->isVisible());
    const QString first = offered->model()->index(0, 0).data().toString();
    EXPECT_TRUE(first.contains("Intestine")) << first.toStdString();
    QTest::keyClick(offered, Qt::Key_Down);
    QTest::keyClick(offered, Qt::Key_Return);
    EXPECT_EQ(field->text(), first);
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_TRUE(plan.findHeading->text().startsWith(first.section(" (", 0, 0) + " open, 7 days")) << plan.findHeading->text().toStdString();
}

// The plan opens within the screen's room, and each day at its first row: another date than today
// scrolled to its top, today's with its current row and the one before in view.
TEST_F(TimeAndPlan, ThePlanOpensWithinTheScreenAndEachDayAtItsFirstRow) {
    auto& plan = OpenPlan();
    // On a screen with room for the plan's least size (gui.small-screen runs this on 1024 x 600).
    const QRect room = plan.screen()->availableGeometry();
    if (room.width() >= plan.minimumSizeHint().width() + 16 && room.height() >= plan.minimumSizeHint().height() + 48) {
        EXPECT_TRUE(room.contains(plan.frameGeometry())) << "the plan's frame " << plan.frameGeometry().width() << " x "
                                                         << plan.frameGeometry().height() << " on a screen of " << room.width()
                                                         << " x " << room.height();
    }
    auto& table = *plan.planTable;
    table.verticalScrollBar()->setValue(table.verticalScrollBar()->maximum());
    plan.dateEdit->setDate(QDate(2026, 10, 25));
    EXPECT_EQ(table.verticalScrollBar()->value(), 0);
    // Today, its current row marked: it and the row before are in view.
    plan.dateEdit->setDate(TimeKeeping::Instance().Today());
    const auto selected = table.selectionModel()->selectedRows();
    ASSERT_EQ(selected.size(), 1);
    const int current = selected.front().row();
    for (int row : {std::max(0, current - 1), current}) {
        const QRect cell = table.visualRect(table.model()->index(row, 0));
        EXPECT_TRUE(table.viewport()->rect().contains(cell)) << "row " << row;
    }
}

// A date typed as the field shows it is taken as typed, with real keys: over everything selected,
// over the year alone, pasted; no plan of a date nobody typed comes up on the way. A date that is no
// day of its month is refused in the command line's words, and no plan stands for it meanwhile.
TEST_F(TimeAndPlan, ADateIsTakenAsTyped) {
    auto& plan = OpenPlan();
    QWidget* field = plan.dateEdit;
    const auto titleShown = [&plan] { return plan.ShownPlan() ? QString::fromStdString(plan.ShownPlan()->title) : QString("no plan"); };
    // Each key as a practitioner presses it; after each one the plan shown is of the date before or of the date typed.
    const auto typeKeys = [&](const QString& keys, const QString& before, const QString& typed) {
        for (const QChar key : keys) {
            QTest::keyClick(field, key.toLatin1());
            const QString title = titleShown();
            EXPECT_TRUE(title == "Plan of " + before || title == "Plan of " + typed)
                << "after '" << key.toLatin1() << "' of " << keys.toStdString() << ": " << title.toStdString();
        }
    };
    const auto selectAll = [&] { QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier); };
    field->setFocus();
    plan.dateEdit->setDate(QDate(2027, 1, 2));
    selectAll();
    typeKeys("2026-10-25", "2027-01-02", "2026-10-25");
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(plan.dateEdit->date(), QDate(2026, 10, 25));
    EXPECT_EQ(titleShown(), "Plan of 2026-10-25");

    // The year alone, selected with the keys, typed over.
    plan.dateEdit->setDate(QDate(2027, 1, 2));
    QTest::keyClick(field, Qt::Key_Home);
    for (int i = 0; i < 4; ++i) QTest::keyClick(field, Qt::Key_Right, Qt::ShiftModifier);
    typeKeys("2026", "2027-01-02", "2026-01-02");
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(plan.dateEdit->date(), QDate(2026, 1, 2));

    // Pasted over the whole.
    QGuiApplication::clipboard()->setText("2026-03-29");
    selectAll();
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(plan.dateEdit->date(), QDate(2026, 3, 29));
    EXPECT_EQ(titleShown(), "Plan of 2026-03-29");

    // 2027 is a common year: no plan, no file, no printout, and the words say why.
    selectAll();
    QTest::keyClicks(field, "2027-02-29");
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(plan.planHeading->text(), "Day 29 is outside 1..28.");
    EXPECT_EQ(titleShown(), "no plan");
    EXPECT_EQ(plan.planTable->rowCount(), 0);
    EXPECT_FALSE(plan.printButton->isEnabled());
    // The same date as before, typed again, brings its plan back.
    selectAll();
    QTest::keyClicks(field, "2026-03-29");
    EXPECT_EQ(titleShown(), "Plan of 2026-03-29");
    EXPECT_GT(plan.planTable->rowCount(), 0);

    // The search's From, refused in the same words when Find is pressed.
    plan.tabs->setCurrentIndex(1);
    plan.fromEdit->setFocus();
    QTest::keyClick(plan.fromEdit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(plan.fromEdit, "02026-01-01");
    Click(plan.findButton);
    EXPECT_EQ(plan.findHeading->text(), "Date '02026-01-01' is not YYYY-MM-DD.");
    EXPECT_FALSE(plan.ShownSearch().has_value());
}

// Every access key of the plan window opens one thing: on each tab, no two of the labels, buttons
// and tabs in view share a letter.
TEST_F(TimeAndPlan, EachAccessKeyOfThePlanIsUnique) {
    auto& plan = OpenPlan();
    for (int tab = 0; tab < plan.tabs->count(); ++tab) {
        plan.tabs->setCurrentIndex(tab);
        std::map<int, QStringList> keys;
        const auto add = [&keys](const QString& text) {
            if (const int key = QKeySequence::mnemonic(text)[0].toCombined(); key) keys[key] << text;
        };
        for (int t = 0; t < plan.tabs->count(); ++t) add(plan.tabs->tabText(t));
        for (QWidget* widget : plan.findChildren<QWidget*>()) {
            if (!widget->isVisibleTo(&plan)) continue;
            if (auto* label = qobject_cast<QLabel*>(widget); label && label->buddy()) add(label->text());
            if (auto* button = qobject_cast<QAbstractButton*>(widget)) add(button->text());
        }
        for (const auto& [key, texts] : keys)
            EXPECT_EQ(texts.size(), 1) << "tab " << tab << ": " << texts.join(" | ").toStdString();
    }
}

// Saving onto a full disk (a small file system of this test's own, filled: gui.full-disk): the
// calendar kept whole where it was, no new calendar or cut printout, nothing left beside them, a
// box that names the cause; once there is room again, both are written whole.
TEST_F(TimeAndPlan, OnAFullDiskNothingIsLostAndABoxSaysWhy) {
    const QString folder = qEnvironmentVariable("ZENTAVO_FULL_DISK");
    if (folder.isEmpty()) GTEST_SKIP() << "run by gui.full-disk, on a small file system of its own";
    Choose(0, "Europe/Madrid", "");
    auto& plan = OpenPlan();
    plan.dateEdit->setDate(QDate(2026, 10, 25));
    const QString kept = folder + "/plan.ics", fresh = folder + "/new.ics", printout = folder + "/plan.pdf";
    const auto contents = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const auto listing = [&] { return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name); };
    const QByteArray old = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:kept\r\nEND:VCALENDAR\r\n";
    {
        QFile file(kept);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(old), old.size());
    }
    // What a save ended between its two last steps would have left waiting beside the file.
    QFile(folder + "/.plan.ics.zentavo-abc123").open(QIODevice::WriteOnly);
    {
        QFile filler(folder + "/filler");
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {
        }
    }
    plan.SetFileChooser([&](const QString&) { return kept; });
    Click(plan.calendarButton);
    plan.SetFileChooser([&](const QString&) { return fresh; });
    Click(plan.calendarButton);
    plan.SetPrinterChooser([&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printout);
        return true;
    });
    Click(plan.printButton);
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].text, "The calendar could not be saved as " + kept + ": No space left on device.");
    EXPECT_EQ(boxes[1].text, "The calendar could not be saved as " + fresh + ": No space left on device.");
    EXPECT_EQ(boxes[2].text, "The printout could not be saved as " + printout + ": No space left on device.");
    EXPECT_EQ(contents(kept), old);
    EXPECT_EQ(listing(), QStringList({"filler", "plan.ics"}));

    // Room again.
    ASSERT_TRUE(QFile::remove(folder + "/filler"));
    plan.SetFileChooser([&](const QString&) { return kept; });
    Click(plan.calendarButton);
    Click(plan.printButton);
    EXPECT_EQ(boxes.size(), 3u);
    const QByteArray calendar = contents(kept);
    EXPECT_TRUE(calendar.startsWith("BEGIN:VCALENDAR\r\n") && calendar.endsWith("END:VCALENDAR\r\n"));
    EXPECT_EQ(calendar.count("BEGIN:VEVENT"), 13);
    const QByteArray pdf = contents(printout);
    EXPECT_TRUE(pdf.startsWith("%PDF-") && pdf.trimmed().endsWith("%%EOF")) << pdf.size() << " bytes";
    EXPECT_EQ(listing(), QStringList({"plan.ics", "plan.pdf"}));
}

// A search's calendar file is named as the page names it, the method too: two searches of one
// point by two methods never overwrite each other. A search that found nothing offers no file.
TEST_F(TimeAndPlan, ASearchsCalendarFileNamesItsMethodAndNeedsStretches) {
    Choose(0, "Europe/Madrid", "");
    auto& plan = OpenPlan();
    plan.tabs->setCurrentIndex(1);
    plan.fromEdit->setDate(QDate(2026, 12, 15));
    QStringList suggestions;
    plan.SetFileChooser([&](const QString& suggested) {
        suggestions << QFileInfo(suggested).fileName();
        return QString();  // Cancel
    });
    for (const int method : {3, 4}) {
        plan.methodBox->setCurrentIndex(method);
        emit plan.methodBox->activated(method);
        plan.pointBox->setCurrentIndex(plan.pointBox->findText("LU7 Lieque"));
        plan.daysBox->setValue(10);
        Click(plan.findButton);
        ASSERT_GT(plan.findTable->rowCount(), 0);
        EXPECT_TRUE(plan.calendarButton->isEnabled());
        Click(plan.calendarButton);
    }
    EXPECT_EQ(suggestions, QStringList({"zentavo-ling-gui-LU7-2026-12-15.ics", "zentavo-fei-teng-LU7-2026-12-15.ics"}));
    // F1 is not open on 2026-12-15 by the clock.
    plan.methodBox->setCurrentIndex(0);
    emit plan.methodBox->activated(0);
    plan.pointBox->setCurrentIndex(plan.pointBox->findText("F1 (Small Intestine)"));
    plan.daysBox->setValue(1);
    Click(plan.findButton);
    EXPECT_EQ(plan.findTable->rowCount(), 0);
    EXPECT_FALSE(plan.calendarButton->isEnabled());
    EXPECT_TRUE(plan.printButton->isEnabled()) << "a list that says nothing is open can still be printed";
    plan.tabs->setCurrentIndex(0);
    EXPECT_TRUE(plan.calendarButton->isEnabled()) << "the plan in view has its stretches";
}

TEST_F(TimeAndPlan, AStretchTakenFromThePlanIsTheMainWindowsAnswer) {
    Choose(2, "Europe/Madrid", "3.7W");
    auto& plan = OpenPlan();
    plan.dateEdit->setDate(QDate(2026, 10, 25));
    ASSERT_EQ(plan.planTable->rowCount(), 13);
    // The eighth stretch, 13:59-15:58: Ef, F2 for a man on the left hand's back.
    plan.planTable->setCurrentCell(7, 1);
    QTest::keyClick(plan.planTable, Qt::Key_Return);
    EXPECT_EQ(Form1->Edit2->text(), "13:59");
    EXPECT_EQ(Lines()[3].substr(0, 2), "Ef");
    EXPECT_EQ(EnabledButtons(), "YEAR Man Woman NEW ABOUT");
    EXPECT_EQ(ManPoint(), "zentavo - F2 ");
}

// In the hour the clock shows twice, a row is taken at its own instant: 02:51 after the clocks
// went back is not 02:51 before (zentavo-cli --solar-time=true --longitude=13.4E --utc-offset=+01:00
// 2026-10-25 02:51 man gives A5; at +02:00 the same clock time is still the Al stretch's, L9). A
// search's row the same.
TEST_F(TimeAndPlan, ARowInTheRepeatedHourIsTakenAtItsOwnInstant) {
    const struct {
        const char* zone;
        const char* longitude;
        const char* start;   // the row's time cell begins so
        const char* point;   // Man's chart
        const char* offset;  // in the main window's line
    } cases[] = {{"Europe/Berlin", "13.4E", "02:51 (UTC+01:00)-", "zentavo - A5 ", "(UTC+01:00, Europe/Berlin)"},
                 {"Europe/Madrid", "10W", "02:25 (UTC+01:00)-", "zentavo - L9 ", "(UTC+01:00, Europe/Madrid)"},
                 {"Europe/Madrid", "10W", "02:25 (UTC+02:00)-", "zentavo - K25", "(UTC+02:00, Europe/Madrid)"}};
    const auto take = [](QTableWidget& table, const QString& start) {
        for (int r = 0; r < table.rowCount(); ++r) {
            if (table.item(r, 0)->text() != "2026-10-25" || !table.item(r, 1)->text().startsWith(start)) continue;
            table.setCurrentCell(r, 1);
            QTest::keyClick(&table, Qt::Key_Return);
            return true;
        }
        return false;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + c.longitude + " " + c.start);
        Choose(2, c.zone, c.longitude);
        auto& plan = OpenPlan();
        plan.tabs->setCurrentIndex(0);
        plan.dateEdit->setDate(QDate(2026, 10, 25));
        ASSERT_TRUE(take(*plan.planTable, c.start));
        EXPECT_EQ(Form1->Edit2->text(), QString(c.start).left(5));
        EXPECT_TRUE(Form1->TimeLine->text().contains(c.offset)) << Form1->TimeLine->text().toStdString();
        EXPECT_TRUE(Form1->TimeLine->text().contains("twice")) << Form1->TimeLine->text().toStdString();
        EXPECT_EQ(ManPoint(), c.point);

        // The same row found by a search of its point.
        Click(Form1->Button4);
        plan.tabs->setCurrentIndex(1);
        plan.methodBox->setCurrentIndex(0);
        emit plan.methodBox->activated(0);
        plan.pointBox->setEditText(QString(c.point).mid(10).trimmed());
        plan.fromEdit->setDate(QDate(2026, 10, 25));
        plan.daysBox->setValue(1);
        Click(plan.findButton);
        ASSERT_TRUE(take(*plan.findTable, c.start));
        EXPECT_TRUE(Form1->TimeLine->text().contains(c.offset)) << Form1->TimeLine->text().toStdString();
        EXPECT_EQ(ManPoint(), c.point);
    }
    // Another zone: the row's instant is not 02:25 on its clock, so 02:25 is read there afresh.
    Choose(2, "Europe/London", "10W");
    EXPECT_TRUE(Form1->TimeLine->text().contains("the clock shows 02:25 (UTC+00:00, Europe/London)"))
        << Form1->TimeLine->text().toStdString();
    EXPECT_TRUE(boxes.empty());
}

// The first row of 2002-01-01 by the sun at Shanghai begins on the clock's 2001-12-31, a year the
// steps cannot take: one box says so, and the main window keeps the moment it showed.
TEST_F(TimeAndPlan, ARowBeginningOutsideTheTablesIsRefusedOnce) {
    Choose(2, "Asia/Shanghai", "121.47E");
    EnterMoment("2026", "07", "15", "14:30");
    const auto lines = Lines();
    const auto line = Form1->TimeLine->text();
    auto& plan = OpenPlan();
    plan.dateEdit->setDate(QDate(2002, 1, 1));
    ASSERT_EQ(plan.planTable->item(0, 0)->text(), "2001-12-31");
    plan.planTable->setCurrentCell(0, 1);
    QTest::keyClick(plan.planTable, Qt::Key_Return);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text.toStdString(),
              "This row begins on 2001-12-31 by the clock, outside the years the tables cover (2002-2061): "
              "it cannot be taken into the main window.");
    EXPECT_EQ(Lines(), lines);
    EXPECT_EQ(Form1->TimeLine->text(), line);
    EXPECT_EQ(Form1->Edit1->text(), "2026");
    EXPECT_EQ(EnabledButtons(), "YEAR Man Woman NEW ABOUT");
    // The next row, from 00:58 on 2002-01-01, is taken as any other.
    plan.planTable->setCurrentCell(1, 1);
    QTest::keyClick(plan.planTable, Qt::Key_Return);
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(ManPoint(), "zentavo - L2 ");
}

// Whatever is followed, the answer on show is its answer: changed or forgotten, the moment is
// answered again, or where it has no answer now, its lines go with Man and Woman.
TEST_F(TimeAndPlan, TheAnswerOnShowFollowsAChangeOfTime) {
    // zentavo-cli --solar-time=true --longitude=3.7W --utc-offset=+02:00 2026-07-15 14:30 man:
    // Ge-time, E4; by the clock (zentavo-cli 2026-07-15 14:30 man) Hf-time, F8.
    Choose(2, "Europe/Madrid", "3.7W");
    EnterMoment("2026", "07", "15", "14:30");
    EXPECT_EQ(Lines()[3], "Ge-time-Urinary Bladder,Heart");
    WhenModalOpens([](QWidget* modal) { Click(qobject_cast<Forms::TimePlaceWindow*>(modal)->forgetButton); });
    Click(Form1->TimePlaceButton);
    EXPECT_TRUE(Form1->TimeLine->text().startsWith("By the clock: 14:30 ")) << Form1->TimeLine->text().toStdString();
    EXPECT_EQ(Form1->Edit2->text(), "14:30");
    EXPECT_EQ(Lines()[3], "Hf-time-Kidney,Small Intestine");
    EXPECT_EQ(EnabledButtons(), "YEAR Man Woman NEW ABOUT");
    EXPECT_EQ(ManPoint(), "zentavo - F8 ");

    // 00:10 on the clock of 2002-01-01 is 2001-12-31 by the sun at 3.7 W: no answer by it.
    EnterMoment("2002", "01", "01", "00:10");
    ASSERT_FALSE(Lines()[0].empty());
    Choose(2, "Europe/Madrid", "3.7W");
    // Forget's question, then the refusal.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_TRUE(boxes[0].text.startsWith("Forget the time and place kept")) << boxes[0].text.toStdString();
    EXPECT_TRUE(boxes[1].text.contains("outside")) << boxes[1].text.toStdString();
    EXPECT_EQ(Lines(), std::vector<std::string>(4));
    EXPECT_EQ(EnabledButtons(), "YEAR NEW ABOUT");
}

// Taking a row brings the main window up over the plan: the plan is a window of its own, not one
// kept above the main window, so the answer taken is the one in view.
TEST_F(TimeAndPlan, ATakenRowComesUpOverThePlan) {
    auto& plan = OpenPlan();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&plan));
    EXPECT_EQ(plan.windowHandle()->transientParent(), nullptr);
    plan.setGeometry(Form1->geometry());  // the plan covering the main window entirely
    plan.planTable->setCurrentCell(3, 1);
    QTest::keyClick(plan.planTable, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitForWindowActive(Form1));
    EXPECT_TRUE(plan.isVisible());
    // Where the platform stacks real windows, the main window is the one seen at its centre.
    const QString platform = QGuiApplication::platformName();
    if (platform == "xcb" || platform == "windows") {
        QTRY_COMPARE(QApplication::topLevelAt(Form1->geometry().center()), static_cast<QWidget*>(Form1));
    }
}

// What a screen reader hears: the line under the pillars by its text, each cell of the plan by
// its own content, and the row's summary, with the offset of a time the clock shows twice, as
// each cell's description.
TEST_F(TimeAndPlan, AScreenReaderHearsTheLineAndEachCell) {
    Choose(2, "Europe/Madrid", "3.7W");
    EnterMoment("2026", "10", "25", "03:30");
    QAccessibleInterface* line = QAccessible::queryAccessibleInterface(Form1->TimeLine);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text(QAccessible::Name), Form1->TimeLine->text());
    EXPECT_TRUE(line->text(QAccessible::Name).startsWith("True solar time ")) << line->text(QAccessible::Name).toStdString();

    auto& plan = OpenPlan();
    plan.dateEdit->setDate(QDate(2026, 10, 25));
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(plan.planTable);
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->tableInterface(), nullptr);
    // zentavo-cli's row: 2026-10-25  02:59 (UTC+02:00)-03:58  Al  Liver  L9 ...
    const QString row[] = {"2026-10-25", "02:59 (UTC+02:00)-03:58", "Al", "Liver", "L9 right hand, palm"};
    for (int c = 0; c < 5; ++c) {
        QAccessibleInterface* cell = table->tableInterface()->cellAt(1, c);
        ASSERT_NE(cell, nullptr) << c;
        EXPECT_EQ(cell->text(QAccessible::Name), row[c]);
        EXPECT_EQ(cell->text(QAccessible::Description).toStdString(),
                  "02:59 (UTC+02:00) to 03:59, L9 Liver, right hand palm for a man, left hand palm for a woman");
    }
    // A search by a method is summed up by its time and the method's line.
    plan.tabs->setCurrentIndex(1);
    plan.methodBox->setCurrentIndex(3);
    emit plan.methodBox->activated(3);
    plan.pointBox->setCurrentIndex(plan.pointBox->findText("LU7 Lieque"));
    plan.fromEdit->setDate(QDate(2026, 10, 20));
    plan.daysBox->setValue(10);
    Click(plan.findButton);
    ASSERT_GT(plan.findTable->rowCount(), 0);
    QAccessibleInterface* found = QAccessible::queryAccessibleInterface(plan.findTable)->tableInterface()->cellAt(0, 0);
    EXPECT_EQ(found->text(QAccessible::Name), plan.findTable->item(0, 0)->text());
    EXPECT_TRUE(QRegularExpression("^\\d\\d:\\d\\d to \\d\\d:\\d\\d(| the next day), ling gui: ")
                    .match(found->text(QAccessible::Description))
                    .hasMatch())
        << found->text(QAccessible::Description).toStdString();
}

// Every control of the added windows is named for a screen reader, by itself or by its label.
TEST_F(TimeAndPlan, EveryControlHasANameAScreenReaderSpeaks) {
    const auto expectNamed = [](QWidget& window) {
        int controls = 0;
        for (QWidget* control : window.findChildren<QWidget*>()) {
            const bool input = qobject_cast<QAbstractButton*>(control) || qobject_cast<QComboBox*>(control) ||
                               qobject_cast<QAbstractSpinBox*>(control) || qobject_cast<QAbstractItemView*>(control) ||
                               (qobject_cast<QLineEdit*>(control) && !qobject_cast<QComboBox*>(control->parentWidget()) &&
                                !qobject_cast<QAbstractSpinBox*>(control->parentWidget()));
            // A table's headers are read as the table's columns, not as controls of their own.
            if (!input || qobject_cast<QHeaderView*>(control) || !control->isVisibleTo(&window) ||
                control->objectName().startsWith("qt_"))
                continue;
            QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(control);
            ASSERT_NE(spoken, nullptr);
            EXPECT_FALSE(spoken->text(QAccessible::Name).isEmpty())
                << window.objectName().toStdString() << ": " << control->metaObject()->className() << " "
                << control->objectName().toStdString();
            ++controls;
        }
        EXPECT_GE(controls, 5) << window.objectName().toStdString();
    };
    Forms::TimePlaceWindow place;
    place.show();
    expectNamed(place);
    auto& plan = OpenPlan();
    expectNamed(plan);
    plan.close();
}

}  // namespace


// The day as a wheel in the plan window: made when its tab is first opened, it is zentavo-cli
// --wheel's picture (tests/gui/expected, checked against zentavo-cli by gui.expected-answers) for
// the plan's day and the method chosen; the stretch under the hand is stressed on screen; a screen
// reader finds each stretch by its spoken row; it prints on one page under the plan's heading.
QString ExpectedWheel(const QString& name) {
    QFile file(ExpectedFile(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    // zentavo-cli says where it read the zone; the windows name the zone chosen.
    return QString::fromUtf8(file.readAll()).replace("Europe/Madrid (from TZ)", "Europe/Madrid");
}

TEST_F(TimeAndPlan, TheWheelIsZentavoClis) {
    Choose(2, "Europe/Madrid", "3.7W");
    auto& plan = OpenPlan();
    plan.dateEdit->setDate(QDate(2026, 10, 25));
    EXPECT_EQ(plan.wheelView, nullptr) << "the wheel waits for its tab";
    plan.tabs->setCurrentIndex(Forms::PlanWindow::WheelTab);
    ASSERT_NE(plan.wheelView, nullptr);
    EXPECT_EQ(QString::fromStdString(Formats::WriteSvg(plan.wheelView->Picture(), Wheel::LightPalette())),
              ExpectedWheel("wheel-2026-10-25-true.svg"));
    // At the plan's own size the centre's date and notes are read: at least 9 pixels, where the day
    // has inner arcs and asides that make the picture wider.
    plan.resize(Forms::PlanWindow::DefaultSize);
    // (As wide as its controls need, at least: the faces Wine lends the Windows build are wider.)
    ASSERT_TRUE(QTest::qWaitFor([&plan] { return plan.height() == Forms::PlanWindow::DefaultSize.height() && plan.wheelView->height() > 320; }))
        << plan.width() << " x " << plan.height();
    const Wheel::Picture& picture = plan.wheelView->Picture();
    const double scale = std::min(plan.wheelView->width(), plan.wheelView->height()) / (2 * picture.radius);
    for (const auto& text : picture.groups.back().shapes)
        EXPECT_GE(text.size * scale, 9) << text.text << " at " << plan.wheelView->width() << " x " << plan.wheelView->height();
    // By the clock, the day it springs forward, with the Sacred Tortoise's points.
    Choose(0, "Europe/Madrid", "");
    plan.dateEdit->setDate(QDate(2026, 3, 29));
    plan.wheelMethodBox->setCurrentIndex(2);
    emit plan.wheelMethodBox->activated(2);
    EXPECT_EQ(QString::fromStdString(Formats::WriteSvg(plan.wheelView->Picture(), Wheel::LightPalette())),
              ExpectedWheel("wheel-2026-03-29-clock-ling-gui.svg"));

    // A screen reader: the picture by the plan's heading, each stretch as the plan writes its row
    // ("23:00–23:59", never "23:00 to 00:00 the next day") and its point as a row is spoken.
    QAccessibleInterface* wheel = QAccessible::queryAccessibleInterface(plan.wheelView);
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(wheel->text(QAccessible::Name), QString::fromStdString("The day as a wheel: " + plan.ShownPlan()->heading));
    const auto& stretches = plan.ShownPlan()->found.stretches;
    std::vector<std::string> spoken;
    for (int i = 0; i < wheel->childCount(); ++i) {
        QAccessibleInterface* part = wheel->child(i);
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->role(), QAccessible::Graphic);
        EXPECT_EQ(part->parent(), wheel);
        EXPECT_EQ(wheel->indexOfChild(part), i);
        EXPECT_TRUE(plan.wheelView->rect().contains(plan.wheelView->mapFromGlobal(part->rect().center()))) << i;
        spoken.push_back(part->text(QAccessible::Name).toStdString());
    }
    const auto& found = plan.ShownPlan()->found;
    for (const auto& stretch : stretches) {
        const std::string name = Wording::WrittenSpan(stretch, {2026, 3, 29}, found.utcFrom, found.utcTo) + ", " + Wording::SpokenPoints(stretch);
        EXPECT_NE(std::find(spoken.begin(), spoken.end(), name), spoken.end()) << name;
    }
    EXPECT_NE(std::find(spoken.begin(), spoken.end(), "23:00\u201323:59, K25 Gall Bladder, left hand back for a man, right hand back for a woman"),
              spoken.end());
}

TEST_F(TimeAndPlan, TheWheelStressesNowAndPrintsOnOnePage) {
    // By the clock, today's plan holds every minute of today: by the sun, just after midnight, the
    // clock's date is still the sun's yesterday and its plan not yet begun.
    Choose(0, "Europe/Madrid", "");
    auto& plan = OpenPlan();
    plan.resize(900, 900);
    // Today's plan: the hand at now, its stretch painted in the stressed colour.
    plan.dateEdit->setDate(TimeKeeping::Instance().Today());
    plan.tabs->setCurrentIndex(Forms::PlanWindow::WheelTab);
    ASSERT_NE(plan.wheelView, nullptr);
    QApplication::processEvents();
    const auto& picture = plan.wheelView->Picture();
    const Wheel::Shape* stressed = nullptr;
    for (const auto& group : picture.groups)
        for (const auto& shape : group.shapes)
            if (shape.kind == Wheel::Shape::Kind::Sector && shape.fill == Wheel::Ink::Now && shape.inner == 166 &&
                (!stressed || shape.to - shape.from > stressed->to - stressed->from))
                stressed = &shape;
    ASSERT_NE(stressed, nullptr) << "no stretch under the hand today";
    EXPECT_EQ(picture.groups.back().role, "hand");
    const QImage image = plan.wheelView->grab().toImage();
    const double side = std::min(plan.wheelView->width(), plan.wheelView->height());
    const double scale = side / (2 * picture.radius) * image.devicePixelRatio();
    // The middle of the stressed sector, just inside its outer edge, clear of its text.
    const auto middle = Wheel::PointAt(stressed->inner + 4, (stressed->from + stressed->to) / 2);
    const QPoint at(static_cast<int>(image.width() / 2.0 + middle.x * scale), static_cast<int>(image.height() / 2.0 + middle.y * scale));
    const auto& palette = plan.wheelView->Palette();
    EXPECT_EQ(image.pixelColor(at).name().toStdString(), std::string(palette[static_cast<std::size_t>(Wheel::Ink::Now)]));

    // On paper, with the wheel's tab in view: one page, the plan's heading over the wheel.
    Choose(2, "Europe/Madrid", "3.7W");
    plan.dateEdit->setDate(QDate(2026, 10, 25));
    const QString printout = OutputFolder() + "/plan-wheel-2026-10-25-true.pdf";
    QFile::remove(printout);
    plan.SetPrinterChooser([&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printout);
        return true;
    });
    Click(plan.printButton);
    EXPECT_TRUE(boxes.empty());
    EXPECT_GT(QFileInfo(printout).size(), 10000);
}
