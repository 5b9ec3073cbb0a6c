#pragma once
// Which time the calculation takes: the clock's, or the sun's at a longitude.

namespace Cycles {

enum class TimeMode { Clock, MeanSolar, TrueSolar };

}  // namespace Cycles
