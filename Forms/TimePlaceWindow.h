#pragma once
// "Time and place": which time the program follows (the clock, local mean or true solar time),
// the clock's time zone and the longitude, and the language the windows speak. Kept only when the practitioner presses OK; "Forget"
// removes what was kept.

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <optional>

namespace Forms {

class TimePlaceWindow : public QDialog {
    Q_OBJECT

public:
    explicit TimePlaceWindow(QWidget* parent = nullptr);

    QComboBox* modeBox = nullptr;
    QComboBox* zoneBox = nullptr;
    QLabel* zoneNote = nullptr;
    QLineEdit* longitudeField = nullptr;
    QLabel* longitudeNote = nullptr;
    // "System language" first, then English and each language by its own name; the code as data.
    QComboBox* languageBox = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* forgetButton = nullptr;

    // Checks the zone and the longitude, keeps the choice and closes; a zone or a longitude
    // refused is said beside its field, which takes the focus.
    void Keep();
    // Asks first: every choice kept goes.
    void ForgetChoices();

protected:
    void changeEvent(QEvent* event) override;

private:
    // Every text the window sets itself, in the language spoken now.
    void Retranslate();
    void ShowChoice();
    void UpdateLongitudeNote();
    // The zone chosen or typed: the system's (empty), a zone of the list or one the system knows
    // by the name typed; nothing for a name the system does not know.
    std::optional<QByteArray> ChosenZone() const;

    QLabel* modeLabel_ = nullptr;
    QLabel* zoneLabel_ = nullptr;
    QLabel* longitudeLabel_ = nullptr;
    QLabel* languageLabel_ = nullptr;
};

}  // namespace Forms
