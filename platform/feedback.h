#pragma once
// The feedback service: players of authored feedback sequences.

#include "platform/feedback/feedback_player.h"
#include "platform/feedback/position_feedback.h"
