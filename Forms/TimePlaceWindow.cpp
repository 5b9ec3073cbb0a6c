/*
 * Builds the dialog in which the practitioner picks a time mode, a zone, a longitude and a
 * language, and hands the result to TimeKeeping and the language setting. The constructor makes
 * the controls with hardly any text; Retranslate supplies the words, at the start and again on a
 * language change, and ShowChoice fills the controls from what is kept. Changes to mode, zone or
 * longitude run through UpdateLongitudeNote, which rewrites the notes and stores nothing. Keep
 * runs the same checks on OK and stores the choice only if they pass. In both the zone box and the
 * language box, entry 0 carries empty data and stands for the system's own.
 */
#include "Forms/TimePlaceWindow.h"

#include <QCompleter>
#include <QEvent>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QScopeGuard>
#include <QTimeZone>
#include <QVBoxLayout>

#include "Wording/Boxes.h"
#include "Wording/Languages.h"
#include "Wording/Place.h"
#include "Wording/Points.h"
#include "Wording/Problems.h"
#include "Forms/Language.h"
#include "Forms/TimeKeeping.h"
#include "Platform/Dialogs.h"
#include "Platform/Handlers.h"

namespace Forms {
namespace {
QString Q(const std::string& text) { return QString::fromStdString(text); }
}  // namespace

TimePlaceWindow::TimePlaceWindow(QWidget* parent) : QDialog(parent) {
    setObjectName("TimePlaceWindow");
    auto* form = new QFormLayout;
    // A row's label, its buddy the field it names (its accelerator goes there).
    const auto addRow = [&](QLabel*& label, QWidget* field) {
        // The label is made without text and stored through the reference, so that Retranslate can
        // write it in whichever language is current.
        label = new QLabel(this);
        label->setBuddy(field);
        form->addRow(label, field);
    };

    // The language first: each by its own name, as its speakers look for it whatever is spoken now.
    languageBox = new QComboBox(this);
    languageBox->setObjectName("languageBox");
    // Entry 0 must stay first: Retranslate names it by index, and its empty code is what Keep
    // passes on for the system's language.
    languageBox->addItem(QString(), QString());
    for (const auto& language : Wording::Languages())
        if (language.offered)
            languageBox->addItem(QString::fromUtf8(language.name.data(), static_cast<qsizetype>(language.name.size())),
                                 QString::fromUtf8(language.code.data(), static_cast<qsizetype>(language.code.size())));
    addRow(languageLabel_, languageBox);

    modeBox = new QComboBox(this);
    modeBox->setObjectName("modeBox");
    modeBox->addItems(TimeModeChoices());
    addRow(modeLabel_, modeBox);

    // Every zone the system knows, the system's own first; typing filters the list.
    zoneBox = new QComboBox(this);
    zoneBox->setObjectName("zoneBox");
    zoneBox->setEditable(true);
    // Text typed into the box never becomes an entry, so the list holds only the system's entry
    // and the ids Qt reports.
    zoneBox->setInsertPolicy(QComboBox::NoInsert);
    zoneBox->setMaxVisibleItems(16);
    zoneBox->addItem(QString(), QByteArray());
    for (const QByteArray& id : QTimeZone::availableTimeZoneIds()) zoneBox->addItem(QString::fromLatin1(id), id);
    // An editable box brings its own completer, so these calls must follow setEditable. Matching
    // anywhere in the name lets "madrid" find "Europe/Madrid".
    zoneBox->completer()->setFilterMode(Qt::MatchContains);
    zoneBox->completer()->setCompletionMode(QCompleter::PopupCompletion);
    zoneBox->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    addRow(zoneLabel_, zoneBox);
    zoneNote = new QLabel(this);
    zoneNote->setObjectName("zoneNote");
    zoneNote->setWordWrap(true);
    zoneNote->hide();
    form->addRow(QString(), zoneNote);

    longitudeField = new QLineEdit(this);
    longitudeField->setObjectName("longitudeField");
    addRow(longitudeLabel_, longitudeField);
    longitudeNote = new QLabel(this);
    longitudeNote->setObjectName("longitudeNote");
    longitudeNote->setWordWrap(true);
    longitudeNote->setMinimumWidth(360);
    form->addRow(QString(), longitudeNote);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    okButton = buttons->button(QDialogButtonBox::Ok);
    // The reset role sets off neither accepted nor rejected, so this button needs its own
    // connection below.
    forgetButton = buttons->addButton(QString(), QDialogButtonBox::ResetRole);
    forgetButton->setObjectName("forgetButton");
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    // Only now do all the labels, notes and the layout exist that Retranslate and the note update
    // touch. The signals are connected afterwards, so filling the controls does not set off a
    // refresh for each one.
    Retranslate();
    ShowChoice();
    connect(modeBox, &QComboBox::currentIndexChanged, this, [this] { UpdateLongitudeNote(); });
    connect(zoneBox, &QComboBox::currentIndexChanged, this, [this] { UpdateLongitudeNote(); });
    // Typing alters the text without necessarily moving the index, so the index signal alone would
    // leave the notes behind.
    connect(zoneBox, &QComboBox::editTextChanged, this, [this] { UpdateLongitudeNote(); });
    connect(longitudeField, &QLineEdit::textChanged, this, [this] { UpdateLongitudeNote(); });
    // OK leads to Keep and not straight to accept, so a refused entry leaves the window open.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { Platform::RunHandler([this] { Keep(); }); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(forgetButton, &QPushButton::clicked, this, [this] { Platform::RunHandler([this] { ForgetChoices(); }); });
}

void TimePlaceWindow::Retranslate() {
    setWindowTitle(tr("Time and place"));
    modeLabel_->setText(tr("Time &kept by:"));
    modeBox->setAccessibleName(tr("Time kept by"));
    const QStringList modes = TimeModeChoices();
    // Renaming the entries in place keeps the selected mode; clearing and refilling the box would
    // lose it.
    for (int i = 0; i < modes.size(); ++i) modeBox->setItemText(i, modes[i]);
    zoneLabel_->setText(tr("Time &zone:"));
    zoneBox->setAccessibleName(tr("Time zone"));
    // The system's entry by its words; a name typed or chosen stays as it is.
    const bool systemShown = zoneBox->currentIndex() == 0 && zoneBox->currentText() == zoneBox->itemText(0);
    zoneBox->setItemText(0, Q(Wording::SystemZoneEntry(QTimeZone::systemTimeZoneId().toStdString())));
    if (systemShown) zoneBox->setEditText(zoneBox->itemText(0));
    longitudeLabel_->setText(tr("&Longitude:"));
    longitudeField->setAccessibleName(tr("Longitude"));
    longitudeField->setAccessibleDescription(tr("Degrees east or west: 13.4, 3.7W, 13,4 or 13°24'E; empty for the estimate"));
    languageLabel_->setText(tr("L&anguage:"));
    languageBox->setAccessibleName(tr("Language"));
    languageBox->setItemText(0, tr("System language"));
    forgetButton->setText(tr("&Forget"));
    forgetButton->setAccessibleDescription(tr("Removes the choices kept: the program follows the system's clock again"));
    UpdateLongitudeNote();
}

void TimePlaceWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) Retranslate();
    QDialog::changeEvent(event);
}

void TimePlaceWindow::ShowChoice() {
    const auto& keeping = TimeKeeping::Instance();
    const TimeChoice& choice = keeping.Choice();
    modeBox->setCurrentIndex(TimeModeIndex(choice.mode));
    const int zone = choice.zone.isEmpty() ? 0 : zoneBox->findData(choice.zone);
    zoneBox->setCurrentIndex(zone < 0 ? 0 : zone);
    longitudeField->setText(choice.longitude);
    const int language = languageBox->findData(ChosenLanguage());
    // A code the list does not hold shows as the system's language.
    languageBox->setCurrentIndex(language < 0 ? 0 : language);
    UpdateLongitudeNote();
}

std::optional<QByteArray> TimePlaceWindow::ChosenZone() const {
    // A name typed in full counts as chosen even before the list is closed; one the list does not
    // hold is taken where the system knows it by that name (an older name, as TZ takes it).
    const QString text = zoneBox->currentText().trimmed();
    // This match ignores case, so "europe/madrid" yields the id as the list spells it. The
    // system's entry yields an empty id, which is a valid answer and differs from nullopt.
    const int typed = zoneBox->findText(text, Qt::MatchFixedString);
    if (typed >= 0) return zoneBox->itemData(typed).toByteArray();
    // The test for emptiness keeps a cleared field from passing as the system's zone, which an
    // empty id would mean.
    if (const QByteArray id = text.toLatin1(); !id.isEmpty() && QTimeZone::isTimeZoneIdAvailable(id)) return id;
    return std::nullopt;
}

void TimePlaceWindow::UpdateLongitudeNote() {
    // Index 0 is the clock, the first of TimeModes; the other two modes read a longitude.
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
    // While the zone's name is unknown, the estimate shown is the one for the system's zone;
    // zoneNote tells of the unknown name meanwhile.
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
    // A bad longitude stops OK only in the solar modes; by the clock the field is disabled and
    // could not be corrected there.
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
    // The box's index is used directly in TimeModes, so TimeModeChoices has to list its names in
    // that same order.
    choice.mode = TimeModes[modeBox->currentIndex()];
    choice.zone = *zone;
    // A longitude is kept only where it is read; a refused one in the clock's mode is dropped.
    choice.longitude = problem ? QString() : longitudeField->text().trimmed();
    TimeKeeping::Instance().Choose(choice);
    // The language is switched only if it differs from the one kept, and only after both checks
    // have passed.
    if (const QString language = languageBox->currentData().toString(); language != ChosenLanguage()) ChooseLanguage(language);
    accept();
}

void TimePlaceWindow::ForgetChoices() {
    if (!Platform::Confirm(Q(Wording::ForgetChoicesQuestion()), "Zentavo", tr("&Forget")))
        return;
    TimeKeeping::Instance().Forget();
    // The system's language again, spoken at once.
    if (!ChosenLanguage().isEmpty()) ChooseLanguage(QString());
    // Comes after both resets, since it reads the kept choice and language back into the controls.
    ShowChoice();
    accept();
}

}  // namespace Forms
