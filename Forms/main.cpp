// Zentavo: the open point of a moment, on a chart of four fingers.

#include <QApplication>

#include "WindowSet.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    return Forms::RunApplication();
}
