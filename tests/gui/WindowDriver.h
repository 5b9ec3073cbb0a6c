#pragma once
// Drives the real windows the way a user does: keys into the focused field, clicks on buttons,
// and answers to the boxes and charts that open modally.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Forms/Unit1.h"
#include "Forms/Unit2.h"
#include "Forms/Unit3.h"
#include "Forms/Unit4.h"
#include "Forms/Unit5.h"
#include "Forms/Unit6.h"
#include "Forms/WindowSet.h"

struct ShownBox {
    QString title;
    QString text;
    QMessageBox::Icon icon;
};

class WindowTest : public ::testing::Test {
protected:
    // The clock YEAR reads: 29 February 2004, 09:45.
    static QDateTime Snapshot() { return QDateTime(QDate(2004, 2, 29), QTime(9, 45)); }

    void SetUp() override {
        Forms::CreateWindowSet();
        Form1->SetClock(&Snapshot);
        Form1->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
        // Every message box is read and answered with OK as soon as it appears.
        boxWatcher_.setInterval(5);
        QObject::connect(&boxWatcher_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                boxes.push_back({box->windowTitle(), box->text(), box->icon()});
                if (inspectBox && box->isVisible()) inspectBox(*box);
                box->button(QMessageBox::Ok)->click();
            }
        });
        boxWatcher_.start();
    }

    void TearDown() override {
        boxWatcher_.stop();
        modalWatchers_.clear();
        Forms::DestroyWindowSet();
    }

    static QWidget* Focus() { return Form1->focusWidget(); }
    static std::string FocusName() { return Focus() ? Focus()->objectName().toStdString() : "(none)"; }

    static void Type(const QString& text) { QTest::keyClicks(Focus(), text); }
    static void Enter() { QTest::keyClick(Focus(), Qt::Key_Return); }
    static void TypeAndEnter(const QString& text) {
        Type(text);
        Enter();
    }
    static void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    // The enabled buttons of the main window, in the order of the entry sequence.
    static std::string EnabledButtons() {
        std::string names;
        const std::pair<QPushButton*, const char*> buttons[] = {
            {Form1->Button1, "YEAR"}, {Form1->Button6, "MONTH"}, {Form1->Button7, "DAY"}, {Form1->Button2, "TIME"},
            {Form1->Button5, "Man"},  {Form1->Button3, "Woman"}, {Form1->Button4, "NEW"}, {Form1->Button8, "ABOUT"},
        };
        for (const auto& [button, name] : buttons)
            if (button->isEnabled()) names += std::string(names.empty() ? "" : " ") + name;
        return names;
    }

    static std::vector<std::string> Lines() {
        return {Form1->StaticText1->text().toStdString(), Form1->StaticText2->text().toStdString(),
                Form1->StaticText3->text().toStdString(), Form1->StaticText4->text().toStdString()};
    }

    // Runs `inspect` on the next modal window that is not a message box once it is shown, while
    // the caller's click waits in that window's own loop.
    // A watcher still waiting when the test ends is dropped with it.
    void WhenModalOpens(std::function<void(QWidget*)> inspect) {
        auto& poll = modalWatchers_.emplace_back(std::make_unique<QTimer>());
        poll->setInterval(5);
        QTimer* timer = poll.get();
        QObject::connect(timer, &QTimer::timeout, [timer, inspect] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || qobject_cast<QMessageBox*>(modal) || !modal->isVisible()) return;
            timer->stop();
            inspect(modal);
        });
        timer->start();
    }

    // A moment entered from a fresh start (NEW), each entry confirmed with Enter.
    static void EnterMoment(const char* year, const char* month, const char* day, const char* time) {
        Click(Form1->Button4);
        for (const char* entry : {year, month, day, time}) TypeAndEnter(entry);
    }

    // Waits for the chart's next blink, however busy the machine: true once it has come. The bound
    // only ends a test whose chart never blinks.
    static bool NextBlink() {
        QSignalSpy ticks(Form3->Timer1, &QTimer::timeout);
        return ticks.wait(30000);
    }

    std::vector<ShownBox> boxes;
    // Looks at each message box once it is shown, before it is answered.
    std::function<void(QMessageBox&)> inspectBox;

private:
    QTimer boxWatcher_;
    std::vector<std::unique_ptr<QTimer>> modalWatchers_;
};
