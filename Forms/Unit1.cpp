#include "Forms/Unit1.h"

#include <QKeyEvent>

#include <future>

#include <QAction>
#include <QKeySequence>

#include "Forms/ChartForm.h"
#include "Forms/PlanWindow.h"
#include "Forms/TimeKeeping.h"
#include "Forms/TimePlaceWindow.h"
#include "Forms/Unit6.h"
#include "Forms/WindowSet.h"
#include "Platform/Colours.h"
#include "Platform/Controls.h"
#include "Platform/Desktop.h"
#include "Platform/Dialogs.h"
#include "Platform/Handlers.h"
#include "Platform/IntegerConversion.h"
#include "Platform/Pictures.h"
#include "pictures/BuiltInPictures.h"
#include "Wording/Problems.h"
#include "Readers/TimeEntry.h"
#include "Views/Moment.h"

TForm1* Form1 = nullptr;

namespace {

constexpr Platform::TColor WindowColour = 13162470;

std::u16string Text(const QLineEdit& field) { return field.text().toStdU16String(); }

QString RangeMessage(const Cycles::Problem& refusal) { return QString::fromStdString(Wording::RangeBox(refusal)); }


// One moment on the chosen clock as the calculation takes it, the zone probed around it: the clock
// time as entered, or where an instant is known (a row taken from the plan), that instant, whose
// pass of a time the clock shows twice is its own.
Cycles::MomentOnClock ReadMomentOn(const Cycles::CivilMoment& clock, std::optional<std::int64_t> instant) {
    auto& keeping = Forms::TimeKeeping::Instance();
    const std::int64_t minute = instant ? *instant : Cycles::SecondsFromCivil(clock) / 60;
    const auto zone = keeping.Source().between(minute - Cycles::ZoneMargin, minute + Cycles::ZoneMargin);
    const std::string name = keeping.ZoneName().toStdString();
    return instant ? Cycles::ReadMomentAtInstant(*instant, keeping.Setting(), zone, name)
                   : Cycles::ReadMomentOnClock(clock, keeping.Setting(), zone, name);
}

// The instant, if the zone followed shows it as this clock time: a row's instant taken from the
// plan is its moment only on the clock the plan was read by.
std::optional<std::int64_t> InstantShowing(const Cycles::CivilMoment& clock, std::optional<std::int64_t> instant) {
    if (!instant) return std::nullopt;
    const auto zone = Forms::TimeKeeping::Instance().Source().between(*instant - Cycles::MinutesPerDay, *instant + Cycles::MinutesPerDay);
    if (*instant + zone.OffsetAt(*instant) != Cycles::SecondsFromCivil(clock) / 60) return std::nullopt;
    return instant;
}

// The line under the pillar lines fills the design's last 43 pixels; below it, when the window
// grows for a longer line, a margin as wide as its left one.
constexpr int DesignedLineHeight = 43;
constexpr int LineMargin = 8;
// The pillar lines as designed: 23 pixels high, 9 apart, the time line 3 under the fourth.
constexpr int DesignedPillarHeight = 23;
constexpr int PillarGap = 9;
constexpr int TimeLineGap = 3;
// Where the buttons' right column begins, and the least room between two buttons in a row (as
// designed between "Time and place" and "Plan").
constexpr int RightColumn = 192;
constexpr int ButtonGap = 6;

// The moment on the chosen clock as every front end shows it: "True solar time 12:09:11 at
// longitude 3.7 W; the clock shows 14:30 (UTC+02:00, Europe/Madrid)", then the notes (a time shown
// twice, the next point within five minutes) in its line. No patient is chosen yet.
Views::MomentView MomentViewOf(const Cycles::CivilMoment& clock, Cycles::MomentOnClock answer) {
    const auto& keeping = Forms::TimeKeeping::Instance();
    Views::MomentShown shown;
    shown.setting = keeping.Setting();
    shown.estimatedLongitude = keeping.LongitudeIsEstimated();
    return Views::MomentOnClock(std::move(answer), clock, shown);
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QDialog(parent), clock_([] { return QDateTime::currentDateTime(); }) {
    // The photograph decodes on a second core while the controls are built: the first window
    // learns the machine's fonts then, which takes longer than the decoding.
    auto needle = std::async(std::launch::async, [] { return Platform::LoadBuiltInPicture(Pictures::NeedlePicture); });
    setupUi(this);
    Platform::UseDesignFontHeights(*this);
    setFixedSize(size());
    designedHeight_ = height();
    designedChart_ = Image1->geometry();
    designedWidth_ = width();
    for (QLineEdit* field : {Edit1, Edit2, Edit3, Edit4}) Platform::SetControlColour(*field, Platform::clInfoBk);
    Image1->SetPicture(needle.get());

    const std::pair<QPushButton*, void (TForm1::*)()> handlers[] = {
        {Button1, &TForm1::Button1Click}, {Button6, &TForm1::Button6Click}, {Button7, &TForm1::Button7Click},
        {Button2, &TForm1::Button2Click}, {Button5, &TForm1::Button5Click}, {Button3, &TForm1::Button3Click},
        {Button4, &TForm1::Button4Click}, {Button8, &TForm1::Button8Click},
    };
    for (const auto& [button, handler] : handlers) Platform::ConnectHandler(button, &QPushButton::clicked, this, handler);

    // Creation: centred, the window and pillar lines in the window's colour, only YEAR, NEW and
    // ABOUT enabled.
    Platform::CentreOnScreen(*this);
    Platform::SetControlColour(*this, WindowColour);
    for (QLabel* line : {StaticText1, StaticText2, StaticText3, StaticText4}) {
        Platform::SetControlColour(*line, WindowColour);
        line->setWordWrap(true);
    }
    for (QPushButton* button : {Button5, Button6, Button7, Button2, Button3}) button->setEnabled(false);
    UpdateDefaultButton();
    AddTimeControls();
    Platform::FitTexts(*this);
}

void TForm1::AddTimeControls() {
    // The line under the fourth pillar line, the two buttons in the free row between the step
    // buttons and the pillar lines, in the buttons' columns; made after the designed controls,
    // so they come after them in the tab order.
    TimeLine = new QLabel(this);
    TimeLine->setObjectName("TimeLine");
    TimeLine->setGeometry(12, 466, 318, DesignedLineHeight);
    TimeLine->setWordWrap(true);
    TimeLine->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont lineFont = StaticText4->font();
    lineFont.setBold(false);
    lineFont.setPixelSize(11);
    TimeLine->setFont(lineFont);
    Platform::SetControlColour(*TimeLine, WindowColour);
    TimePlaceButton = new QPushButton(this);
    TimePlaceButton->setObjectName("TimePlaceButton");
    PlanButton = new QPushButton(this);
    PlanButton->setObjectName("PlanButton");
    TimePlaceButton->setGeometry(58, 313, 128, 25);
    PlanButton->setGeometry(192, 313, 75, 25);
    for (QPushButton* button : {TimePlaceButton, PlanButton}) {
        button->setFont(Button8->font());
        button->setAutoDefault(false);
    }
    Platform::ConnectHandler(TimePlaceButton, &QPushButton::clicked, this, &TForm1::OpenTimeAndPlace);
    Platform::ConnectHandler(PlanButton, &QPushButton::clicked, this, &TForm1::OpenPlan);

    // The same two from the window's context menu and the keyboard.
    timeAction_ = new QAction(this);
    timeAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    planAction_ = new QAction(this);
    QAction* const timeAction = timeAction_;
    QAction* const planAction = planAction_;
    planAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    for (QAction* action : {timeAction, planAction}) {
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
    }
    setContextMenuPolicy(Qt::ActionsContextMenu);
    Platform::ConnectHandler(timeAction, &QAction::triggered, this, &TForm1::OpenTimeAndPlace);
    Platform::ConnectHandler(planAction, &QAction::triggered, this, &TForm1::OpenPlan);
    RetranslateTimeControls();
    FitButtons();

    connect(&Forms::TimeKeeping::Instance(), &Forms::TimeKeeping::Changed, this, [this] { Platform::RunHandler([this] { AnswerAgain(); }); });
    ShowTimeLine();
}

void TForm1::RetranslateTimeControls() {
    // A screen reader reads the line itself; what it is, as its description.
    TimeLine->setAccessibleDescription(tr("Time followed"));
    TimePlaceButton->setText(tr("Time and place…"));
    PlanButton->setText(tr("Plan…"));
    timeAction_->setText(tr("Time and place…"));
    planAction_->setText(tr("Plan…"));
    TimePlaceButton->setToolTip(tr("Time and place (Ctrl+T)"));
    PlanButton->setToolTip(tr("The day's plan and when a point opens (Ctrl+L)"));
}

void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange && TimeLine) {
        // The designed texts, then the code's own, then the moment on show in the new words (the
        // designed pillar lines are empty in the form).
        retranslateUi(this);
        RetranslateTimeControls();
        FitButtons();
        Platform::FitTexts(*this);
        if (shownClock_) {
            Platform::RunHandler([this] { AnswerAgain(); });
        } else {
            ShowTimeLine();
        }
    }
    QDialog::changeEvent(event);
}

void TForm1::FitButtons() {
    // A button whose text needs more room than designed (a language longer than English) widens:
    // the right column's (the steps, Man, Woman, Plan) to the right, the others to the left, down to
    // the window's margin and on from there to the right, pushing their row's right-hand button
    // along; a column of buttons designed alike stays alike, as wide as its widest text needs. A
    // button whose text fits keeps its designed place.
    if (designedButtons_.empty())
        for (QPushButton* button : findChildren<QPushButton*>(Qt::FindDirectChildrenOnly)) designedButtons_.push_back({button, button->geometry()});
    for (const auto& [button, designed] : designedButtons_) {
        int width = designed.width();
        for (const auto& [other, column] : designedButtons_)
            if (column.left() == designed.left() && column.width() == designed.width()) width = std::max(width, Platform::WidthForText(*other, column.width()));
        QRect at = designed;
        at.setWidth(width);
        // Taller where its face's line is, about its designed middle.
        const int height = Platform::HeightForText(*button, designed.height());
        at.setTop(designed.top() - (height - designed.height()) / 2);
        at.setHeight(height);
        if (designed.left() < RightColumn) at.moveRight(designed.right());
        if (at.left() < LineMargin) at.moveLeft(LineMargin);
        button->setGeometry(at);
    }
    for (const auto& [right, designed] : designedButtons_) {
        if (designed.left() < RightColumn) continue;
        for (const auto& [left, other] : designedButtons_)
            if (other.left() < RightColumn && other.top() == designed.top() && left->geometry().right() + ButtonGap >= right->x())
                right->move(left->geometry().right() + 1 + ButtonGap, right->y());
    }
    // The chart stays clear of the buttons: where a face wider than designed (a language's longer
    // words) carries one into it, the chart moves right by as much and the window widens with it.
    int buttonsEnd = 0;
    for (const auto& [button, designed] : designedButtons_) buttonsEnd = std::max(buttonsEnd, button->geometry().right() + 1);
    const int shift = std::max(0, buttonsEnd + ButtonGap - designedChart_.left());
    Image1->move(designedChart_.left() + shift, designedChart_.top());
    if (designedWidth_ + shift != width()) setFixedSize(designedWidth_ + shift, height());
}

void TForm1::ShowTimeLine() {
    const QString summary = Forms::TimeKeeping::Instance().Summary();
    TimeLine->setText(momentLine_.isEmpty() ? summary : momentLine_);
    LayOutLines();
}

void TForm1::LayOutLines() {
    // A pillar line whose words need more than the designed line (a language longer than English)
    // takes the rows it needs, and the lines under it move down by as many; one that fits keeps
    // its designed place.
    int top = StaticText1->y();
    for (QLabel* line : {StaticText1, StaticText2, StaticText3, StaticText4}) {
        const int rows = std::max(DesignedPillarHeight, line->heightForWidth(line->width()));
        line->setGeometry(line->x(), top, line->width(), rows);
        top += rows + PillarGap;
    }
    // The line under them is read whole: where its notes need more rows than the design leaves
    // under the pillar lines, or the lines above took more, the window grows downwards.
    const int rows = std::max(DesignedLineHeight, TimeLine->heightForWidth(TimeLine->width()));
    TimeLine->setGeometry(TimeLine->x(), StaticText4->geometry().bottom() + 1 + TimeLineGap, TimeLine->width(), rows);
    const int bottom = TimeLine->geometry().bottom() + 1;
    const int needed = bottom <= designedHeight_ ? designedHeight_ : bottom + LineMargin;
    if (needed != height()) setFixedSize(width(), needed);
}

void TForm1::OpenTimeAndPlace() {
    Forms::TimePlaceWindow window(this);
    window.exec();
}

void TForm1::OpenPlan() {
    // Made when first opened, then kept: it remembers its date and search while the program runs.
    // Without a parent window: the main window can come up over it when a row is taken.
    // Closing the main window still ends the program, the plan with it.
    if (!plan_) {
        plan_ = new Forms::PlanWindow(nullptr);
        plan_->setAttribute(Qt::WA_QuitOnClose, false);
    }
    plan_->show();
    plan_->raise();
    plan_->activateWindow();
}

void TForm1::TakeMoment(const QDate& date, const QTime& time, std::optional<std::int64_t> utcMinute) {
    Button4Click();
    takenInstant_ = utcMinute;
    // Each step as typed; a step that refuses keeps its button and has said why: the rest are not run.
    const std::pair<QLineEdit*, QString> fields[] = {
        {Edit1, date.toString("yyyy")}, {Edit3, date.toString("MM")}, {Edit4, date.toString("dd")}, {Edit2, time.toString("hh:mm")}};
    QPushButton* const steps[] = {Button1, Button6, Button7, Button2};
    for (std::size_t i = 0; i < 4; ++i) {
        fields[i].first->setText(fields[i].second);
        steps[i]->click();
        if (steps[i]->isEnabled()) break;
    }
    takenInstant_.reset();
}

TForm1::~TForm1() { delete plan_; }

void TForm1::SetClock(std::function<QDateTime()> clock) { clock_ = std::move(clock); }

void TForm1::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Activation happens once, when the window first appears; coming back from a chart or the
    // about window is not a new activation.
    if (!activated_) {
        activated_ = true;
        Platform::RunHandler([this] { FormActivate(); });
    }
}

void TForm1::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !qobject_cast<QPushButton*>(focusWidget())) {
        // In a text field Enter confirms the current step: the one step button that is enabled.
        for (QPushButton* step : {Button1, Button6, Button7, Button2})
            if (step->isEnabled()) {
                step->click();
                return;
            }
        return;
    }
    // The main window closes by its frame only, never by Escape.
    if (event->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(event);
}

void TForm1::UpdateDefaultButton() {
    for (QPushButton* step : {Button1, Button6, Button7, Button2})
        if (step->isEnabled()) step->setDefault(true);
}

void TForm1::RefuseEntry(QLineEdit& field, const Cycles::Problem& refusal) {
    Platform::ShowInformation(RangeMessage(refusal), "Zentavo");
    field.clear();
    field.setFocus();
}

void TForm1::FormActivate() { Edit1->setFocus(); }

std::int32_t TForm1::ReadDateField(QLineEdit& field, qsizetype snapshotFrom, qsizetype snapshotLength) {
    if (field.text().isEmpty()) field.setText(DateSnapshot.mid(snapshotFrom, snapshotLength));
    return Platform::StrToInt(Text(field));
}

void TForm1::MoveToStep(QLineEdit& nextField, QPushButton& done, QPushButton& next) {
    nextField.setFocus();
    done.setEnabled(false);
    next.setEnabled(true);
    UpdateDefaultButton();
}

void TForm1::Button1Click() {
    const QDateTime now = clock_();
    DateSnapshot = now.toString("yyyy MM dd.hh") + Platform::TimeSeparator() + now.toString("mm");
    const std::int32_t year = ReadDateField(*Edit1, 0, 4);
    if (auto checked = Cycles::ValidateYear(year); !checked) return RefuseEntry(*Edit1, checked.Refusal());
    calculation_.year = year;
    MoveToStep(*Edit3, *Button1, *Button6);
}

void TForm1::Button6Click() {
    const std::int32_t month = ReadDateField(*Edit3, 5, 2);
    if (auto checked = Cycles::ValidateMonth(month); !checked) return RefuseEntry(*Edit3, checked.Refusal());
    calculation_.month = month;
    MoveToStep(*Edit4, *Button6, *Button7);
}

void TForm1::Button7Click() {
    const std::int32_t day = ReadDateField(*Edit4, 8, 2);
    if (auto step = Cycles::RunDateStep(calculation_, calculation_.year, calculation_.month, day); !step)
        return RefuseEntry(*Edit4, step.Refusal());
    MoveToStep(*Edit2, *Button7, *Button2);
}

void TForm1::Button2Click() {
    const auto time = Readers::NormaliseTimeEntry(Text(*Edit2), DateSnapshot.mid(11, 5).toStdU16String());
    Edit2->setText(QString::fromStdU16String(time.fieldText));
    const std::int32_t hour = Platform::StrToInt(time.hourText);
    const std::int32_t minutes = Platform::StrToInt(time.minuteText);
    if (auto checked = Cycles::ValidateMinutes(minutes); !checked) return RefuseEntry(*Edit2, checked.Refusal());
    if (auto checked = Cycles::ValidateHour(hour); !checked) return RefuseEntry(*Edit2, checked.Refusal());
    if (auto step = Cycles::RunTimeStep(calculation_, hour, minutes); !step) return RefuseEntry(*Edit2, step.Refusal());

    // The lines and the point from now on speak of this moment, whatever DAY does next: the
    // clock's, or once a time is chosen, the moment that time keeps at this clock reading (at a
    // row's own instant where the moment was taken from the plan).
    const Cycles::CivilMoment clock{{calculation_.year, calculation_.month, calculation_.day}, hour, minutes, 0};
    shownInstant_ = InstantShowing(clock, takenInstant_);
    if (!ShowMomentOf(clock, calculation_.pillars)) {
        Edit2->clear();
        Edit2->setFocus();
        return;
    }

    Edit1->setFocus();
    Button2->setEnabled(false);
    Button1->setEnabled(true);
    Button5->setEnabled(true);
    Button3->setEnabled(true);
    UpdateDefaultButton();
}

bool TForm1::ShowMomentOf(const Cycles::CivilMoment& clock, const Cycles::PillarSet& designed) {
    const auto read = MomentViewOf(clock, ReadMomentOn(clock, shownInstant_));
    // Nothing chosen is the system's clock: the designed answer, with the clock's offset, its notes
    // and the next point said as a chosen clock says them where it reads the moment.
    const bool chosen = Forms::TimeKeeping::Instance().IsChosen();
    if (chosen && read.problem) {
        Platform::ShowInformation(Platform::ToQString(Wording::Describe(*read.problem)) + ".", "Zentavo");
        return false;
    }
    const auto shown = chosen ? read : Views::MomentOf(designed, clock, std::nullopt);
    shownPillars_ = shown.pillars;
    shownClock_ = clock;
    const std::string zone = Forms::TimeKeeping::Instance().ZoneName().toStdString();
    momentLine_ = read.problem ? QString() : QString::fromStdString(read.MomentLine(zone));
    QLabel* const statics[] = {StaticText1, StaticText2, StaticText3, StaticText4};
    const auto lines = shown.Lines();
    for (std::size_t i = 0; i < lines.size(); ++i) statics[i]->setText(Platform::ToQString(lines[i]));
    ShowTimeLine();
    return true;
}

void TForm1::AnswerAgain() {
    momentLine_.clear();
    ShowTimeLine();
    if (!shownClock_) return;
    const Cycles::CivilMoment clock = *shownClock_;
    // A row's instant stays the moment only while the clock followed still shows it as that time.
    shownInstant_ = InstantShowing(clock, shownInstant_);
    // The designed answer of the clock's moment, which the steps computed for it.
    const auto designed = Cycles::PillarsOf(clock.date.year, clock.date.month, clock.date.day, clock.hour, clock.minute);
    if (!designed || !ShowMomentOf(clock, designed.Value())) {
        // No answer by the time now followed: the lines go, and Man and Woman with them.
        for (QLabel* line : {StaticText1, StaticText2, StaticText3, StaticText4}) line->clear();
        LayOutLines();
        shownPillars_.reset();
        shownClock_.reset();
        Button5->setEnabled(false);
        Button3->setEnabled(false);
    }
}

void TForm1::ShowPointFor(Cycles::Sex sex) {
    Platform::MessageBeep(100);
    const auto shown = shownPillars_ ? Views::PointOf(*shownPillars_, sex) : std::nullopt;
    if (!shown) throw std::runtime_error("No moment has been computed yet");

    Forms::ChartWindow(shown->point).ShowPoint(*shown);

    Button5->setEnabled(false);
    Button3->setEnabled(false);
    Edit1->setFocus();
}

void TForm1::Button5Click() { ShowPointFor(Cycles::Sex::Man); }
void TForm1::Button3Click() { ShowPointFor(Cycles::Sex::Woman); }

void TForm1::Button4Click() {
    for (QLineEdit* field : {Edit1, Edit2, Edit3, Edit4}) field->clear();
    Edit1->setFocus();
    for (QLabel* line : {StaticText1, StaticText2, StaticText3, StaticText4}) line->clear();
    momentLine_.clear();
    shownClock_.reset();
    shownInstant_.reset();
    ShowTimeLine();
    Button1->setEnabled(true);
    for (QPushButton* button : {Button6, Button7, Button2, Button3, Button5}) button->setEnabled(false);
    UpdateDefaultButton();
}

void TForm1::Button8Click() {
    Platform::MessageBeep(1);
    // A fresh about window each time, gone when it closes; Form6 names it while it is shown and
    // the start-up instance again afterwards, however the display ends.
    TForm6 about;
    struct Restore {
        TForm6* startUp;
        ~Restore() { Form6 = startUp; }
    } restore{Form6};
    Form6 = &about;
    about.exec();
}
