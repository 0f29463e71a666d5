#pragma once
// The feedback service: players of authored feedback sequences, and the time-scale change.

#include "platform/feedback/feedback_player.h"
#include "platform/feedback/position_feedback.h"
#include "platform/feedback/time_scale_service.h"
