#pragma once
// The main window: date, time and sex are entered in a fixed order of steps, the four pillar
// lines are shown, and Man or Woman opens the chart of the open point.

#include <QDateTime>
#include <QDialog>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "Cycles/Cycles.h"
#include "Forms/PlanWindow.h"
#include "Forms/ui_Unit1.h"

class QAction;

class TForm1 : public QDialog, public Ui::TForm1 {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // Where YEAR takes the current date and time from; the system clock unless a test says else.
    void SetClock(std::function<QDateTime()> clock);

    // The moment the four lines show, the one Man and Woman act on; empty before the first TIME.
    const std::optional<Cycles::PillarSet>& ShownPillars() const { return shownPillars_; }

    void FormActivate();
    void Button1Click();  // YEAR
    void Button6Click();  // MONTH
    void Button7Click();  // DAY
    void Button2Click();  // TIME
    void Button5Click();  // Man
    void Button3Click();  // Woman
    void Button4Click();  // NEW
    void Button8Click();  // ABOUT

    // Beside the designed controls, under the pillar lines: which time is followed, and the way
    // to "Time and place" and to the plan (also from the window's context menu and shortcuts).
    QLabel* TimeLine = nullptr;
    QPushButton* TimePlaceButton = nullptr;
    QPushButton* PlanButton = nullptr;
    void OpenTimeAndPlace();
    void OpenPlan();
    // The plan window once opened; null before.
    Forms::PlanWindow* Plan() const { return plan_; }
    // A moment from the plan: the steps run through with its clock date and time, as if typed, and
    // answered for its own instant (`utcMinute`: in the hour the clock shows twice, the pass it is
    // in); the steps stop at the first one that refuses, which says why in its one box.
    void TakeMoment(const QDate& date, const QTime& time, std::optional<std::int64_t> utcMinute = std::nullopt);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ShowPointFor(Cycles::Sex sex);
    void RefuseEntry(QLineEdit& field, const Cycles::Problem& refusal);
    // A date field's number: an empty field first takes its part of the date snapshot.
    std::int32_t ReadDateField(QLineEdit& field, qsizetype snapshotFrom, qsizetype snapshotLength);
    // On to the next step: its field focused, this step's button off, the next one on.
    void MoveToStep(QLineEdit& nextField, QPushButton& done, QPushButton& next);
    void UpdateDefaultButton();
    void AddTimeControls();
    void RetranslateTimeControls();
    // The line under the pillars: the time followed, and what the last TIME read on the clock.
    void ShowTimeLine();
    // The pillar lines and the time line placed for their texts, the window's height with them.
    void LayOutLines();
    // The buttons widened for their texts, from their designed places (kept at the first call).
    void FitButtons();
    std::vector<std::pair<QPushButton*, QRect>> designedButtons_;
    // The moment on show answered again after what is followed changed, or cleared when it no
    // longer has an answer: never the other setting's answer left standing.
    void AnswerAgain();
    // Puts the four lines and the line under them for the moment the clock showed, by the time
    // followed: true, or false with the refusal said in a box.
    bool ShowMomentOf(const Cycles::CivilMoment& clock, const Cycles::PillarSet& designed);

    std::function<QDateTime()> clock_;
    bool activated_ = false;

    // The calculation state of one entry sequence, and the date snapshot of the last YEAR as the
    // text "yyyy mm dd.hh:mm" that MONTH, DAY and TIME take their parts from.
    Cycles::CalculationState calculation_;
    QString DateSnapshot;
    std::optional<Cycles::PillarSet> shownPillars_;
    int designedHeight_ = 0;  // the window's height as designed; a longer time line adds to it
    QRect designedChart_;     // the chart's place as designed; buttons wider than designed push it right
    int designedWidth_ = 0;   // the window's width as designed, which the chart's move adds to
    QString momentLine_;  // what the last TIME found beyond the designed answer: the solar time, notes
    // The clock's moment the lines speak of, and its instant where it was taken from the plan.
    std::optional<Cycles::CivilMoment> shownClock_;
    std::optional<std::int64_t> shownInstant_;
    std::optional<std::int64_t> takenInstant_;  // the plan's row's instant, for the TIME it runs
    // A window of its own, not one kept above this one: taking a row brings this window up over it.
    QPointer<Forms::PlanWindow> plan_;
    QAction* timeAction_ = nullptr;
    QAction* planAction_ = nullptr;
};

extern TForm1* Form1;
