#pragma once
// Everything the front ends need from the calculation.

#include "ActivePointSelection.h"
#include "PillarText.h"
#include "Pillars.h"
#include "PointText.h"
#include "Tables.h"
#include "TimeEntry.h"
#include "Types.h"
#include "Validation.h"
