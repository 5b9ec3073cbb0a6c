// In every language the desktop speaks, each window a user comes to (the main window with an
// answer, the four charts, the about window, "Time and place", the plan with its plan, its search
// by a classical method and its wheel) shows every text whole: no text is cut by its control, no
// control lies over another or reaches out of its window, and in the pseudo-language nothing a
// user reads is left in English. Every fault is named, window, control and text, not only the first.

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSizeGrip>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimeZone>

#include <set>

#include "Cycles/Tables.h"
#include "Forms/Language.h"
#include "Forms/PlanWindow.h"
#include "Forms/TimeKeeping.h"
#include "Forms/TimePlaceWindow.h"
#include "Wording/Languages.h"
#include "WindowDriver.h"

namespace {

using Forms::TimeKeeping;

constexpr std::string_view Pseudo = "qps-ploc";

// A control's text as it is drawn: "&Find" shows "Find", "&&" one ampersand.
QString Shown(const QString& text) {
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size()) ++i;
        shown += text[i];
    }
    return shown;
}

// What of a text the pseudo-language did not write: everything outside its brackets, which nest
// where one message holds another, but for the zones' names (Europe/Madrid), the system's own.
QString OutsideBrackets(const QString& text) {
    static const QRegularExpression zoneName("[A-Za-z_]+(/[A-Za-z0-9_+\\-]+)+");
    QString outside;
    int depth = 0;
    for (const QChar c : text) {
        if (c == QChar(0x27E6)) ++depth;
        else if (c == QChar(0x27E7)) depth = std::max(0, depth - 1);
        else if (depth == 0) outside += c;
    }
    for (auto match = zoneName.globalMatch(outside); match.hasNext();) {
        const auto zone = match.next();
        if (QTimeZone::isTimeZoneIdAvailable(zone.captured().toLatin1())) outside.replace(zone.captured(), " ");
    }
    return outside;
}

// A stem's letter and a meridian's, as the hours and pillars are coded: "Bk", "Fe".
bool PillarCode(const QString& token) {
    return token.size() == 2 && Cycles::StemLetters.find(token[0].toLatin1()) != std::string_view::npos &&
           Cycles::MeridianLetters.find(token[1].toLatin1()) != std::string_view::npos;
}

class Inspection {
public:
    Inspection(bool pseudo, std::set<QString> names) : pseudo_(pseudo), names_(std::move(names)) {}

    // Every fault of one window in the state `state`.
    void Window(QWidget& window, const QString& state) {
        window_ = QString("%1 (%2)").arg(window.objectName(), state);
        // As the user sees it: the layouts laid out again after the last texts were set.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        Words(window, window.windowTitle(), "title");
        Walk(window);
    }

    const std::vector<std::string>& Faults() const { return faults_; }

private:
    void Fault(const QWidget& widget, const QString& what, const QString& text) {
        const QString name = widget.objectName().isEmpty() ? QString() : widget.objectName() + " ";
        faults_.push_back(QString("%1: %2%3 %4: \"%5\"").arg(window_, name, widget.metaObject()->className(), what, text).toStdString());
    }

    // Words of English where the pseudo-language should have written: a word outside its brackets
    // that is no code (LU7, F1, 3.7W, Bk), no single letter (a meridian's, a compass point's), no
    // name kept as it is in every language (the program's, a zone's, a language's own).
    void Words(const QWidget& widget, const QString& text, const QString& what) {
        if (!pseudo_ || text.isEmpty()) return;
        static const QRegularExpression word("[\\p{L}\\p{N}]+");
        for (auto match = word.globalMatch(OutsideBrackets(Shown(text))); match.hasNext();) {
            const QString token = match.next().captured();
            if (token.size() == 1 || token.contains(QRegularExpression("\\d")) || names_.count(token) || PillarCode(token)) continue;
            return Fault(widget, what + " left in English", text);
        }
    }

    // Controls made of parts of their own (a list's arrow and field, a table's scroll bars) are
    // laid out by the toolkit: their parts are not looked into.
    static bool Compound(const QWidget& widget) {
        return qobject_cast<const QAbstractScrollArea*>(&widget) || qobject_cast<const QComboBox*>(&widget) ||
               qobject_cast<const QAbstractSpinBox*>(&widget) || qobject_cast<const QTabBar*>(&widget) ||
               qobject_cast<const QLineEdit*>(&widget);
    }

    void Walk(QWidget& parent) {
        std::vector<QWidget*> shown;
        for (QObject* child : parent.children()) {
            auto* widget = qobject_cast<QWidget*>(child);
            // A layer drawn over the window for marks takes no room of its own, nor does the
            // window's corner that resizes it, which the toolkit keeps over the layout's margin.
            if (!widget || widget->isWindow() || !widget->isVisible() || widget->testAttribute(Qt::WA_TransparentForMouseEvents) ||
                qobject_cast<QSizeGrip*>(widget))
                continue;
            shown.push_back(widget);
        }
        for (std::size_t i = 0; i < shown.size(); ++i) {
            QWidget& widget = *shown[i];
            if (!parent.rect().contains(widget.geometry()))
                Fault(widget, QString("reaches out of %1 (%2,%3 %4x%5)").arg(parent.objectName().isEmpty() ? parent.metaObject()->className() : parent.objectName())
                                  .arg(widget.x()).arg(widget.y()).arg(widget.width()).arg(widget.height()), Text(widget));
            for (std::size_t j = i + 1; j < shown.size(); ++j)
                if (widget.geometry().intersects(shown[j]->geometry()))
                    Fault(widget, "lies over " + shown[j]->objectName() + " " + shown[j]->metaObject()->className(), Text(widget));
            Fits(widget);
            if (!Compound(widget)) Walk(widget);
        }
    }

    static QString Text(const QWidget& widget) {
        if (auto* label = qobject_cast<const QLabel*>(&widget)) return label->text();
        if (auto* button = qobject_cast<const QAbstractButton*>(&widget)) return button->text();
        if (auto* box = qobject_cast<const QComboBox*>(&widget)) return box->currentText();
        return QString();
    }

    void Fits(QWidget& widget) {
        const QFontMetrics metrics = widget.fontMetrics();
        if (auto* label = qobject_cast<QLabel*>(&widget)) {
            const QString text = label->text();
            if (text.isEmpty()) return;
            Words(widget, text, "text");
            const QRect room = label->contentsRect();
            if (label->wordWrap()) {
                if (label->heightForWidth(label->width()) > label->height()) Fault(widget, "is cut below", text);
                return;
            }
            const QRect needed = metrics.boundingRect(room, int(label->alignment()) | Qt::TextShowMnemonic, text);
            if (needed.width() > room.width() || needed.height() > room.height()) Fault(widget, "is cut", text);
            return;
        }
        if (auto* button = qobject_cast<QAbstractButton*>(&widget)) {
            const QString text = Shown(button->text());
            // OK and Cancel are Qt's own, said by Qt's catalogues, which have no pseudo-language.
            auto* box = qobject_cast<QDialogButtonBox*>(button->parentWidget());
            if (!box || box->standardButton(button) == QDialogButtonBox::NoButton) Words(widget, button->text(), "text");
            if (text.isEmpty()) return;
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            const bool check = qobject_cast<QCheckBox*>(button);
            const QRect room = widget.style()->subElementRect(check ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents, &option, button);
            const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
            if (metrics.horizontalAdvance(text) + icon > room.width() || metrics.height() > room.height()) Fault(widget, "is cut", button->text());
            return;
        }
        if (auto* box = qobject_cast<QComboBox*>(&widget)) {
            QStyleOptionComboBox option;
            option.initFrom(box);
            option.editable = box->isEditable();
            const QRect field = widget.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
            if (metrics.horizontalAdvance(box->currentText()) > field.width()) Fault(widget, "is cut", box->currentText());
            for (int i = 0; i < box->count(); ++i) Words(widget, box->itemText(i), "choice");
            return;
        }
        if (auto* bar = qobject_cast<QTabBar*>(&widget)) {
            const int padding = widget.style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
            for (int i = 0; i < bar->count(); ++i) {
                Words(widget, bar->tabText(i), "tab");
                const QRect tab = bar->tabRect(i);
                if (metrics.horizontalAdvance(Shown(bar->tabText(i))) + padding > tab.width() || !bar->rect().contains(tab))
                    Fault(widget, "tab is cut", bar->tabText(i));
            }
            return;
        }
        if (auto* table = qobject_cast<QTableWidget*>(&widget)) {
            for (int c = 0; c < table->columnCount(); ++c) {
                if (auto* header = table->horizontalHeaderItem(c)) Words(widget, header->text(), "column");
                for (int r = 0; r < table->rowCount(); ++r)
                    if (auto* item = table->item(r, c)) Words(widget, item->text(), "cell");
            }
            return;
        }
        if (auto* memo = qobject_cast<QPlainTextEdit*>(&widget)) {
            Words(widget, memo->toPlainText(), "text");
            // A text box may scroll down its lines, never hide their ends to the right.
            if (memo->horizontalScrollBar()->maximum() > 0) Fault(widget, "is cut at the right", memo->toPlainText().section('\n', 0, 0));
            return;
        }
        if (auto* field = qobject_cast<QLineEdit*>(&widget)) Words(widget, field->placeholderText(), "placeholder");
    }

    const bool pseudo_;
    const std::set<QString> names_;
    QString window_;
    std::vector<std::string> faults_;
};

// The languages listed beside the pseudo-language, among those whose windows are held to fit.
std::vector<std::string> LanguagesHeld() {
    std::vector<std::string> held;
    for (const auto& language : Wording::Languages())
        for (std::string_view code : {Pseudo, std::string_view("de"), std::string_view("zh-Hans")})
            if (language.code == code) held.emplace_back(code);
    return held;
}

class Layout : public WindowTest, public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        Forms::SpeakLanguage(QString::fromStdString(GetParam()));
        ASSERT_EQ(Wording::CurrentLanguage(), GetParam());
        TimeKeeping::Instance().Forget();
        WindowTest::SetUp();
    }
    void TearDown() override {
        WindowTest::TearDown();
        TimeKeeping::Instance().Forget();
        Forms::SpeakLanguage("en");
    }
};

TEST_P(Layout, EveryWindowShowsItsTextsWhole) {
    // By true solar time at Madrid: the longest line under the pillars, the longitude's notes.
    TimeKeeping::Instance().Choose({Cycles::TimeMode::TrueSolar, "Europe/Madrid", ""});
    // Names no language translates: the program's, the clock's, a date's pattern, each language's own.
    std::set<QString> names = {"Zentavo", "UTC", "GMT", "YYYY", "MM", "DD"};
    for (const auto& language : Wording::Languages())
        for (const QString& word : QString::fromUtf8(language.name.data(), static_cast<qsizetype>(language.name.size())).split(' ')) names.insert(word);
    Inspection inspection(GetParam() == Pseudo, names);

    // The charts, each found by the first moment of 2026-10-25's hours that opens a point on it.
    std::set<QWidget*> charts;
    for (int hour = 1; hour < 24 && charts.size() < 4; hour += 2)
        for (QPushButton* sex : {Form1->Button5, Form1->Button3}) {
            EnterMoment("2026", "10", "25", QString::number(hour * 100 + 30).rightJustified(4, '0').toLatin1().constData());
            WhenModalOpens([&](QWidget* chart) {
                if (charts.insert(chart).second) inspection.Window(*chart, "a point shown");
                chart->close();
            });
            Click(sex);
        }
    EXPECT_EQ(charts.size(), 4u);

    EnterMoment("2026", "10", "25", "1430");
    inspection.Window(*Form1, "an answer by true solar time");
    WhenModalOpens([&](QWidget* about) {
        inspection.Window(*about, "shown");
        about->close();
    });
    Click(Form1->Button8);

    {
        Forms::TimePlaceWindow place(Form1);
        place.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&place));
        inspection.Window(place, "true solar time, longitude estimated");
    }

    Form1->OpenPlan();
    Forms::PlanWindow& plan = *Form1->Plan();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&plan));
    plan.dateEdit->setDate(QDate(2026, 10, 25));
    inspection.Window(plan, "the plan of 2026-10-25");
    plan.tabs->setCurrentIndex(1);
    plan.methodBox->setCurrentIndex(3);
    plan.FillPoints();
    plan.fromEdit->setDate(QDate(2026, 10, 20));
    plan.daysBox->setValue(10);
    plan.Find();
    ASSERT_TRUE(plan.ShownSearch().has_value()) << plan.findHeading->text().toStdString();
    inspection.Window(plan, "a classical method's search");
    plan.tabs->setCurrentIndex(Forms::PlanWindow::WheelTab);
    inspection.Window(plan, "the day as a wheel");
    plan.close();

    EXPECT_TRUE(boxes.empty()) << boxes.front().text.toStdString();
    std::string all;
    for (const auto& fault : inspection.Faults()) all += "\n  " + fault;
    EXPECT_TRUE(inspection.Faults().empty()) << inspection.Faults().size() << " faults in " << GetParam() << ":" << all;
}

// The printer the print dialog would set up for a PDF file.
bool ToFile(QPrinter& printer, const QString& file) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    return true;
}

// The plan and its wheel on paper, in the language: each page's words are read back by
// gui.layout-printouts (LayoutPrintouts.sh), which holds them inside the page.
TEST_P(Layout, ThePlanAndItsWheelArePrinted) {
    TimeKeeping::Instance().Choose({Cycles::TimeMode::TrueSolar, "Europe/Madrid", ""});
    Form1->OpenPlan();
    Forms::PlanWindow& plan = *Form1->Plan();
    plan.dateEdit->setDate(QDate(2026, 10, 25));
    const QString folder = QStringLiteral(ZENTAVO_TEST_OUTPUT) + "/" + QGuiApplication::platformName();
    QDir().mkpath(folder);
    for (const auto& [tab, name] : {std::pair{0, "plan"}, std::pair{Forms::PlanWindow::WheelTab, "wheel"}}) {
        plan.tabs->setCurrentIndex(tab);
        const QString printout = QString("%1/layout-%2-%3.pdf").arg(folder, QString::fromStdString(GetParam()), name);
        QFile::remove(printout);
        plan.SetPrinterChooser([&](QPrinter& printer) { return ToFile(printer, printout); });
        Click(plan.printButton);
        EXPECT_GT(QFileInfo(printout).size(), 1000) << printout.toStdString();
    }
    EXPECT_TRUE(boxes.empty());
    plan.close();
}

INSTANTIATE_TEST_SUITE_P(Languages, Layout, ::testing::ValuesIn(LanguagesHeld()),
                         [](const auto& language) { return QString::fromStdString(language.param).remove('-').toStdString(); });

}  // namespace
