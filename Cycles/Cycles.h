#pragma once
// Everything the front ends need from the calculation.

#include "Cycles/ActivePointSelection.h"
#include "Cycles/CivilTime.h"
#include "Cycles/OpenStretches.h"
#include "Cycles/Pillars.h"
#include "Cycles/Planning.h"
#include "Cycles/PointText.h"
#include "Cycles/SolarTime.h"
#include "Cycles/Tables.h"
#include "Cycles/Types.h"
#include "Cycles/Validation.h"
#include "Cycles/ZoneCities.h"
#include "Cycles/ZoneProbe.h"
