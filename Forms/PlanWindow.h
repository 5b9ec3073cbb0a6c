#pragma once
// "Plan": the day's stretches with the point for a man and a woman and the classical methods' points,
// and "When is it open?", the stretches a point or a meridian opens in over up to 366 days, or the
// double-hours a classical method opens a point in; each to a calendar file or on paper. The
// table, the file and the printout of a tab come from one search, kept with it.

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>

#include <functional>
#include <optional>

#include "Classical/MethodSearch.h"
#include "Cycles/Planning.h"
#include "Forms/DateField.h"
#include "Views/Stretches.h"

class QHBoxLayout;
class QPagedPaintDevice;
class QPrinter;

namespace Forms {

class PlanWindow : public QDialog {
    Q_OBJECT

public:
    explicit PlanWindow(QWidget* parent = nullptr);

    // What a table shows: the search, the setting and zone it was made with, and its heading.
    // A plan or a search as every front end shows it: made by the use case, laid out here.
    using Shown = Views::StretchTable;

    DateField* dateEdit = nullptr;
    QComboBox* modeBox = nullptr;
    QPushButton* timePlaceButton = nullptr;
    QCheckBox* partnerBox = nullptr;  // the stem method: a closed hour takes its partner day's point
    QTabWidget* tabs = nullptr;
    QLabel* planHeading = nullptr;
    QTableWidget* planTable = nullptr;
    QComboBox* methodBox = nullptr;  // the open point of the chart, or one of the classical methods
    QComboBox* pointBox = nullptr;
    DateField* fromEdit = nullptr;
    QSpinBox* daysBox = nullptr;
    QPushButton* findButton = nullptr;
    QLabel* findHeading = nullptr;
    QTableWidget* findTable = nullptr;
    QPushButton* calendarButton = nullptr;
    QPushButton* printButton = nullptr;
    // The day as a wheel: its tab's page at once, what it holds when the tab is first opened.
    QWidget* wheelPage = nullptr;
    QComboBox* wheelMethodBox = nullptr;
    class WheelView* wheelView = nullptr;
    static constexpr int WheelTab = 2;
    // Room for the day's thirteen rows and a wheel whose centre reads, where the screen has it.
    static constexpr QSize DefaultSize{1160, 720};

    void ShowPlan();
    void Find();
    // No table, file or printout stands for a date or a query that could not be read: its words instead.
    void RefusePlan(const QString& problem);
    // The time followed and the clock, as the plan and the search are made with them now.
    Views::Followed TimeFollowed() const;
    Views::Clock ClockFollowed() const;
    void RefuseSearch(const QString& problem);
    // The points of the method chosen: the chart's points and meridians, or what a classical method opens.
    void FillPoints();
    // The tab in view: its calendar file, its printout.
    void AddToCalendar();
    void Print();
    // Prints what the tab in view shows on a printer already set up.
    void PrintOn(QPagedPaintDevice& printer) const;
    const std::optional<Shown>& ShownPlan() const { return plan_; }
    const std::optional<Shown>& ShownSearch() const { return search_; }

    // Where the calendar goes and how the printer is chosen: the standard dialogs unless a test
    // says else. The chooser returns an empty name for Cancel; the printer's, false.
    void SetFileChooser(std::function<QString(const QString& suggested)> chooser) { chooseFile_ = std::move(chooser); }
    void SetPrinterChooser(std::function<bool(QPrinter&)> chooser) { choosePrinter_ = std::move(chooser); }

    // The plan's wheel drawn again: its method, and a hand at now when the plan is of today.
    void ShowWheel();

private:
    // The window's parts, each made once by the constructor: the date's row, the tabs and what
    // each holds, the buttons under them, then what the controls do.
    QHBoxLayout* MakeDateRow();
    void MakeTabs();
    QWidget* MakePlanTab();
    QWidget* MakeFindTab();
    QHBoxLayout* MakeQueryRow(QWidget* findPage);
    void MakePointBox(QWidget* findPage);
    QHBoxLayout* MakeButtonRow();
    void LayOut(QHBoxLayout* top, QHBoxLayout* bottom);
    void ConnectControls();
    void FollowTheClock();
    void AddShortcuts();
    void FollowTimeKeeping();
    void UseStandardDialogs();
    // The plan shown again, and the search if there is one: the stem method's choice or the time
    // kept has changed.
    void ShowAgain();

    const std::optional<Shown>& InView() const;
    void MakeWheel();
    void Fill(QTableWidget& table, const Shown& shown, std::int64_t nowUtcMinute);
    void TakeStretch(const std::optional<Shown>& shown, int row);
    void UpdateMode();
    // The calendar and print buttons for the tab in view: a search with nothing found makes no file.
    void UpdateButtons();

    std::optional<Shown> plan_;
    std::optional<Shown> search_;
    std::function<QString(const QString&)> chooseFile_;
    std::function<bool(QPrinter&)> choosePrinter_;
    bool fitted_ = false;  // placed within the screen at its first showing

    // The window's own texts in the language spoken now; the wheel's tab's once it is made.
    void Retranslate();
    void RetranslateWheel();
    QLabel* dateLabel_ = nullptr;
    QLabel* modeLabel_ = nullptr;
    QLabel* queryLabels_[4] = {};  // method, point, from, days
    QLabel* wheelLabel_ = nullptr;
    QPushButton* closeButton_ = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
};

}  // namespace Forms
