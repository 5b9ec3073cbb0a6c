#include "Forms/Unit6.h"

#include <QKeyEvent>

#include "Platform/Controls.h"
#include "Platform/Desktop.h"
#include "Platform/Dialogs.h"
#include "Platform/Handlers.h"

TForm6* Form6 = nullptr;

TForm6::TForm6(QWidget* parent) : QDialog(parent) {
    setupUi(this);
    Platform::UseDesignFontHeights(*this);
    setFixedSize(size());
    Platform::SetControlColour(*this, Platform::clBtnFace);
    Platform::SetControlColour(*Memo1, Platform::clInfoBk);
    Platform::SetControlColour(*Panel1, 12636642);
    // The text box keeps Enter for itself; OK takes it once the focus is there.
    Memo1->installEventFilter(this);
    Platform::ConnectHandler(Button1, &QPushButton::clicked, this, &TForm6::Button1Click);
    Platform::FitTexts(*this);
}

void TForm6::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi(this);
        Platform::FitTexts(*this);
    }
    QDialog::changeEvent(event);
}

void TForm6::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Platform::RunHandler([this] { FormActivate(); });
}

bool TForm6::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Memo1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TForm6::FormActivate() {
    Platform::CentreOnScreen(*this);
    Platform::SetControlColour(*this, 11190745);
    Memo1->setFocus();
}

void TForm6::Button1Click() {
    Platform::MessageBeep(1);
    close();
}
