#pragma once
// Drawing the built-in pictures: the four finger charts, the decorative picture and the icon.

#include <QImage>

#include "tools/HandGeometry.h"

namespace PictureTools {

// A chart at its picture size (back views 617 x 494, palm views 619 x 530), drawn in chart
// coordinates and stretched, so that a point at (x, y) lands at (x * width / 490, y * height / 418).
QImage PaintChart(Hand hand, View view);
QSize ChartPictureSize(View view);

// A hand holding an acupuncture needle upright on a fingertip, 354 x 477.
QImage PaintNeedlePicture();

// The window icon at any size; at 32 it is reduced to sixteen colours by the caller.
QImage PaintIcon(int size);
QImage ToSixteenColours(const QImage& image);

}  // namespace PictureTools
