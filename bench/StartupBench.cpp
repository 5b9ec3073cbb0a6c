// Start-up and responsiveness of the desktop program, measured side by side with an empty
// window of the same toolkit:
//   build/bench/StartupBench [ROUNDS]          on the current platform (QT_QPA_PLATFORM)
//   build/bench/StartupBench [ROUNDS] --language=de
//                                              also the program in that language, against English
// Each round starts two fresh processes, the real program and an empty 714 x 536 window, in
// turn; each reports the time from its application object's construction to its main window's
// first paint, split into its phases (application object, windows created, shown, painted), and
// its peak resident memory. Then, in one process, every step of the entry sequence is timed from
// the key press to the repainted window.

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QTest>
#include <QWidget>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "Forms/Language.h"
#include "Forms/Unit1.h"
#include "Forms/WindowSet.h"

namespace {

long PeakResidentKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Reports the first paint of a window and leaves the event loop.
class FirstPaint : public QObject {
public:
    FirstPaint(QElapsedTimer& clock, qint64& elapsed) : clock_(clock), elapsed_(elapsed) {}
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && elapsed_ < 0) {
            elapsed_ = clock_.nsecsElapsed();
            QMetaObject::invokeMethod(qApp, &QApplication::quit, Qt::QueuedConnection);
        }
        return false;
    }

private:
    QElapsedTimer& clock_;
    qint64& elapsed_;
};

enum class Window { Real, Empty, EmptyWithText };

// The language a child speaks, from its --language=CODE; empty for the program's English.
QString LanguageArgument(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (const std::string_view argument = argv[i]; argument.starts_with("--language="))
            return QString::fromLocal8Bit(argument.substr(11).data());
    return {};
}

int Child(int argc, char** argv, Window kind) {
    const QString language = LanguageArgument(argc, argv);
    QElapsedTimer clock;
    clock.start();
    QApplication application(argc, argv);
    const qint64 constructed = clock.nsecsElapsed();
    qint64 elapsed = -1;
    FirstPaint watcher(clock, elapsed);
    QWidget empty;
    QWidget* window = &empty;
    if (kind == Window::Real) {
        // As the program starts in a language: spoken before the windows are made.
        if (!language.isEmpty()) Forms::SpeakLanguage(language);
        Forms::CreateWindowSet();
        window = Form1;
    } else {
        empty.resize(714, 536);
        // A window with one line of text pays for the font database, as every window with text does.
        if (kind == Window::EmptyWithText) (new QLabel("Zentavo", &empty))->move(20, 20);
    }
    const qint64 created = clock.nsecsElapsed();
    window->installEventFilter(&watcher);
    window->show();
    const qint64 shown = clock.nsecsElapsed();
    QApplication::exec();
    std::printf("%lld %ld %lld %lld %lld\n", static_cast<long long>(elapsed), PeakResidentKilobytes(),
                static_cast<long long>(constructed), static_cast<long long>(created - constructed),
                static_cast<long long>(shown - created));
    if (kind == Window::Real) Forms::DestroyWindowSet();
    return 0;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

int Steps(int argc, char** argv) {
    QApplication application(argc, argv);
    Forms::CreateWindowSet();
    Form1->show();
    if (!QTest::qWaitForWindowExposed(Form1)) return 1;
    const char* const names[] = {"YEAR", "MONTH", "DAY", "TIME", "NEW"};
    std::vector<std::vector<double>> times(5);
    for (int round = 0; round < 200; ++round) {
        const char* const entries[] = {"2003", "10", "5", "1430"};
        for (int step = 0; step < 5; ++step) {
            QElapsedTimer clock;
            clock.start();
            if (step < 4) {
                QTest::keyClicks(Form1->focusWidget(), entries[step]);
                clock.restart();  // typing is the user's time; the step starts with Enter
                QTest::keyClick(Form1->focusWidget(), Qt::Key_Return);
            } else {
                Form1->Button4->click();
            }
            Form1->repaint();
            times[static_cast<std::size_t>(step)].push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
        }
    }
    for (int step = 0; step < 5; ++step) {
        auto& t = times[static_cast<std::size_t>(step)];
        std::sort(t.begin(), t.end());
        std::printf("step %-5s  median %.3f ms  90th percentile %.3f ms\n", names[step], Median(t), t[t.size() * 9 / 10]);
    }
    Forms::DestroyWindowSet();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::string_view(argv[1]) == "--child-real") return Child(argc, argv, Window::Real);
    if (argc >= 2 && std::string_view(argv[1]) == "--child-empty") return Child(argc, argv, Window::Empty);
    if (argc >= 2 && std::string_view(argv[1]) == "--child-text") return Child(argc, argv, Window::EmptyWithText);
    if (argc >= 2 && std::string_view(argv[1]) == "--steps") return Steps(argc, argv);

    const int rounds = argc >= 2 && std::atoi(argv[1]) > 0 ? std::max(3, std::atoi(argv[1])) : 21;
    const QString language = LanguageArgument(argc, argv);
    // The fourth kind, the program in another language, only when one is asked for.
    const QStringList modes[] = {{"--child-real"}, {"--child-empty"}, {"--child-text"}, {"--child-real", "--language=" + language}};
    const int kinds = language.isEmpty() ? 3 : 4;
    // Per process kind: first paint, then the phases before it.
    enum Phase { FirstPaint, Application, Windows, Show, Paint, Phases };
    std::vector<double> times[4][Phases];
    long memory[4] = {0, 0, 0, 0};
    for (int round = 0; round < rounds; ++round) {
        for (int m = 0; m < kinds; ++m) {
            QProcess child;
            child.start(QString::fromLocal8Bit(argv[0]), modes[m]);
            if (!child.waitForFinished(30000) || child.exitCode() != 0) {
                std::fprintf(stderr, "the %s process failed: %s\n", modes[m].join(' ').toLocal8Bit().constData(),
                             child.readAllStandardError().constData());
                return 1;
            }
            long long nanoseconds[Phases] = {};
            long kilobytes = 0;
            if (std::sscanf(child.readAllStandardOutput().constData(), "%lld %ld %lld %lld %lld", &nanoseconds[FirstPaint],
                            &kilobytes, &nanoseconds[Application], &nanoseconds[Windows], &nanoseconds[Show]) != 5)
                return 1;
            nanoseconds[Paint] = nanoseconds[FirstPaint] - nanoseconds[Application] - nanoseconds[Windows] - nanoseconds[Show];
            for (int phase = 0; phase < Phases; ++phase) times[m][phase].push_back(static_cast<double>(nanoseconds[phase]) / 1e6);
            memory[m] = std::max(memory[m], kilobytes);
        }
    }
    const double real = Median(times[0][FirstPaint]), empty = Median(times[1][FirstPaint]), text = Median(times[2][FirstPaint]);
    auto megabytes = [](long kilobytes) { return static_cast<double>(kilobytes) / 1024.0; };
    std::printf("platform %s, %d rounds, medians\n", qEnvironmentVariable("QT_QPA_PLATFORM", "default").toLocal8Bit().constData(), rounds);
    std::printf("start-up to first paint: Zentavo %.1f ms, empty window %.1f ms (ratio %.2f, target 1.30), "
                "empty window with one line of text %.1f ms (ratio %.2f)\n",
                real, empty, real / empty, text, real / text);
    std::printf("peak resident memory: Zentavo %.1f MB, empty window %.1f MB (difference %.1f MB, target 12), "
                "with one line of text %.1f MB\n",
                megabytes(memory[0]), megabytes(memory[1]), megabytes(memory[0] - memory[1]), megabytes(memory[2]));
    // Where the time goes: the windows phase of the real program holds the font database, which
    // the window with text pays when it is shown and the empty window never pays.
    if (kinds == 4) {
        const double spoken = Median(times[3][FirstPaint]);
        std::printf("start-up to first paint in %s: %.1f ms, in English %.1f ms (ratio %.2f, target 1.30)\n",
                    language.toLocal8Bit().constData(), spoken, real, spoken / real);
    }
    const QString inLanguage = "Zentavo in " + language;
    const QByteArray spokenName = inLanguage.toLocal8Bit();
    const char* const names[] = {"Zentavo", "empty window", "with one line of text", spokenName.constData()};
    for (int m = 0; m < kinds; ++m)
        std::printf("  %-22s application object %5.1f ms, windows created %5.1f ms, shown %5.1f ms, painted %5.1f ms\n",
                    names[m], Median(times[m][Application]), Median(times[m][Windows]), Median(times[m][Show]),
                    Median(times[m][Paint]));
    std::fflush(stdout);
    QProcess steps;
    steps.setProcessChannelMode(QProcess::ForwardedChannels);
    steps.start(QString::fromLocal8Bit(argv[0]), {"--steps"});
    steps.waitForFinished(60000);
    return 0;
}
