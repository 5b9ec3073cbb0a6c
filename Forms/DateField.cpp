/*
 * Keeps the typed text and the last accepted date side by side. Typing, leaving the field, the
 * stepping keys and a calendar pick all lead to Take, which stores the date, clears a refusal and
 * emits dateChanged. Where the code sets a new text itself, textChanged normally runs Typed first,
 * so the explicit Take that follows finds nothing changed and stays silent.
 */
#include "Forms/DateField.h"

#include <QAction>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QStyle>

#include "Cycles/Tables.h"
#include "Cycles/Validation.h"
#include "Wording/Wording.h"
#include "Readers/Dates.h"

namespace Forms {
namespace {

constexpr int WholeLength = 10;  // "2026-10-25"

QString Sentence(const std::string& text) { return QString::fromStdString(Wording::AsSentence(text)); }

}  // namespace

DateField::DateField(const QDate& date, QWidget* parent) : QLineEdit(parent), date_(date) {
    setText(date.toString(Qt::ISODate));
    setInputMethodHints(Qt::ImhDate | Qt::ImhPreferNumbers);
    open_ = addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
    Retranslate();
    QAction* const open = open_;
    connect(open, &QAction::triggered, this, &DateField::OpenCalendar);
    // Connected only after setText above, so the starting date is not announced by dateChanged.
    connect(this, &QLineEdit::textChanged, this, &DateField::Typed);
    connect(this, &QLineEdit::editingFinished, this, &DateField::Finished);
}

void DateField::Retranslate() {
    setPlaceholderText(tr("YYYY-MM-DD"));
    open_->setText(tr("Choose the date on a calendar"));
    open_->setToolTip(open_->text());
    if (calendar_) calendar_->setAccessibleName(tr("Calendar"));
    // A refusal on show is said again in the words spoken now.
    if (refused_) {
        const QString problem = Problem();
        setAccessibleDescription(problem);
        setToolTip(problem);
    }
}

void DateField::changeEvent(QEvent* event) {
    // Retranslate writes to open_ without a test, so it must not run before the action exists.
    if (event->type() == QEvent::LanguageChange && open_) Retranslate();
    QLineEdit::changeEvent(event);
}

void DateField::setDate(const QDate& date) {
    setText(date.toString(Qt::ISODate));
    Take(date);
}

QString DateField::Problem() const {
    const auto read = Readers::ReadDate(text().toStdString());
    if (!read) return Sentence(Wording::Describe(read.Refusal()));
    return {};
}

void DateField::Take(const QDate& date) {
    // A refusal counts as a change: a listener that cleared its view on refused gets dateChanged
    // even for the same date, and can fill it again.
    const bool changed = date != date_ || refused_;
    date_ = date;
    refused_ = false;
    setAccessibleDescription({});
    setToolTip({});
    if (changed) emit dateChanged(date_);
}

// Taken as soon as it is a whole date in its full form: a shorter "2026-10-2" may be the first
// keys of "2026-10-25", so it waits for the field to be left.
void DateField::Typed() {
    if (text().size() != WholeLength || !Problem().isEmpty()) return;
    Take(QDate::fromString(text(), Qt::ISODate));
}

void DateField::Finished() {
    if (const auto date = Readers::ReadDate(text().toStdString())) {
        const QDate read(date.Value().year, date.Value().month, date.Value().day);
        setText(read.toString(Qt::ISODate));
        Take(read);
        return;
    }
    const QString problem = Problem();
    refused_ = true;
    setAccessibleDescription(problem);
    setToolTip(problem);
    emit refused(problem);
}

void DateField::Step(int days, int months) {
    const QDate first(Cycles::FirstYear, 1, 1), last(Cycles::LastYear, 12, 31);
    // Counts from date_, not from the text, so a half-typed date is dropped. addMonths stops at
    // the month's end: 2026-01-31 plus one month is 2026-02-28, and a further month gives
    // 2026-03-28.
    const QDate stepped = date_.addMonths(months).addDays(days);
    setDate(std::clamp(stepped, first, last));
    selectAll();
}

void DateField::keyPressEvent(QKeyEvent* event) {
    const bool alt = event->modifiers() & Qt::AltModifier;
    switch (event->key()) {
        case Qt::Key_Up: if (!alt) return Step(1, 0); break;
        case Qt::Key_Down: if (alt) return OpenCalendar(); return Step(-1, 0);
        case Qt::Key_PageUp: return Step(0, 1);
        case Qt::Key_PageDown: return Step(0, -1);
        case Qt::Key_F4: return OpenCalendar();
        default: break;
    }
    QLineEdit::keyPressEvent(event);
}

void DateField::OpenCalendar() {
    if (!calendar_) {
        calendar_ = new QCalendarWidget(this);
        // A plain child would be drawn inside the field; Popup makes it a window of its own, still
        // owned by the field.
        calendar_->setWindowFlags(Qt::Popup);
        calendar_->setDateRange(QDate(Cycles::FirstYear, 1, 1), QDate(Cycles::LastYear, 12, 31));
        calendar_->setAccessibleName(tr("Calendar"));
        connect(calendar_, &QCalendarWidget::activated, this, [this](const QDate& date) {
            calendar_->hide();
            setDate(date);
            setFocus();
        });
        // A single click is passed on as activated, so it picks a day just as Enter does.
        connect(calendar_, &QCalendarWidget::clicked, calendar_, &QCalendarWidget::activated);
    }
    calendar_->setSelectedDate(date_);
    calendar_->adjustSize();
    // A window is placed in screen coordinates, so the field's lower left corner is mapped to
    // them.
    calendar_->move(mapToGlobal(QPoint(0, height())));
    calendar_->show();
    calendar_->setFocus();
}

}  // namespace Forms
