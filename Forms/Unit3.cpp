#include "Forms/Unit3.h"

#include "Wording/Points.h"
#include "pictures/BuiltInPictures.h"

TForm3* Form3 = nullptr;

TForm3::TForm3(QWidget* parent) : TChartWindow(parent, Platform::clMaroon, QString::fromStdString(Wording::HandName('R')), Pictures::RightBackChart) {}
