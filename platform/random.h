#pragma once
// Seedable random numbers: the Random generator and the process-wide GlobalRandom().

#include "platform/random/random.h"
