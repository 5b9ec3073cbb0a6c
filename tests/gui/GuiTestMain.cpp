// The windows' tests run in one application object, on Qt's offscreen platform unless another
// is asked for (QT_QPA_PLATFORM=xcb shows them on a display).

#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Settings the tests choose go to a folder of their own, gone when they end: each test runs in a
    // process of its own, and tests run side by side must never read each other's choices.
    QTemporaryDir configuration;
#ifndef _WIN32
    qputenv("XDG_CONFIG_HOME", configuration.path().toLocal8Bit());
#endif
    QApplication application(argc, argv);
#ifdef _WIN32
    // On Windows the registry is one for every process of the user (of the Wine prefix): the
    // tests' settings go to a file in their folder instead.
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, configuration.path());
#endif
    // The tests keep their time and place apart from the program's own settings.
    QCoreApplication::setOrganizationName("ZentavoTests");
    QCoreApplication::setApplicationName("Zentavo");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
