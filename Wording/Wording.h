#pragma once
// Everything the front ends need from the wording.

#include "Wording/Boxes.h"
#include "Wording/Calendar.h"
#include "Wording/Clock.h"
#include "Wording/FileNames.h"
#include "Wording/Messages.h"
#include "Wording/Methods.h"
#include "Wording/Names.h"
#include "Wording/PillarText.h"
#include "Wording/Place.h"
#include "Wording/Plans.h"
#include "Wording/Points.h"
#include "Wording/Problems.h"
#include "Wording/Quoting.h"
#include "Wording/ReadingGuide.h"
#include "Wording/Reports.h"
#include "Wording/WheelWords.h"
