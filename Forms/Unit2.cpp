#include "Unit2.h"

#include "BuiltInPictures.h"

TForm2* Form2 = nullptr;

TForm2::TForm2(QWidget* parent) : TChartForm(parent, Platform::clOlive, "left hand", Pictures::LeftBackChart) {
    setupUi(this);
    Bind({Image1, Button1, StaticText1, StaticText2, StaticText3, Edit1, Edit2, Edit3});
}
