#include "Unit5.h"

#include "BuiltInPictures.h"

TForm5* Form5 = nullptr;

TForm5::TForm5(QWidget* parent) : TChartForm(parent, Platform::clBlue, "right hand", Pictures::RightPalmChart) {
    setupUi(this);
    Bind({Image1, Button1, StaticText1, StaticText2, StaticText3, Edit1, Edit2, Edit3});
}
