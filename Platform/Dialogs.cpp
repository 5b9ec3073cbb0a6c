/*
 * Builds the modal message boxes and counts the beeps. Each box holds its caller in exec() until
 * the user closes it. ShowException composes its box from ApplicationTitle and ExceptionBoxText,
 * reading the exception's message as UTF-8.
 */
#include "Platform/Dialogs.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include <stdexcept>

namespace Platform {
namespace {

int beeps = 0;

}  // namespace

QString ApplicationTitle() {
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    if (name.isEmpty()) return name;
    return name.left(1) + name.mid(1).toLower();
}

// Compared by character code: "Disk full" gains a stop since 'l' sorts after '.', while "Stop!"
// stays as it is. The empty test comes first because back() needs a character.
QString ExceptionBoxText(const QString& message) {
    if (!message.isEmpty() && message.back() > QChar(u'.')) return message + u'.';
    return message;
}

void ShowException(const std::exception& error) {
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(), ExceptionBoxText(QString::fromUtf8(error.what())),
                    QMessageBox::Ok);
    box.exec();
}

void ShowInformation(const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok);
    box.exec();
}

bool Confirm(const QString& text, const QString& title, const QString& act) {
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Ok | QMessageBox::Cancel);
    box.button(QMessageBox::Ok)->setText(act);
    box.setDefaultButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok;
}

void MessageBeep(unsigned /*type*/) {
    ++beeps;
    QApplication::beep();
}

int BeepCount() { return beeps; }

}  // namespace Platform
