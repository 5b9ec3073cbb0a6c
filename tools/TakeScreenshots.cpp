// Goes the road of one consultation in the real windows and saves what a user sees:
//   take-screenshots FOLDER [dark|high-contrast] [--language=CODE]
// main.png (the four lines filled), chart.png (the blinking point), about.png, main-solar.png (by
// true solar time at Madrid), time-place.png (that choice in its window), plan.png (its plan of
// 2026-10-25), plan-methods.png (when the Sacred Tortoise opens LU7) and plan-wheel.png (that day
// as a wheel, with the Flying Eight's points); in a dark or high-contrast theme main-dark.png and
// so on, in a language (one of the wording's) main-de.png and so on, and in the pseudo-language,
// which shows what a longer language cuts or leaves in English, pseudo-main.png and so on. Run it
// on a real display or under Xvfb (scripts/screenshots does that).

#include <QApplication>
#include <QDir>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>

#include "Forms/Language.h"
#include "Forms/Unit1.h"
#include "Forms/Unit3.h"
#include "Forms/Unit6.h"
#include "Forms/PlanWindow.h"
#include "Forms/TimeKeeping.h"
#include "Forms/TimePlaceWindow.h"
#include "Forms/WindowSet.h"
#include "tools/ThemePalettes.h"

namespace {

bool Save(QWidget& window, const QDir& folder, const QString& name) {
    const QString path = folder.filePath(name);
    const bool saved = window.grab().save(path);
    std::printf("%s%s\n", qPrintable(path), saved ? "" : " (not written)");
    return saved;
}

// Keys go where the main window's focus is, as they would if a user typed them.
void Type(const QString& text) {
    QTest::keyClicks(Form1->focusWidget(), text);
    QTest::keyClick(Form1->focusWidget(), Qt::Key_Return);
}

}  // namespace

int main(int argc, char** argv) {
#ifndef _WIN32
    QTemporaryDir configuration;
    qputenv("XDG_CONFIG_HOME", configuration.path().toLocal8Bit());
#endif
    QApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    QString language;
    for (qsizetype i = 0; i < arguments.size(); ++i)
        if (arguments[i].startsWith("--language=")) language = arguments.takeAt(i--).mid(11);
    const QString theme = arguments.size() == 2 ? arguments[1] : QString();
    const bool spoken = language.isEmpty() || Forms::SpeakableLanguages().contains(language);
    if (arguments.isEmpty() || arguments.size() > 2 || !(theme.isEmpty() || theme == "dark" || theme == "high-contrast") ||
        !spoken) {
        std::fprintf(stderr, "usage: take-screenshots FOLDER [dark|high-contrast] [--language=CODE]\n");
        if (!spoken)
            std::fprintf(stderr, "take-screenshots: %s is none of the languages spoken (%s)\n", qPrintable(language),
                         qPrintable(Forms::SpeakableLanguages().join(", ")));
        return 2;
    }
    QDir folder(arguments[0]);
    QDir().mkpath(folder.path());
    if (!theme.isEmpty()) {
        QApplication::setStyle(QStyleFactory::create("Fusion"));
        QApplication::setPalette(theme == "dark" ? Themes::Dark() : Themes::HighContrast());
    }
    const bool pseudo = language == "qps-ploc";
    const QString prefix = pseudo ? "pseudo-" : QString();
    const QString suffix = (language.isEmpty() || pseudo ? QString() : "-" + language) + (theme.isEmpty() ? QString() : "-" + theme) + ".png";
    // The pictures start from nothing chosen, and what they choose is kept apart and forgotten.
    QCoreApplication::setOrganizationName("ZentavoScreenshots");
    Forms::TimeKeeping::Instance().Forget();

    // As the program starts in a language: spoken before the windows are made.
    if (!language.isEmpty()) Forms::SpeakLanguage(language);
    Forms::CreateWindowSet();
    Form1->show();
    Form1->activateWindow();
    if (!QTest::qWaitForWindowExposed(Form1)) std::fprintf(stderr, "the main window did not appear\n");
    for (const char* entry : {"2003", "10", "5", "1430"}) Type(entry);
    QTest::qWait(100);
    bool ok = Save(*Form1, folder, prefix + "main" + suffix);

    QTimer::singleShot(0, [&] {
        QSignalSpy ticks(Form3->Timer1, &QTimer::timeout);
        ticks.wait(1000);
        ticks.wait(1000);
        ticks.wait(1000);
        QTest::qWait(20);
        ok = Save(*Form3, folder, prefix + "chart" + suffix) && ok;
        Form3->Button1->click();
    });
    QTest::mouseClick(Form1->Button5, Qt::LeftButton);

    QTimer::singleShot(0, [&] {
        QTest::qWait(200);
        if (Form6) ok = Save(*Form6, folder, prefix + "about" + suffix) && ok;
        if (Form6) Form6->Button1->click();
    });
    QTest::mouseClick(Form1->Button8, Qt::LeftButton);

    // True solar time at Madrid, and the plan of the day the clocks go back.
    Forms::TimeKeeping::Instance().Choose({Cycles::TimeMode::TrueSolar, "Europe/Madrid", "3.7W"});
    Form1->Button4->click();
    for (const char* entry : {"2026", "10", "25", "1430"}) Type(entry);
    QTest::qWait(100);
    ok = Save(*Form1, folder, prefix + "main-solar" + suffix) && ok;
    {
        Forms::TimePlaceWindow place(Form1);
        place.show();
        if (!QTest::qWaitForWindowExposed(&place)) std::fprintf(stderr, "the time and place did not appear\n");
        QTest::qWait(100);
        ok = Save(place, folder, prefix + "time-place" + suffix) && ok;
    }
    Form1->OpenPlan();
    Forms::PlanWindow* plan = Form1->Plan();
    plan->dateEdit->setDate(QDate(2026, 10, 25));
    plan->resize(1240, 540);
    if (!QTest::qWaitForWindowExposed(plan)) std::fprintf(stderr, "the plan did not appear\n");
    QTest::qWait(200);
    ok = Save(*plan, folder, prefix + "plan" + suffix) && ok;
    // When the Sacred Tortoise opens LU7, by the clock.
    plan->tabs->setCurrentIndex(1);
    plan->methodBox->setCurrentIndex(3);
    plan->FillPoints();
    // LU7 by its code, whatever its name is written as in the language spoken.
    plan->pointBox->setCurrentIndex(plan->pointBox->findData("LU7"));
    plan->fromEdit->setDate(QDate(2026, 10, 20));
    plan->daysBox->setValue(10);
    plan->Find();
    QTest::qWait(200);
    ok = Save(*plan, folder, prefix + "plan-methods" + suffix) && ok;
    // The plan of 2026-10-25 as a wheel, with the Flying Eight's points.
    plan->tabs->setCurrentIndex(Forms::PlanWindow::WheelTab);
    plan->wheelMethodBox->setCurrentIndex(3);
    plan->ShowWheel();
    plan->resize(1000, 900);
    QTest::qWait(200);
    ok = Save(*plan, folder, prefix + "plan-wheel" + suffix) && ok;
    plan->close();
    Forms::TimeKeeping::Instance().Forget();

    Forms::DestroyWindowSet();
    return ok ? 0 : 1;
}
