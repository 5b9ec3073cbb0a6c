#pragma once
// "Time and place": which time the program follows (the clock, local mean or true solar time),
// the clock's time zone and the longitude. Kept only when the practitioner presses OK; "Forget"
// removes what was kept.

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace Forms {

class TimePlaceWindow : public QDialog {
    Q_OBJECT

public:
    explicit TimePlaceWindow(QWidget* parent = nullptr);

    QComboBox* modeBox = nullptr;
    QComboBox* zoneBox = nullptr;
    QLineEdit* longitudeField = nullptr;
    QLabel* longitudeNote = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* forgetButton = nullptr;

    // Checks the longitude, keeps the choice and closes; a longitude refused is said beside the
    // field, which keeps the focus.
    void Keep();
    void ForgetChoices();

private:
    void ShowChoice();
    void UpdateLongitudeNote();
    QByteArray ChosenZone() const;
};

}  // namespace Forms
