#pragma once
// Engine maths: scalar helpers, vectors, quaternions, colours, rectangles, boxes and curves.

#include "platform/math/bounds.h"
#include "platform/math/color.h"
#include "platform/math/easing_curve.h"
#include "platform/math/mathf.h"
#include "platform/math/quaternion.h"
#include "platform/math/rect.h"
#include "platform/math/vector.h"
