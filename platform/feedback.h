#pragma once
// The feedback service: players of authored feedback sequences.

#include "platform/feedback/feedback_player.h"
