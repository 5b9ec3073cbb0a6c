#include "Forms/Unit6.h"

#include <QKeyEvent>
#include <QStyle>

#include <algorithm>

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
    WrapLongLines();
    Platform::FitTexts(*this);
}

void TForm6::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi(this);
        WrapLongLines();
        Platform::FitTexts(*this);
    }
    QDialog::changeEvent(event);
}

void TForm6::WrapLongLines() {
    // The text is broken into lines as designed; where a language's lines run wider than the box,
    // they wrap at its edge rather than hide their ends behind a scroll bar.
    const int room = Memo1->width() - 2 * Memo1->frameWidth() - 2 * static_cast<int>(Memo1->document()->documentMargin()) -
                     Memo1->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, Memo1);
    int longest = 0;
    for (const QString& line : Memo1->toPlainText().split('\n')) longest = std::max(longest, Memo1->fontMetrics().horizontalAdvance(line));
    Memo1->setLineWrapMode(longest > room ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void TForm6::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Platform::RunHandler([this] { FormActivate(); });
}

bool TForm6::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Memo1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // True ends the key press here: neither the text box nor the dialog behind it sees Enter.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TForm6::FormActivate() {
    Platform::CentreOnScreen(*this);
    // Replaces the face colour from the constructor at each show.
    Platform::SetControlColour(*this, 11190745);
    Memo1->setFocus();
}

void TForm6::Button1Click() {
    Platform::MessageBeep(1);
    close();
}
