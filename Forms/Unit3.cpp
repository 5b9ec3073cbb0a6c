#include "Unit3.h"

#include "BuiltInPictures.h"

TForm3* Form3 = nullptr;

TForm3::TForm3(QWidget* parent) : TChartForm(parent, Platform::clMaroon, "right hand", Pictures::RightBackChart) {
    setupUi(this);
    Bind({Image1, Button1, StaticText1, StaticText2, StaticText3, Edit1, Edit2, Edit3});
}
