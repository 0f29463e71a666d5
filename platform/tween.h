#pragma once
// The tweening service: values eased to targets over time, with completions.

#include "platform/tween/ease.h"
#include "platform/tween/tween_service.h"
