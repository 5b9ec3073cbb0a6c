#pragma once
// Everything the front ends need from the calculation.

#include "Cycles/ActivePointSelection.h"
#include "Cycles/PillarText.h"
#include "Cycles/Pillars.h"
#include "Cycles/PointText.h"
#include "Cycles/Tables.h"
#include "Cycles/TimeEntry.h"
#include "Cycles/Types.h"
#include "Cycles/Validation.h"
