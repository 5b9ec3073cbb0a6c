/*
 * Gives the shared chart window maroon, 'R' and its right-back picture.
 */
#include "Forms/Unit3.h"

#include "pictures/BuiltInPictures.h"

TForm3* Form3 = nullptr;

TForm3::TForm3(QWidget* parent) : TChartWindow(parent, Platform::clMaroon, 'R', Pictures::RightBackChart) {}
