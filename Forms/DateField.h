#pragma once
// A date field that takes a date as it is typed: the whole of "2026-10-25" typed over a selection,
// over one part of the date, or pasted. Nothing is taken until the text is a whole date of the
// tables' years; what cannot be read is said when the field is left, in the words the command line
// uses, and the date taken before stays the field's date. Up and Down step a day, Page Up and Page
// Down a month; Alt+Down, F4 or the button at its end open a calendar.

#include <QDate>
#include <QLineEdit>

class QAction;
class QCalendarWidget;

namespace Forms {

class DateField : public QLineEdit {
    Q_OBJECT

public:
    DateField(const QDate& date, QWidget* parent);

    // The date last taken; the text may stand apart from it while a date is being typed.
    QDate date() const { return date_; }
    void setDate(const QDate& date);
    // What is wrong with the text as it stands ("Day 29 is outside 1..28."), empty when it shows date().
    QString Problem() const;
    // Left on a text that is no whole date, and not given one since.
    bool Refused() const { return refused_; }

signals:
    // A whole date was taken: a new one, or the date shown again after a refusal.
    void dateChanged(const QDate& date);
    // The field was left, or Enter pressed, on a text that is no whole date.
    void refused(const QString& problem);

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Typed();
    void Finished();
    void Take(const QDate& date);
    void Step(int days, int months);
    void OpenCalendar();

    QDate date_;
    bool refused_ = false;
    QCalendarWidget* calendar_ = nullptr;
    QAction* open_ = nullptr;  // opens the calendar
    void Retranslate();
};

}  // namespace Forms
