// A long, random session on the main window (fixed seed): texts of every kind typed or pasted
// into any field, Enter, clicks on whatever is enabled, charts and the about window opened and
// closed every way there is. After every action the windows must still keep their promises.

#include "tests/gui/WindowDriver.h"

#include <random>

#include "Cycles/Cycles.h"
#include "Platform/IntegerConversion.h"
#include "Wording/Wording.h"

namespace {

// Drives the main window with random actions and keeps, beside it, its own record of what the
// window ought to show. Each turn reads the enabled buttons, performs one action, lets Observe
// work out from the change of buttons which step was accepted, and then lets CheckInvariants
// compare the window with that record. Observe has to run first, because it renews the expected
// lines that CheckInvariants reads. Charts open in the middle of an action, so their handler
// checks them against the pillars left by an earlier turn and the sex noted just before the press.
class RandomSession : public WindowTest {
protected:
    // Each draw moves the whole sequence on, so adding or removing one Pick changes every action
    // after it. The engine's numbers are fixed by the standard, but the distribution's are not:
    // another standard library may play a different session from the same seed.
    std::mt19937 random{20261215};

    // Gives 0 to count - 1, both included; count must be at least 1.
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }

    // A third of the texts are good entries for the field, so the session gets past each step.
    QString RandomTextFor(QLineEdit* field) {
        if (Pick(3) != 0) return RandomText();
        // 2002 to 2061, the years the tables cover.
        if (field == Form1->Edit1) return QString::number(2002 + Pick(60));
        if (field == Form1->Edit3) return QString::number(1 + Pick(12));
        // Stops at 28 so that the day exists in whatever month was accepted, February included.
        if (field == Form1->Edit4) return QString::number(1 + Pick(28));
        // Edit2 gets hour and minutes as four digits without a colon: 9 and 5 become "0905".
        return QString("%1%2").arg(Pick(24), 2, 10, QChar(u'0')).arg(Pick(60), 2, 10, QChar(u'0'));
    }

    QString RandomText() {
        // Beside plain digits there are signs, hex prefixes, a digit that is not ASCII, control
        // characters, and 99999999999, which is beyond a 32-bit integer's 2147483647.
        static const std::u16string pieces[] = {
            u"0", u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"9", u"20", u"03", u"14", u"30",
            u"+", u"-", u"$", u"x", u"0x", u" ", u".", u":", u"a", u"Z", u"\u00e9", u"\u0663", u"\u4e2d",
            u"\u0001", u"\u001b", u"\u007f", u"2003", u"1430", u"99999999999",
        };
        std::u16string text;
        // One text in ten is 200 pieces long, the others 1 to 6; a piece may itself be several
        // characters.
        const int length = Pick(10) == 0 ? 200 : 1 + Pick(6);
        for (int i = 0; i < length; ++i) text += pieces[Pick(static_cast<int>(std::size(pieces)))];
        return QString::fromStdU16String(text);
    }

    // The oracle: what each step accepted, and the moment the last accepted TIME computed.
    std::int32_t year_ = 0, month_ = 0, day_ = 0;
    // Empty until the first TIME is accepted. NEW does not clear them, since blank lines are
    // accepted without consulting them.
    std::optional<std::vector<std::string>> expectedLines_;
    std::optional<Cycles::PillarSet> expectedPillars_;

    // A step counts as accepted when its button led the enabled list before the action and no
    // longer does; a refused entry leaves the list as it was and the stored value untouched.
    void Observe(const std::string& enabledBefore, bool startedOver) {
        const auto now = EnabledButtons();
        // NEW also moves the step on, from MONTH back to YEAR for instance, which would read below
        // as an accepted month, so it is settled here first.
        if (startedOver) {
            EXPECT_EQ(now, "YEAR NEW ABOUT");
            return;
        }
        // EXPECT rather than ASSERT, because ASSERT can only be used in a function that returns
        // void.
        auto value = [](QLineEdit* field) {
            std::int32_t v = 0;
            EXPECT_TRUE(Platform::TryStrToInt(field->text().toStdU16String(), v)) << field->objectName().toStdString() << " [" << field->text().toStdString() << "]";
            return v;
        };
        const bool wasYear = enabledBefore.starts_with("YEAR"), wasMonth = enabledBefore.starts_with("MONTH");
        const bool wasDay = enabledBefore.starts_with("DAY"), wasTime = enabledBefore.starts_with("TIME");
        if (wasYear && !now.starts_with("YEAR")) year_ = value(Form1->Edit1);
        if (wasMonth && !now.starts_with("MONTH")) month_ = value(Form1->Edit3);
        if (wasDay && !now.starts_with("DAY")) day_ = value(Form1->Edit4);
        if (wasTime && !now.starts_with("TIME")) {
            const QString time = Form1->Edit2->text();
            std::int32_t hour = 0, minutes = 45;  // the clock's minutes, when the entry gave none
            // "14:30" gives 14 and 30; a bare "7" is all hour and keeps the 45 minutes. The size
            // is tested first so that index 2 exists.
            if (time.size() >= 3 && time[2] == u':') {
                EXPECT_TRUE(Platform::TryStrToInt(time.left(2).toStdU16String(), hour)) << time.toStdString();
                EXPECT_TRUE(Platform::TryStrToInt(time.mid(3).toStdU16String(), minutes)) << time.toStdString();
            } else {
                EXPECT_TRUE(Platform::TryStrToInt(time.toStdU16String(), hour)) << time.toStdString();
            }
            const auto moment = Cycles::PillarsOf(year_, month_, day_, hour, minutes);
            EXPECT_TRUE(moment) << year_ << "-" << month_ << "-" << day_ << " " << hour << ":" << minutes;
            expectedPillars_ = moment.Value();
            std::vector<std::string> lines;
            for (const auto& line : Wording::ComposePillarLines(moment.Value())) lines.push_back(line);
            expectedLines_ = lines;
        }
        if (now.find("NEW") == std::string::npos) ADD_FAILURE() << "NEW disabled";
    }

    void CheckInvariants(int action) {
        const auto enabled = EnabledButtons();
        int steps = 0;
        // Each enabled button adds 1, so the sum is the number of steps open at once.
        for (QPushButton* step : {Form1->Button1, Form1->Button6, Form1->Button7, Form1->Button2}) steps += step->isEnabled();
        ASSERT_EQ(steps, 1) << "action " << action << ": " << enabled;
        const auto lines = Lines();
        // Four empty strings mean that no answer is on show, and there is nothing to compare.
        if (lines != std::vector<std::string>(4)) {
            ASSERT_TRUE(expectedLines_) << "action " << action;
            ASSERT_EQ(lines, *expectedLines_) << "action " << action;
        }
        ASSERT_EQ(QApplication::activeModalWidget(), nullptr) << "action " << action;
        // A chart's timer may run only while the chart is visible. The casts give the list one
        // element type.
        for (TChartForm* chart : {static_cast<TChartForm*>(Form2), static_cast<TChartForm*>(Form3),
                                  static_cast<TChartForm*>(Form4), static_cast<TChartForm*>(Form5)})
            ASSERT_FALSE(!chart->isVisible() && chart->Timer1->isActive()) << "action " << action;
    }
};

TEST_F(RandomSession, ThousandsOfActionsKeepEveryPromise) {
    QLineEdit* const fields[] = {Form1->Edit1, Form1->Edit2, Form1->Edit3, Form1->Edit4};
    QPushButton* const buttons[] = {Form1->Button1, Form1->Button6, Form1->Button7, Form1->Button2,
                                    Form1->Button5, Form1->Button3, Form1->Button4, Form1->Button8};
    int chartsOpened = 0, aboutsOpened = 0;
    // Set before the press, because the chart opens and is checked while the press is still being
    // handled.
    std::optional<Cycles::Sex> pressed;

    // Charts and the about window are closed at random: BACK or OK, Enter, or the close box.
    std::function<void(QWidget*)> closeModal;
    // Held in a std::function declared beforehand so that the lambda can name itself when it
    // registers again.
    closeModal = [&](QWidget* modal) {
        if (auto* chart = qobject_cast<TChartForm*>(modal)) {
            ++chartsOpened;
            EXPECT_TRUE(pressed && expectedPillars_);
            // EXPECT does not stop the handler, so the values are tested again before they are
            // dereferenced.
            if (pressed && expectedPillars_) {
                const auto point = Cycles::SelectActivePoint(*expectedPillars_, *pressed);
                EXPECT_TRUE(point);
                // Compares addresses: the very window belonging to the point must have opened, not
                // merely one with the right texts.
                EXPECT_EQ(chart, &Forms::ChartWindow(*point));
                EXPECT_EQ(chart->findChild<QLabel*>("StaticText3")->text().toStdString(), Wording::PointLabel(*point));
                EXPECT_EQ(chart->findChild<QLineEdit*>("Edit1")->text(), QString::number(point->x));
                EXPECT_EQ(chart->findChild<QLineEdit*>("Edit3")->text(), point->PointerFromRight ? "1" : "0");
            }
        } else {
            ++aboutsOpened;
        }
        switch (Pick(3)) {
            case 0: modal->findChild<QPushButton*>("Button1")->click(); break;
            case 1: modal->close(); break;
            default:
                if (auto* button = modal->findChild<QPushButton*>("Button1")) {
                    button->setFocus();
                    QTest::keyClick(button, Qt::Key_Return);
                }
        }
        WhenModalOpens(closeModal);
    };
    WhenModalOpens(closeModal);

    constexpr int Actions = 4000;
    for (int action = 0; action < Actions; ++action) {
        const auto before = EnabledButtons();
        pressed.reset();
        bool startedOver = false;
        // Of ten draws, three enter text, one clears a field, two press Enter where the focus is,
        // and four go for a button.
        switch (Pick(10)) {
            case 0: case 1: case 2: {
                QLineEdit* field = fields[Pick(4)];
                field->setFocus();
                // Half the time the old text stays, so the new one is mixed with it.
                if (Pick(2)) field->clear();
                const QString text = RandomTextFor(field);
                if (Pick(2)) {
                    field->insert(text);  // as a paste does
                } else {
                    // Key by key: what a keyboard can type of it.
                    QString typed;
                    for (QChar c : text.left(8))
                        if (c.unicode() >= 0x20 && c.unicode() < 0x7f) typed += c;
                    QTest::keyClicks(field, typed);
                }
                break;
            }
            case 3: fields[Pick(4)]->clear(); break;
            case 4: case 5: {
                QWidget* focus = Focus();
                if (focus == Form1->Button5) pressed = Cycles::Sex::Man;
                if (focus == Form1->Button3) pressed = Cycles::Sex::Woman;
                startedOver = focus == Form1->Button4;
                if (focus) QTest::keyClick(focus, Qt::Key_Return);
                break;
            }
            default: {
                QPushButton* button = buttons[Pick(8)];
                // A disabled button makes an idle turn, but the checks below still run.
                if (!button->isEnabled()) break;
                if (button == Form1->Button5) pressed = Cycles::Sex::Man;
                if (button == Form1->Button3) pressed = Cycles::Sex::Woman;
                startedOver = button == Form1->Button4;
                // Sometimes a real click, sometimes Enter on the focused button.
                if (Pick(2)) Click(button);
                else {
                    button->setFocus();
                    QTest::keyClick(button, Qt::Key_Return);
                }
            }
        }
        Observe(before, startedOver);
        CheckInvariants(action);
        // An ASSERT that fails in CheckInvariants only leaves that function, so the loop has to
        // stop itself.
        if (HasFatalFailure()) return;
    }
    // The session went everywhere it should have.
    EXPECT_GT(chartsOpened, 20);
    // Without these counts a session that never got as far as a chart or the about window would
    // pass.
    EXPECT_GT(aboutsOpened, 20);
    EXPECT_TRUE(expectedLines_);
}

}  // namespace
