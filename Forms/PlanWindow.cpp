#include "Forms/PlanWindow.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QPrintDialog>
#include <QPrinter>
#include <QBuffer>
#include <QPdfWriter>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QStandardPaths>
#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextDocument>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <ctime>

#include "Classical/Points.h"
#include "Formats/ICalendar.h"
#include "Cycles/Tables.h"
#include "Forms/TimeKeeping.h"
#include "Forms/TimePlaceWindow.h"
#include "Forms/Unit1.h"
#include "Forms/WheelView.h"
#include "Platform/Controls.h"
#include "Platform/Dialogs.h"
#include "Platform/Handlers.h"
#include "Platform/WholeFile.h"
#include "Views/Wheel.h"
#include "Wording/Wording.h"
#include "Wording/Names.h"
#include "Readers/Queries.h"

namespace Forms {
namespace {

// The open point's columns, the day and hour the classical methods read, their four answers, what
// the point a method was searched for is in the double-hour, a note.
constexpr const char* ColumnNames[] = {
    QT_TRANSLATE_NOOP("Forms::PlanWindow", "Date"), QT_TRANSLATE_NOOP("Forms::PlanWindow", "Time"),
    QT_TRANSLATE_NOOP("Forms::PlanWindow", "Hour"), QT_TRANSLATE_NOOP("Forms::PlanWindow", "Meridian"),
    QT_TRANSLATE_NOOP("Forms::PlanWindow", "Man"), QT_TRANSLATE_NOOP("Forms::PlanWindow", "Woman"),
    QT_TRANSLATE_NOOP("Forms::PlanWindow", "Day, hour read"), QT_TRANSLATE_NOOP("Forms::PlanWindow", "Na Jia"),
    QT_TRANSLATE_NOOP("Forms::PlanWindow", "Na Zi"), QT_TRANSLATE_NOOP("Forms::PlanWindow", "Ling Gui"),
    QT_TRANSLATE_NOOP("Forms::PlanWindow", "Fei Teng"), QT_TRANSLATE_NOOP("Forms::PlanWindow", "Role"),
    QT_TRANSLATE_NOOP("Forms::PlanWindow", "Note")};
// The columns' names in the language spoken now.
QStringList Columns() {
    QStringList names;
    for (const char* name : ColumnNames) names << QCoreApplication::translate("Forms::PlanWindow", name);
    return names;
}
constexpr int ColumnCount = static_cast<int>(std::size(ColumnNames));
enum Column {
    DateColumn, TimeColumn, HourColumn, MeridianColumn, ManColumn, WomanColumn, ReadColumn, NaJiaColumn,
    RoleColumn = 11, NoteColumn = 12
};

// Where the stem method's choice is kept: with the time and place, under the program's settings.
constexpr const char* PartnerKey = "methods/partner";

// The cells of one row, column by column.
QStringList RowCells(const Wording::StretchRowText& row, const Classical::StretchMethods& methods,
                     const std::optional<Classical::MethodQuery>& searched, const QString& note) {
    QStringList cells = {QString::fromStdString(row.date), QString::fromStdString(row.time), QString::fromStdString(row.hour),
                         QString::fromStdString(row.meridian), QString::fromStdString(Wording::PointAtPlace(row.manCode, row.manPlace)),
                         QString::fromStdString(Wording::PointAtPlace(row.womanCode, row.womanPlace)),
                         QString::fromStdString(Wording::ReadingCell(methods.hour))};
    for (const auto& answer : methods.answers) cells << QString::fromStdString(Wording::MethodCodes(answer));
    cells << (searched ? QString::fromStdString(Wording::RoleFound(methods, *searched)) : QString());
    return cells << note;
}

// The columns a table shows: a classical method's search shows the day and hour read, its own
// answer and what the point searched for is in it, not the open point's.
std::vector<int> ShownColumns(const PlanWindow::Shown& shown) {
    if (!shown.method) {
        std::vector<int> columns;
        for (int c = 0; c < ColumnCount; ++c)
            if (c != RoleColumn) columns.push_back(c);
        return columns;
    }
    return {DateColumn, TimeColumn, ReadColumn, NaJiaColumn + static_cast<int>(shown.method->method), RoleColumn, NoteColumn};
}

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The code of the point or meridian chosen from the list ("F1", "LU7", "f"), empty where the field
// holds a text of its own.
QString ListedCode(const QComboBox& box) {
    const int listed = box.currentIndex();
    return listed >= 0 && box.itemText(listed).trimmed() == box.currentText().trimmed() ? box.itemData(listed).toString() : QString();
}

Cycles::CivilDate CivilOf(const QDate& date) { return {date.year(), date.month(), date.day()}; }


bool LongitudeIsEstimated(const Cycles::TimeSetting& setting) {
    return setting.mode != Cycles::TimeMode::Clock && TimeKeeping::Instance().LongitudeIsEstimated();
}

// The classical methods by their titles, each begun with a capital: "Stem method (Na Jia Fa)".
void AddMethodTitles(QComboBox& box) {
    for (const auto method : Classical::EveryMethod) {
        box.addItem(QString::fromStdString(Wording::Capitalised(Wording::MethodTitle(method))));
    }
}

QTableWidget* MakeTable(QWidget* parent, const QString& name) {
    auto* table = new QTableWidget(0, ColumnCount, parent);
    table->setObjectName(name);
    table->setHorizontalHeaderLabels(Columns());
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->verticalHeader()->setVisible(false);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setAlternatingRowColors(true);
    return table;
}

// A tab's heading over its table: the day, the time followed and the clock, to be read and copied.
QLabel* MakeHeading(QWidget* page, const QString& name) {
    auto* heading = new QLabel(page);
    heading->setObjectName(name);
    heading->setWordWrap(true);
    heading->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return heading;
}

// The plan's three pillar lines, as the window and the printout show them.
QStringList PillarLines(const PlanWindow::Shown& shown) {
    QStringList lines;
    for (const auto& line : shown.pillars) lines << Q(line);
    return lines;
}

// The printed page: black on white whatever the screen's theme, the heading above the table.
// The printout's title, heading and pillar lines, its body left open.
QString PrintedHeading(const PlanWindow::Shown& shown) {
    // In the desktop's own face: a family every system has under that name (Windows knows no
    // "sans-serif") and one the PDF writer can embed as text.
    const QString family = QApplication::font().family().toHtmlEscaped();
    QString html = "<html><body style=\"color:#000; background:#fff; font-family: '" + family + "'; font-size: 8pt\">";
    html += "<h2>" + Q(shown.title).toHtmlEscaped() + "</h2><p>" + Q(shown.heading).toHtmlEscaped() + "</p>";
    if (!shown.pillars.empty()) html += "<p>" + PillarLines(shown).join("<br>") + "</p>";
    return html;
}

QString PrintedPage(const PlanWindow::Shown& shown) {
    QString html = PrintedHeading(shown);
    // The note column only where a row has a note: the table then fits the page's width.
    const auto& rows = shown.rows;
    const bool notes = std::any_of(rows.begin(), rows.end(), [](const auto& row) { return !row.reach.empty(); });
    // On paper the plan leaves out the day and hour read (its heading has the day's pillars), and
    // the note column where no row has a note: the table then fits the page's width.
    std::vector<int> columns = ShownColumns(shown);
    std::erase_if(columns, [&](int c) { return (c == NoteColumn && !notes) || (c == ReadColumn && !shown.method); });
    html += "<table border='1' cellspacing='0' cellpadding='2' style='border-color:#000'><tr>";
    const QStringList names = Columns();
    for (int c : columns) html += "<th align='left' style='white-space: nowrap'>" + names[c] + "</th>";
    html += "</tr>";
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const QStringList cells = RowCells(rows[r], shown.methods[r], shown.method, Q(rows[r].reach));
        html += "<tr>";
        for (int c : columns) html += "<td style='white-space: nowrap'>" + cells[c].toHtmlEscaped() + "</td>";
        html += "</tr>";
    }
    if (shown.found.stretches.empty())
        html += "<tr><td colspan='" + QString::number(columns.size()) + "'>" + Q(Wording::AsSentence(Wording::NotOpenInTheseDays())) +
                "</td></tr>";
    return html + "</table></body></html>";
}

}  // namespace

PlanWindow::PlanWindow(QWidget* parent) : QDialog(parent) {
    setObjectName("PlanWindow");
    setSizeGripEnabled(true);
    // Made in the order Tab moves through them: the date's row, the tabs, the buttons.
    QHBoxLayout* top = MakeDateRow();
    MakeTabs();
    QHBoxLayout* bottom = MakeButtonRow();
    LayOut(top, bottom);
    ConnectControls();
    FollowTheClock();
    AddShortcuts();
    FollowTimeKeeping();
    UseStandardDialogs();
    Retranslate();
    modeBox->setCurrentIndex(TimeModeIndex(TimeKeeping::Instance().Choice().mode));
    ShowPlan();
}

QHBoxLayout* PlanWindow::MakeDateRow() {
    auto* top = new QHBoxLayout;
    dateEdit = new DateField(TimeKeeping::Instance().Today(), this);
    dateEdit->setObjectName("dateEdit");
    modeBox = new QComboBox(this);
    modeBox->setObjectName("planModeBox");
    modeBox->addItems(TimeModeChoices());
    timePlaceButton = new QPushButton(this);
    timePlaceButton->setObjectName("planTimePlaceButton");
    partnerBox = new QCheckBox(this);
    partnerBox->setObjectName("partnerBox");
    partnerBox->setChecked(QSettings().value(PartnerKey).toBool());
    dateLabel_ = new QLabel(this);
    dateLabel_->setBuddy(dateEdit);
    modeLabel_ = new QLabel(this);
    modeLabel_->setBuddy(modeBox);
    top->addWidget(dateLabel_);
    top->addWidget(dateEdit);
    top->addSpacing(12);
    top->addWidget(modeLabel_);
    top->addWidget(modeBox);
    top->addWidget(timePlaceButton);
    top->addSpacing(12);
    top->addWidget(partnerBox);
    top->addStretch();
    return top;
}

void PlanWindow::MakeTabs() {
    tabs = new QTabWidget(this);
    tabs->setObjectName("tabs");
    tabs->addTab(MakePlanTab(), QString());
    tabs->addTab(MakeFindTab(), QString());
    // The wheel's tab costs nothing until it is opened.
    wheelPage = new QWidget(tabs);
    wheelPage->setObjectName("wheelPage");
    tabs->addTab(wheelPage, QString());
}

QWidget* PlanWindow::MakePlanTab() {
    auto* planPage = new QWidget(tabs);
    auto* planLayout = new QVBoxLayout(planPage);
    planHeading = MakeHeading(planPage, "planHeading");
    planTable = MakeTable(planPage, "planTable");
    planLayout->addWidget(planHeading);
    planLayout->addWidget(planTable, 1);
    return planPage;
}

QWidget* PlanWindow::MakeFindTab() {
    auto* findPage = new QWidget(tabs);
    auto* findLayout = new QVBoxLayout(findPage);
    QHBoxLayout* query = MakeQueryRow(findPage);
    findHeading = MakeHeading(findPage, "findHeading");
    findTable = MakeTable(findPage, "findTable");
    findLayout->addLayout(query);
    findLayout->addWidget(findHeading);
    findLayout->addWidget(findTable, 1);
    return findPage;
}

QHBoxLayout* PlanWindow::MakeQueryRow(QWidget* findPage) {
    auto* query = new QHBoxLayout;
    methodBox = new QComboBox(findPage);
    methodBox->setObjectName("methodBox");
    methodBox->addItem(QString());
    AddMethodTitles(*methodBox);
    MakePointBox(findPage);
    fromEdit = new DateField(TimeKeeping::Instance().Today(), findPage);
    fromEdit->setObjectName("fromEdit");
    daysBox = new QSpinBox(findPage);
    daysBox->setObjectName("daysBox");
    daysBox->setRange(1, Cycles::LongestSearchDays);
    daysBox->setValue(7);
    findButton = new QPushButton(findPage);
    findButton->setObjectName("findButton");
    QWidget* const labelled[] = {methodBox, pointBox, fromEdit, daysBox};
    for (std::size_t i = 0; i < std::size(labelled); ++i) {
        QWidget* const field = labelled[i];
        auto* label = queryLabels_[i] = new QLabel(findPage);
        label->setBuddy(field);
        query->addWidget(label);
        query->addWidget(field);
    }
    query->addWidget(findButton);
    query->addStretch();
    return query;
}

void PlanWindow::MakePointBox(QWidget* findPage) {
    pointBox = new QComboBox(findPage);
    pointBox->setObjectName("pointBox");
    pointBox->setEditable(true);
    pointBox->setInsertPolicy(QComboBox::NoInsert);
    FillPoints();
    // The list offers what contains the letters typed, and the field keeps what was typed: a
    // letter is a meridian's code of its own (l is Liver), never the start of a name completed in
    // the field.
    pointBox->completer()->setCompletionMode(QCompleter::PopupCompletion);
    pointBox->completer()->setFilterMode(Qt::MatchContains);
    pointBox->completer()->setCaseSensitivity(Qt::CaseInsensitive);
}

QHBoxLayout* PlanWindow::MakeButtonRow() {
    auto* bottom = new QHBoxLayout;
    calendarButton = new QPushButton(this);
    calendarButton->setObjectName("calendarButton");
    printButton = new QPushButton(this);
    printButton->setObjectName("printButton");
    auto* closeButton = closeButton_ = new QPushButton(this);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
    bottom->addWidget(calendarButton);
    bottom->addWidget(printButton);
    bottom->addStretch();
    bottom->addWidget(closeButton);
    return bottom;
}

void PlanWindow::LayOut(QHBoxLayout* top, QHBoxLayout* bottom) {
    // Room for a whole date beside the calendar button whatever the face: the edits' own measure
    // falls a digit short with the faces Wine lends the Windows build.
    for (DateField* edit : {dateEdit, fromEdit})
        edit->setFixedWidth(edit->fontMetrics().horizontalAdvance("2026-12-31") +
                              edit->style()->pixelMetric(QStyle::PM_SmallIconSize) + 32);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(tabs, 1);
    layout->addLayout(bottom);
    resize(DefaultSize);
    // Enter belongs to the field or the row it is pressed in (a row's Enter takes its moment),
    // never to a button nobody pointed at.
    for (QPushButton* button : findChildren<QPushButton*>()) button->setAutoDefault(false);
}

void PlanWindow::ConnectControls() {
    const auto guarded = [this](void (PlanWindow::*handler)()) {
        return [this, handler] { Platform::RunHandler([&] { (this->*handler)(); }); };
    };
    connect(dateEdit, &DateField::dateChanged, this, guarded(&PlanWindow::ShowPlan));
    // A date that cannot be read leaves no plan in view that seems to be of it.
    connect(dateEdit, &DateField::refused, this, [this](const QString& problem) { Platform::RunHandler([&] { RefusePlan(problem); }); });
    connect(modeBox, &QComboBox::activated, this, guarded(&PlanWindow::UpdateMode));
    connect(timePlaceButton, &QPushButton::clicked, this, [this] { TimePlaceWindow(this).exec(); });
    connect(findButton, &QPushButton::clicked, this, guarded(&PlanWindow::Find));
    connect(methodBox, &QComboBox::activated, this, guarded(&PlanWindow::FillPoints));
    connect(partnerBox, &QCheckBox::toggled, this, [this](bool partner) {
        Platform::RunHandler([&] {
            QSettings settings;
            if (partner) settings.setValue(PartnerKey, true);
            else settings.remove(PartnerKey);
            ShowAgain();
        });
    });
    connect(pointBox->lineEdit(), &QLineEdit::returnPressed, this, guarded(&PlanWindow::Find));
    connect(calendarButton, &QPushButton::clicked, this, guarded(&PlanWindow::AddToCalendar));
    connect(tabs, &QTabWidget::currentChanged, this, guarded(&PlanWindow::UpdateButtons));
    connect(tabs, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == WheelTab) Platform::RunHandler([this] { ShowWheel(); });
    });
    connect(printButton, &QPushButton::clicked, this, guarded(&PlanWindow::Print));
    connect(planTable, &QTableWidget::cellActivated, this,
            [this](int row, int) { Platform::RunHandler([&] { TakeStretch(plan_, row); }); });
    connect(findTable, &QTableWidget::cellActivated, this,
            [this](int row, int) { Platform::RunHandler([&] { TakeStretch(search_, row); }); });
}

void PlanWindow::FollowTheClock() {
    // The hand follows the clock while the plan is of today: looked at twice a minute.
    auto* minutes = new QTimer(this);
    connect(minutes, &QTimer::timeout, this, [this] {
        if (wheelView && tabs->currentIndex() == WheelTab && dateEdit->date() == TimeKeeping::Instance().Today())
            Platform::RunHandler([this] { ShowWheel(); });
    });
    minutes->start(30000);
}

void PlanWindow::AddShortcuts() {
    for (auto [keys, button] : {std::pair{QKeySequence(QKeySequence::Print), printButton},
                                std::pair{QKeySequence(QKeySequence::Save), calendarButton}})
        connect(new QShortcut(keys, this), &QShortcut::activated, button, &QPushButton::click);
}

void PlanWindow::FollowTimeKeeping() {
    connect(&TimeKeeping::Instance(), &TimeKeeping::Changed, this, [this] {
        Platform::RunHandler([this] {
            modeBox->setCurrentIndex(TimeModeIndex(TimeKeeping::Instance().Choice().mode));
            // "Forget" takes the stem method's choice too.
            const QSignalBlocker quiet(partnerBox);
            partnerBox->setChecked(QSettings().value(PartnerKey).toBool());
            ShowAgain();
        });
    });
}

void PlanWindow::UseStandardDialogs() {
    chooseFile_ = [this](const QString& suggested) {
        return QFileDialog::getSaveFileName(this, tr("Add to calendar"), suggested, tr("iCalendar files (*.ics)"));
    };
    choosePrinter_ = [this](QPrinter& printer) {
        QPrintDialog dialog(&printer, this);
        return dialog.exec() == QDialog::Accepted;
    };
}

void PlanWindow::ShowAgain() {
    ShowPlan();
    if (search_) Find();
}

void PlanWindow::FillPoints() {
    const int method = methodBox->currentIndex();
    const QString listed = ListedCode(*pointBox);
    const QString previous = listed.isEmpty() ? pointBox->currentText().section(' ', 0, 0) : listed;
    pointBox->clear();
    if (method <= 0) {
        for (const char letter : Cycles::MeridianLetters) pointBox->addItem(Q(Wording::MeridianName(letter)), QString(QChar(letter)));
        for (std::size_t index = 0; index < 60; ++index) {
            std::string_view code = Cycles::PointCodes.substr(3 * index, 3);
            if (code.back() == ' ') code.remove_suffix(1);
            pointBox->addItem(Q(Wording::PointOfMeridian(code, Wording::MeridianName(Cycles::MeridianLetters[index / 5]))), Q(std::string(code)));
        }
        pointBox->setAccessibleName(tr("Point or meridian"));
    } else {
        // The points this method can open, by their WHO codes and names.
        const auto chosen = Classical::EveryMethod[static_cast<std::size_t>(method - 1)];
        for (const auto code : Classical::PointsNamedBy(chosen))
            pointBox->addItem(QString::fromStdString(Wording::CodeAndName(code)), Q(std::string(code)));
        pointBox->setAccessibleName(tr("Point"));
    }
    int kept = pointBox->findData(previous);
    if (kept < 0) kept = pointBox->findText(previous + " ", Qt::MatchStartsWith);
    pointBox->setCurrentIndex(kept >= 0 ? kept : 0);
}

void PlanWindow::UpdateMode() {
    auto& keeping = TimeKeeping::Instance();
    TimeChoice choice = keeping.Choice();
    choice.mode = TimeModes[modeBox->currentIndex()];
    if (choice == keeping.Choice() && keeping.IsChosen()) return;
    keeping.Choose(choice);
}

void PlanWindow::RefusePlan(const QString& problem) {
    plan_.reset();
    planTable->setRowCount(0);
    planHeading->setText(problem);
    if (wheelView) ShowWheel();
    UpdateButtons();
}

void PlanWindow::RefuseSearch(const QString& problem) {
    search_.reset();
    findTable->setRowCount(0);
    findHeading->setText(problem);
    UpdateButtons();
}

void PlanWindow::ShowPlan() {
    if (dateEdit->Refused()) return RefusePlan(dateEdit->Problem());
    auto& keeping = TimeKeeping::Instance();
    const QDate date = dateEdit->date();
    Shown shown = Views::DayPlan(CivilOf(date), TimeFollowed(), ClockFollowed());
    if (shown.problem) return RefusePlan(Q(Wording::Refused(*shown.problem)));
    planHeading->setText(Q(shown.heading) + "\n" + PillarLines(shown).join("\n"));
    plan_ = std::move(shown);
    // The stretch of now is marked when the plan is of today.
    const std::int64_t now = QDateTime::currentSecsSinceEpoch() / 60;
    Fill(*planTable, *plan_, date == keeping.Today() ? now : -1);
    if (wheelView) ShowWheel();
}

void PlanWindow::Retranslate() {
    setWindowTitle(tr("Plan"));
    dateLabel_->setText(tr("&Date:"));
    dateEdit->setAccessibleName(tr("Date of the plan"));
    modeLabel_->setText(tr("Time &kept by:"));
    modeBox->setAccessibleName(tr("Time kept by"));
    const QStringList modes = TimeModeChoices();
    for (int i = 0; i < modes.size(); ++i) modeBox->setItemText(i, modes[i]);
    timePlaceButton->setText(tr("Time and place…"));
    partnerBox->setText(tr("Stem method: part&ner days"));
    partnerBox->setToolTip(Q(Wording::Capitalised(Wording::PartnerDaysText())));
    partnerBox->setAccessibleName(tr("Stem method: a closed hour takes its partner day's point"));
    tabs->setTabText(0, tr("The day's p&lan"));
    tabs->setTabText(1, tr("&When is it open?"));
    tabs->setTabText(WheelTab, tr("The day as a wh&eel"));
    // A table with nothing in it yet shows every column; one with rows is filled again below.
    for (QTableWidget* table : {planTable, findTable})
        if (table->rowCount() == 0 && table->columnCount() == ColumnCount) table->setHorizontalHeaderLabels(Columns());
    planTable->setAccessibleName(tr("The day's plan"));
    findTable->setAccessibleName(tr("When the point is open"));
    methodBox->setItemText(0, tr("Open point (the chart)"));
    for (std::size_t i = 0; i < std::size(Classical::EveryMethod); ++i)
        methodBox->setItemText(static_cast<int>(i) + 1,
                               Q(Wording::Capitalised(Wording::MethodTitle(Classical::EveryMethod[i]))));
    methodBox->setAccessibleName(tr("Method"));
    fromEdit->setAccessibleName(tr("From"));
    daysBox->setAccessibleName(tr("Days"));
    findButton->setText(tr("&Find"));
    const QString labels[] = {tr("&Method:"), tr("P&oint:"), tr("F&rom:"), tr("D&ays:")};
    for (std::size_t i = 0; i < std::size(labels); ++i) queryLabels_[i]->setText(labels[i]);
    calendarButton->setText(tr("Add to &calendar…"));
    printButton->setText(tr("&Print…"));
    closeButton_->setText(tr("Close"));
    if (wheelView) RetranslateWheel();
}

void PlanWindow::RetranslateWheel() {
    wheelMethodBox->setAccessibleName(tr("Method on the wheel"));
    wheelLabel_->setText(tr("Method on the w&heel:"));
    for (std::size_t i = 0; i < std::size(Classical::EveryMethod); ++i)
        wheelMethodBox->setItemText(static_cast<int>(i), Q(Wording::Capitalised(Wording::MethodTitle(Classical::EveryMethod[i]))));
}

void PlanWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange && closeButton_) {
        Retranslate();
        FillPoints();
        // The tables, headings and the wheel in the new words.
        Platform::RunHandler([this] { ShowAgain(); });
    }
    QDialog::changeEvent(event);
}

void PlanWindow::MakeWheel() {
    auto* layout = new QVBoxLayout(wheelPage);
    auto* top = new QHBoxLayout;
    wheelMethodBox = new QComboBox(wheelPage);
    wheelMethodBox->setObjectName("wheelMethodBox");
    AddMethodTitles(*wheelMethodBox);
    wheelLabel_ = new QLabel(wheelPage);
    wheelLabel_->setBuddy(wheelMethodBox);
    RetranslateWheel();
    top->addWidget(wheelLabel_);
    top->addWidget(wheelMethodBox);
    top->addStretch();
    wheelView = new WheelView(wheelPage);
    layout->addLayout(top);
    layout->addWidget(wheelView, 1);
    connect(wheelMethodBox, &QComboBox::activated, this, [this] { Platform::RunHandler([this] { ShowWheel(); }); });
}

void PlanWindow::ShowWheel() {
    if (!wheelView) MakeWheel();
    if (!plan_) {
        wheelView->SetPicture({});
        return;
    }
    const QDate date = dateEdit->date();
    Views::WheelAsked asked;
    asked.date = CivilOf(date);
    asked.method = Classical::EveryMethod[static_cast<std::size_t>(std::max(0, wheelMethodBox->currentIndex()))];
    asked.supplement = plan_->followed.supplement;
    if (date == TimeKeeping::Instance().Today()) asked.handAt = QDateTime::currentSecsSinceEpoch() / 60;
    wheelView->SetPicture(Views::WheelOfDay(*plan_, ClockFollowed(), asked).picture);
}

Views::Followed PlanWindow::TimeFollowed() const {
    const auto setting = TimeKeeping::Instance().Setting();
    return {setting, LongitudeIsEstimated(setting),
            partnerBox->isChecked() ? Classical::NaJiaSupplement::PartnerDay : Classical::NaJiaSupplement::None};
}

Views::Clock PlanWindow::ClockFollowed() const {
    const auto& keeping = TimeKeeping::Instance();
    return {keeping.Source(), keeping.ZoneName().toStdString(), false};
}

void PlanWindow::Find() {
    const auto supplement = partnerBox->isChecked() ? Classical::NaJiaSupplement::PartnerDay : Classical::NaJiaSupplement::None;
    const int method = methodBox->currentIndex();
    // A choice of the list by its code, whatever the language writes around it ("F1 (Small
    // Intestine)", "LU7 Lieque"); or whatever was typed: a code, a letter, a meridian.
    QString text = ListedCode(*pointBox);
    if (text.isEmpty()) {
        text = pointBox->currentText().trimmed();
        if (const int open = static_cast<int>(text.indexOf(" (")); open > 0) text = text.left(open);
        if (method > 0) text = text.section(' ', 0, 0);
    }
    const auto methodRead = Readers::ReadMethodQuery(
        Classical::MethodOption(Classical::EveryMethod[static_cast<std::size_t>(std::max(method, 1) - 1)]), text.toStdString(), supplement);
    const auto pointRead = Views::ReadSearchedPoint(text.toStdString());
    if (method > 0 && !methodRead) return RefuseSearch(Q(Wording::Refused(methodRead.Refusal())));
    if (method == 0 && !pointRead) return RefuseSearch(Q(Wording::Refused(pointRead.Refusal())));
    const Classical::MethodQuery methodQuery = methodRead ? methodRead.Value() : Classical::MethodQuery{};
    const Cycles::PointQuery query = pointRead ? pointRead.Value() : Cycles::PointQuery{};
    if (const QString unread = fromEdit->Problem(); !unread.isEmpty()) return RefuseSearch(unread);
    const Cycles::CivilDate from = CivilOf(fromEdit->date());
    const int days = daysBox->value();
    Shown shown = method > 0 ? Views::MethodSearch(methodQuery, from, days, TimeFollowed(), ClockFollowed())
                             : Views::PointSearch(query, from, days, TimeFollowed(), ClockFollowed());
    if (shown.problem) return RefuseSearch(Q(Wording::Refused(*shown.problem)));
    findHeading->setText(Q(shown.heading) + (shown.notFound.empty() ? QString() : "\n" + Q(Wording::AsSentence(shown.notFound))));
    search_ = std::move(shown);
    Fill(*findTable, *search_, -1);
}

void PlanWindow::UpdateButtons() {
    const auto& shown = InView();
    calendarButton->setEnabled(shown && !shown->found.stretches.empty());
    printButton->setEnabled(shown.has_value());
}

void PlanWindow::Fill(QTableWidget& table, const Shown& shown, std::int64_t nowUtcMinute) {
    const auto& rows = shown.rows;
    // The table holds the columns it shows and no others: a hidden column would still be read out
    // by a screen reader, cell by cell.
    const auto shownColumns = ShownColumns(shown);
    QStringList headers;
    const QStringList names = Columns();
    for (int c : shownColumns) headers << names[c];
    table.clearSelection();
    table.setRowCount(0);
    table.setColumnCount(static_cast<int>(shownColumns.size()));
    table.setHorizontalHeaderLabels(headers);
    table.setRowCount(static_cast<int>(rows.size()));
    int current = -1;
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const auto& row = rows[static_cast<std::size_t>(r)];
        const auto& stretch = shown.found.stretches[static_cast<std::size_t>(r)];
        const bool now = stretch.utcFirst <= nowUtcMinute && nowUtcMinute < stretch.utcEnd;
        if (now) current = r;
        const QString note = now ? Q(Wording::NowNote(row.reach)) : Q(row.reach);
        const auto& methods = shown.methods[static_cast<std::size_t>(r)];
        const QStringList cells = RowCells(row, methods, shown.method, note);
        // Each cell is read as what it shows, under its column's name; the row's summary (the open
        // point's, or the searched method's line, with the offsets of a time the clock shows
        // twice) is every cell's description. A method's cell tells its whole line on hover.
        const QString spoken = Q(shown.spoken[static_cast<std::size_t>(r)]) + (now ? tr(", now") : QString());
        for (int k = 0; k < static_cast<int>(shownColumns.size()); ++k) {
            const int c = shownColumns[static_cast<std::size_t>(k)];
            auto* item = new QTableWidgetItem(cells[c]);
            item->setData(Qt::AccessibleDescriptionRole, spoken);
            if (c >= NaJiaColumn && c < RoleColumn)
                item->setToolTip(Q(Wording::MethodLine(methods.answers[static_cast<std::size_t>(c - NaJiaColumn)], methods.hour)));
            if (now) {
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
            }
            table.setItem(r, k, item);
        }
    }
    UpdateButtons();
    table.resizeColumnsToContents();
    // The columns' new widths may call for a horizontal scroll bar, which takes the bottom row's
    // room: the view settles its ranges and its scroll bars (shown or hidden on a queued call)
    // before it scrolls, or today's last row could be scrolled to under the bar.
    table.doItemsLayout();
    QCoreApplication::sendPostedEvents(&table, QEvent::MetaCall);
    // Each day opens at its first row; today's with its current row and the one before in view.
    table.scrollToTop();
    if (current >= 0) {
        table.selectRow(current);
        table.scrollTo(table.model()->index(std::max(0, current - 1), 0));
        table.scrollTo(table.model()->index(current, 0));
    }
}

void PlanWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Within the screen's room, its frame and Close included, on a small screen too.
    if (fitted_) return;
    fitted_ = true;
    const QScreen* shownOn = screen();
    if (!shownOn) return;
    const QRect room = shownOn->availableGeometry();
    const QSize frame = frameGeometry().size() - geometry().size();
    const QSize fits = size().boundedTo(room.size() - frame).expandedTo(minimumSizeHint());
    if (fits != size()) resize(fits);
    QRect placed = frameGeometry();
    placed.moveLeft(std::clamp(placed.left(), room.left(), std::max(room.left(), room.right() - placed.width() + 1)));
    placed.moveTop(std::clamp(placed.top(), room.top(), std::max(room.top(), room.bottom() - placed.height() + 1)));
    if (placed.topLeft() != frameGeometry().topLeft()) move(placed.topLeft());
}

// The wheel is the plan's: its tab prints the plan's heading over it.
const std::optional<PlanWindow::Shown>& PlanWindow::InView() const { return tabs->currentIndex() == 1 ? search_ : plan_; }

void PlanWindow::AddToCalendar() {
    const auto& shown = InView();
    if (!shown) {
        Platform::ShowInformation(Q(Wording::NothingToAdd(false)), "Zentavo");
        return;
    }
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (shown->found.stretches.empty()) {
        Platform::ShowInformation(Q(Wording::NothingToAdd(true)), "Zentavo");
        return;
    }
    const QString path = chooseFile_(folder + "/" + Q(shown->fileName));
    if (path.isEmpty()) return;
    const auto& setting = shown->followed.setting;
    const auto events = shown->method ? Wording::MethodEventsOf(shown->found, *shown->method, setting)
                                      : Wording::CalendarEventsOf(shown->found.stretches, setting);
    const std::string text = Formats::WriteCalendar(events, static_cast<std::int64_t>(std::time(nullptr)));
    if (const auto error = Platform::SaveWholeFile(path, QByteArray::fromStdString(text)))
        Platform::ShowInformation(Q(Wording::CalendarNotSaved(QDir::toNativeSeparators(path).toStdString(), error->toStdString())),
                                  "Zentavo");
}

void PlanWindow::PrintOn(QPagedPaintDevice& printer) const {
    const auto& shown = InView();
    if (!shown) return;
    const int resolution = printer.logicalDpiX();
    const QRectF area = printer.pageLayout().paintRectPixels(resolution);
    if (tabs->currentIndex() == WheelTab && wheelView) {
        // One page: the plan's heading, then the wheel as large as the rest of the page allows,
        // black on white whatever the screen's colours.
        QTextDocument heading;
        heading.documentLayout()->setPaintDevice(&printer);
        heading.setHtml(PrintedHeading(*shown) + "</body></html>");
        heading.setTextWidth(area.width());
        QPainter painter(&printer);
        heading.drawContents(&painter);
        const double top = heading.size().height() + resolution * 0.2;
        WheelView::Paint(painter, wheelView->Picture(), Wheel::LightPalette(),
                         QRectF(0, top, area.width(), std::max(0.0, area.height() - top)));
        return;
    }
    // Laid out on the printer itself, so that its points are the paper's whatever the screen's
    // resolution, then drawn page by page.
    QTextDocument page;
    page.documentLayout()->setPaintDevice(&printer);
    page.setHtml(PrintedPage(*shown));
    // A table wider than the paper (the plan with the classical methods, on narrow paper) is
    // scaled down to its width rather than cut off at the edge.
    page.setPageSize(area.size());
    const qreal scale = std::min<qreal>(1.0, area.width() / std::max<qreal>(1.0, page.idealWidth()));
    const QSizeF laidOut(area.width() / scale, area.height() / scale);
    page.setPageSize(laidOut);
    QPainter painter(&printer);
    painter.scale(scale, scale);
    for (int number = 0; number < page.pageCount(); ++number) {
        if (number > 0) printer.newPage();
        painter.save();
        painter.translate(0, -number * laidOut.height());
        page.drawContents(&painter, QRectF(0, number * laidOut.height(), laidOut.width(), laidOut.height()));
        painter.restore();
    }
}

void PlanWindow::Print() {
    if (!InView()) {
        Platform::ShowInformation(Q(Wording::NothingToPrint()), "Zentavo");
        return;
    }
    // Text and lines reach the paper as outlines whatever the resolution; the screen's keeps the
    // fonts' sizes the same on every platform (on Windows a font engine may size type for the
    // screen when it lays out on a printer).
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setDocName(Q(InView()->title));
    if (!choosePrinter_(printer)) return;
    if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty()) {
        PrintOn(printer);
        return;
    }
    // A printout to a file is made in memory and saved whole, as a calendar is: a full disk leaves
    // no cut PDF behind and is said in a box.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setResolution(printer.resolution());
        writer.setPageLayout(printer.pageLayout());
        writer.setTitle(printer.docName());
        writer.setCreator(printer.creator());
        PrintOn(writer);
    }
    const QString path = printer.outputFileName();
    if (const auto error = Platform::SaveWholeFile(path, pdf.data()))
        Platform::ShowInformation(Q(Wording::PrintoutNotSaved(QDir::toNativeSeparators(path).toStdString(), error->toStdString())),
                                  "Zentavo");
}

void PlanWindow::TakeStretch(const std::optional<Shown>& shown, int row) {
    if (!shown || row < 0 || row >= static_cast<int>(shown->found.stretches.size()) || !Form1) return;
    const auto& stretch = shown->found.stretches[static_cast<std::size_t>(row)];
    const auto& first = stretch.clockFirst;
    // A row that begins on a clock date the steps cannot take (a stretch cut at the tables' first
    // day by a clock ahead of the sun) is refused here, once, and the main window is left as it is.
    if (!Cycles::ValidateYear(first.date.year)) {
        Platform::ShowInformation(Q(Wording::RowOutsideTables(first.date)), "Zentavo");
        return;
    }
    // Its own instant goes with it: in the hour the clock shows twice, the pass the row is in.
    Form1->TakeMoment(QDate(first.date.year, first.date.month, first.date.day), QTime(first.hour, first.minute), stretch.utcFirst);
    Form1->raise();
    Form1->activateWindow();
}

}  // namespace Forms
