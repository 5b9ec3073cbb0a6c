/*
 * Gives the shared chart window green, 'L' and its left-palm picture.
 */
#include "Forms/Unit4.h"

#include "pictures/BuiltInPictures.h"

TForm4* Form4 = nullptr;

TForm4::TForm4(QWidget* parent) : TChartWindow(parent, Platform::clGreen, 'L', Pictures::LeftPalmChart) {}
