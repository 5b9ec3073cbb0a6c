#pragma once
// "Time and place": which time the program follows (the clock, local mean or true solar time),
// the clock's time zone and the longitude. Kept only when the practitioner presses OK; "Forget"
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
    QPushButton* okButton = nullptr;
    QPushButton* forgetButton = nullptr;

    // Checks the zone and the longitude, keeps the choice and closes; a zone or a longitude
    // refused is said beside its field, which takes the focus.
    void Keep();
    // Asks first: every choice kept goes.
    void ForgetChoices();

private:
    void ShowChoice();
    void UpdateLongitudeNote();
    // The zone chosen or typed: the system's (empty), a zone of the list or one the system knows
    // by the name typed; nothing for a name the system does not know.
    std::optional<QByteArray> ChosenZone() const;
};

}  // namespace Forms
