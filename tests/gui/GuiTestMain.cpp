// The windows' tests run in one application object, on Qt's offscreen platform unless another
// is asked for (QT_QPA_PLATFORM=xcb shows them on a display).

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
#ifndef _WIN32
    // Settings the tests choose go to a folder of their own, gone when they end.
    QTemporaryDir configuration;
    qputenv("XDG_CONFIG_HOME", configuration.path().toLocal8Bit());
#endif
    QApplication application(argc, argv);
    // The tests keep their time and place apart from the program's own settings.
    QCoreApplication::setOrganizationName("ZentavoTests");
    QCoreApplication::setApplicationName("Zentavo");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
