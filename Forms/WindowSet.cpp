/*
 * Carries the six windows from start-up to exit. RunApplication sets the language, creates the
 * set, shows Form1 and runs the event loop until Form1's finished signal quits it. A
 * std::exception on the way is shown in a box, and the set is destroyed afterwards. ChartWindow
 * reads the global pointers, so it works just between creation and destruction.
 */
#include "Forms/WindowSet.h"

#include "Cycles/ActivePointSelection.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include <stdexcept>

#include "Forms/Language.h"
#include "Forms/Unit1.h"
#include "Forms/Unit2.h"
#include "Forms/Unit3.h"
#include "Forms/Unit4.h"
#include "Forms/Unit5.h"
#include "Forms/Unit6.h"
#include "Platform/Desktop.h"
#include "Platform/Dialogs.h"
#include "Platform/Pictures.h"
#include "pictures/BuiltInPictures.h"

namespace Forms {

void CreateWindowSet() {
    Pictures::RegisterBuiltInPictures();
    Platform::MapDesignFonts();
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(Platform::LoadBuiltInIcon(Pictures::WindowIcon))));
    Form1 = new TForm1();
    Form2 = new TForm2();
    Form3 = new TForm3();
    Form4 = new TForm4();
    Form5 = new TForm5();
    Form6 = new TForm6();
}

void DestroyWindowSet() {
    delete Form6;
    delete Form5;
    delete Form4;
    delete Form3;
    delete Form2;
    delete Form1;
    Form6 = nullptr;
    Form5 = nullptr;
    Form4 = nullptr;
    Form3 = nullptr;
    Form2 = nullptr;
    Form1 = nullptr;
}

TChartForm& ChartWindow(const Cycles::ActivePoint& point) {
    TChartForm* const charts[] = {Form2, Form3, Form4, Form5};
    // The chart's numeric value is the index, so the array must keep that order: 0 gives Form2 and
    // 3 gives Form5.
    TChartForm* const chart = charts[static_cast<std::size_t>(Cycles::ChartOf(point))];
    if (!chart) throw std::logic_error("The chart windows have not been created");
    return *chart;
}

int RunApplication() {
    try {
        // The language first: the windows are made in its words.
        SpeakChosenLanguage();
        CreateWindowSet();
        // The main window ends the program when it closes; the other windows are dialogs.
        QObject::connect(Form1, &QDialog::finished, qApp, &QApplication::quit);
        Form1->show();
        QApplication::exec();
    } catch (const std::exception& error) {
        Platform::ShowException(error);
    }
    // Also reached when creation stopped halfway; deleting a pointer that is still null does
    // nothing.
    DestroyWindowSet();
    return 0;
}

}  // namespace Forms
