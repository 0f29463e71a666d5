#pragma once
// The animation layer: state machines (Animator), their authored controllers, state
// behaviours, animation events and parameter hashes.

#include "platform/animation/animator.h"
#include "platform/animation/animator_controller.h"
#include "platform/animation/animator_hash.h"
#include "platform/animation/state_behaviour.h"
