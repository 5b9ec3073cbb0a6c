#include "Unit4.h"

#include "BuiltInPictures.h"

TForm4* Form4 = nullptr;

TForm4::TForm4(QWidget* parent) : TChartForm(parent, Platform::clGreen, "left hand", Pictures::LeftPalmChart) {
    setupUi(this);
    Bind({Image1, Button1, StaticText1, StaticText2, StaticText3, Edit1, Edit2, Edit3});
}
