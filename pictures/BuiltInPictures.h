#pragma once
// Where each built-in picture lives among the program's resources.

namespace Pictures {

inline constexpr const char* LeftBackChart = ":/pictures/chart-left-back.jpg";
inline constexpr const char* RightBackChart = ":/pictures/chart-right-back.jpg";
inline constexpr const char* LeftPalmChart = ":/pictures/chart-left-palm.jpg";
inline constexpr const char* RightPalmChart = ":/pictures/chart-right-palm.jpg";
inline constexpr const char* NeedlePicture = ":/pictures/needle.jpg";
inline constexpr const char* WindowIcon = ":/pictures/icon.png";

// Makes sure the resources are linked in from the static library; safe to call more than once.
void RegisterBuiltInPictures();

}  // namespace Pictures
