// The designed windows keep their sizes in every language: each text of theirs must fit its
// control there, as English does, or it is cut.

#include "tests/gui/WindowDriver.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTranslator>

#include "Forms/Language.h"

namespace {

// The room a control's text has: a button's frame and padding taken off, a label's whole width.
int Room(const QWidget& control) {
    if (qobject_cast<const QAbstractButton*>(&control)) return control.width() - 6;
    return control.contentsRect().width();
}

QString Shown(QString text) { return text.remove(QRegularExpression("&(?!&)")); }

using ChromeFits = WindowTest;

TEST_F(ChromeFits, EveryTextOfTheDesignedWindowsFitsItsControlInEveryLanguage) {
    const QWidget* const windows[] = {Form1, Form2, Form3, Form4, Form5, Form6};
    for (const char* code : {"de", "fr", "zh-Hans", "zh-Hant", "es", "pt-BR"}) {
        // A language the wording speaks, whole (the chart's hand from its catalogue); another by
        // the windows' own translations alone.
        QTranslator chrome;
        const bool spoken = Forms::SpeakableLanguages().contains(code);
        if (spoken) {
            Forms::SpeakLanguage(code);
        } else {
            ASSERT_TRUE(chrome.load(":/translations/zentavo_" + QString(code).replace('-', '_')));
            QCoreApplication::installTranslator(&chrome);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        }
        for (const QWidget* window : windows)
            for (const QWidget* control : window->findChildren<QWidget*>()) {
                QString text;
                if (auto* button = qobject_cast<const QAbstractButton*>(control)) text = button->text();
                if (auto* label = qobject_cast<const QLabel*>(control); label && !label->wordWrap()) text = label->text();
                if (text.isEmpty() || !control->isVisibleTo(window)) continue;
                const int needed = control->fontMetrics().horizontalAdvance(Shown(text));
                EXPECT_LE(needed, Room(*control)) << code << ": " << window->objectName().toStdString() << "."
                                                   << control->objectName().toStdString() << " \"" << text.toStdString() << "\"";
            }
        QCoreApplication::removeTranslator(&chrome);
        Forms::SpeakLanguage("en");
    }
}

}  // namespace
