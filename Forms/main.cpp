// Zentavo: the open point of a moment, on a chart of four fingers.

#include <QApplication>
#include <QCommandLineParser>

#include "Forms/WindowSet.h"
#include "generated/ZentavoVersion.h"

namespace {

// --help and --version answer on the terminal (in a box on Windows) and end the program, before
// any window, or a display, is needed. Anything else on the command line is left as it was.
void AnswerHelpOrVersion(int argc, char** argv) {
    QCoreApplication query(argc, argv);
    QCoreApplication::setApplicationName("zentavo");
    QCoreApplication::setApplicationVersion(ZENTAVO_VERSION);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Zentavo: the four pillars of a moment and the acupuncture point that is open then, on a chart\n"
        "of four fingers. It takes no arguments; zentavo-cli answers on the command line.");
    parser.addHelpOption();
    parser.addVersionOption();
    (void)parser.parse(QCoreApplication::arguments());
    if (parser.isSet("help")) parser.showHelp(0);
    if (parser.isSet("version")) parser.showVersion();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1) AnswerHelpOrVersion(argc, argv);
    QApplication application(argc, argv);
    // Where a chosen time and place are kept: Zentavo/Zentavo in the settings.
    QCoreApplication::setOrganizationName("Zentavo");
    QCoreApplication::setApplicationName("Zentavo");
    return Forms::RunApplication();
}
