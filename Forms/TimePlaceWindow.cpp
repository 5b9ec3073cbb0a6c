#include "Forms/TimePlaceWindow.h"

#include <QCompleter>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QScopeGuard>
#include <QTimeZone>
#include <QVBoxLayout>

#include "Wording/Boxes.h"
#include "Wording/Place.h"
#include "Wording/Points.h"
#include "Wording/Problems.h"
#include "Forms/TimeKeeping.h"
#include "Platform/Dialogs.h"
#include "Platform/Handlers.h"

namespace Forms {
namespace {
QString Q(const std::string& text) { return QString::fromStdString(text); }
}  // namespace

TimePlaceWindow::TimePlaceWindow(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Time and place");
    setObjectName("TimePlaceWindow");
    auto* form = new QFormLayout;

    modeBox = new QComboBox(this);
    modeBox->setObjectName("modeBox");
    modeBox->addItems(TimeModeChoices());
    modeBox->setAccessibleName("Time kept by");
    form->addRow("Time &kept by:", modeBox);

    // Every zone the system knows, the system's own first; typing filters the list.
    zoneBox = new QComboBox(this);
    zoneBox->setObjectName("zoneBox");
    zoneBox->setEditable(true);
    zoneBox->setInsertPolicy(QComboBox::NoInsert);
    zoneBox->setMaxVisibleItems(16);
    const QByteArray system = QTimeZone::systemTimeZoneId();
    zoneBox->addItem(QString::fromStdString(Wording::SystemZoneEntry(system.toStdString())), QByteArray());
    for (const QByteArray& id : QTimeZone::availableTimeZoneIds()) zoneBox->addItem(QString::fromLatin1(id), id);
    zoneBox->completer()->setFilterMode(Qt::MatchContains);
    zoneBox->completer()->setCompletionMode(QCompleter::PopupCompletion);
    zoneBox->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    zoneBox->setAccessibleName("Time zone");
    form->addRow("Time &zone:", zoneBox);
    zoneNote = new QLabel(this);
    zoneNote->setObjectName("zoneNote");
    zoneNote->setWordWrap(true);
    zoneNote->hide();
    form->addRow(QString(), zoneNote);

    longitudeField = new QLineEdit(this);
    longitudeField->setObjectName("longitudeField");
    longitudeField->setAccessibleName("Longitude");
    longitudeField->setAccessibleDescription("Degrees east or west: 13.4, 3.7W, 13,4 or 13°24'E; empty for the estimate");
    form->addRow("&Longitude:", longitudeField);
    longitudeNote = new QLabel(this);
    longitudeNote->setObjectName("longitudeNote");
    longitudeNote->setWordWrap(true);
    longitudeNote->setMinimumWidth(360);
    form->addRow(QString(), longitudeNote);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    okButton = buttons->button(QDialogButtonBox::Ok);
    forgetButton = buttons->addButton("&Forget", QDialogButtonBox::ResetRole);
    forgetButton->setObjectName("forgetButton");
    forgetButton->setAccessibleDescription("Removes the choices kept: the program follows the system's clock again");
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    ShowChoice();
    connect(modeBox, &QComboBox::currentIndexChanged, this, [this] { UpdateLongitudeNote(); });
    connect(zoneBox, &QComboBox::currentIndexChanged, this, [this] { UpdateLongitudeNote(); });
    connect(zoneBox, &QComboBox::editTextChanged, this, [this] { UpdateLongitudeNote(); });
    connect(longitudeField, &QLineEdit::textChanged, this, [this] { UpdateLongitudeNote(); });
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { Platform::RunHandler([this] { Keep(); }); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(forgetButton, &QPushButton::clicked, this, [this] { Platform::RunHandler([this] { ForgetChoices(); }); });
}

void TimePlaceWindow::ShowChoice() {
    const auto& keeping = TimeKeeping::Instance();
    const TimeChoice& choice = keeping.Choice();
    modeBox->setCurrentIndex(TimeModeIndex(choice.mode));
    const int zone = choice.zone.isEmpty() ? 0 : zoneBox->findData(choice.zone);
    zoneBox->setCurrentIndex(zone < 0 ? 0 : zone);
    longitudeField->setText(choice.longitude);
    UpdateLongitudeNote();
}

std::optional<QByteArray> TimePlaceWindow::ChosenZone() const {
    // A name typed in full counts as chosen even before the list is closed; one the list does not
    // hold is taken where the system knows it by that name (an older name, as TZ takes it).
    const QString text = zoneBox->currentText().trimmed();
    const int typed = zoneBox->findText(text, Qt::MatchFixedString);
    if (typed >= 0) return zoneBox->itemData(typed).toByteArray();
    if (const QByteArray id = text.toLatin1(); !id.isEmpty() && QTimeZone::isTimeZoneIdAvailable(id)) return id;
    return std::nullopt;
}

void TimePlaceWindow::UpdateLongitudeNote() {
    const bool solar = modeBox->currentIndex() != 0;
    longitudeField->setEnabled(solar);
    const auto zone = ChosenZone();
    zoneNote->setText(zone ? QString() : Q(Wording::ZoneNotKnownNote(zoneBox->currentText().trimmed().toStdString())));
    zoneNote->setVisible(!zone);
    // The notes may take more rows than before: the window grows to show them whole.
    const auto fit = qScopeGuard([this] {
        layout()->activate();
        resize(size().expandedTo(sizeHint()));
    });
    if (const auto problem = TimeKeeping::CheckLongitude(longitudeField->text())) {
        longitudeNote->setText(Q(Wording::AsSentence(Wording::Describe(*problem))));
        return;
    }
    const QByteArray id = zone.value_or(QByteArray());
    const auto estimate = EstimateLongitude(id.isEmpty() ? QTimeZone::systemTimeZone() : QTimeZone(id));
    longitudeField->setPlaceholderText(Q(Wording::LongitudePlaceholder(estimate.degrees)));
    if (!solar)
        longitudeNote->setText(Q(Wording::ClockNeedsNoLongitude()));
    else if (longitudeField->text().trimmed().isEmpty())
        longitudeNote->setText(Q(Wording::LongitudeEstimateNote(estimate.basis.toStdString(), estimate.degrees)));
    else
        longitudeNote->setText(QString());
}

void TimePlaceWindow::Keep() {
    const auto problem = TimeKeeping::CheckLongitude(longitudeField->text());
    if (modeBox->currentIndex() != 0 && problem) {
        UpdateLongitudeNote();
        longitudeField->setFocus();
        return;
    }
    const auto zone = ChosenZone();
    if (!zone) {
        UpdateLongitudeNote();
        zoneBox->setFocus();
        return;
    }
    TimeChoice choice;
    choice.mode = TimeModes[modeBox->currentIndex()];
    choice.zone = *zone;
    // A longitude is kept only where it is read; a refused one in the clock's mode is dropped.
    choice.longitude = problem ? QString() : longitudeField->text().trimmed();
    TimeKeeping::Instance().Choose(choice);
    accept();
}

void TimePlaceWindow::ForgetChoices() {
    if (!Platform::Confirm(Q(Wording::ForgetChoicesQuestion()), "Zentavo", "&Forget"))
        return;
    TimeKeeping::Instance().Forget();
    ShowChoice();
    accept();
}

}  // namespace Forms
