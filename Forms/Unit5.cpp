/*
 * Gives the shared chart window blue, 'R' and its right-palm picture.
 */
#include "Forms/Unit5.h"

#include "pictures/BuiltInPictures.h"

TForm5* Form5 = nullptr;

TForm5::TForm5(QWidget* parent) : TChartWindow(parent, Platform::clBlue, 'R', Pictures::RightPalmChart) {}
