#pragma once
// The input service: raw keys and pointer reports handed in by a front end once per frame,
// key states and axes read by components.

#include "platform/input/input.h"
#include "platform/input/key_code.h"
