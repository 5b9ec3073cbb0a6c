#include "Forms/Unit2.h"

#include "Wording/Points.h"
#include "pictures/BuiltInPictures.h"

TForm2* Form2 = nullptr;

TForm2::TForm2(QWidget* parent) : TChartWindow(parent, Platform::clOlive, QString::fromStdString(Wording::HandName('L')), Pictures::LeftBackChart) {}
