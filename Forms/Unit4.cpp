#include "Forms/Unit4.h"

#include "Wording/Points.h"
#include "pictures/BuiltInPictures.h"

TForm4* Form4 = nullptr;

TForm4::TForm4(QWidget* parent) : TChartWindow(parent, Platform::clGreen, QString::fromStdString(Wording::HandName('L')), Pictures::LeftPalmChart) {}
