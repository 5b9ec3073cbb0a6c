/*
 * Gives the shared chart window olive, 'L' and its left-back picture.
 */
#include "Forms/Unit2.h"

#include "pictures/BuiltInPictures.h"

TForm2* Form2 = nullptr;

TForm2::TForm2(QWidget* parent) : TChartWindow(parent, Platform::clOlive, 'L', Pictures::LeftBackChart) {}
