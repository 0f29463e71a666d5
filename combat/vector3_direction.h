#pragma once
// Vector3Direction: one of the axes of an object's own transform.

#include <span>

#include "platform/math.h"
#include "platform/reflect/enum_names.h"

namespace yg {

class Transform;

enum class Vector3Direction { Up = 0, Down = 1, Right = 2, Left = 3, Forward = 4, Back = 5 };

inline constexpr EnumValue kVector3DirectionNames[] = {{"Up", 0},   {"Down", 1},    {"Right", 2},
                                                       {"Left", 3}, {"Forward", 4}, {"Back", 5}};
inline std::span<const EnumValue> EnumNames(Vector3Direction) { return kVector3DirectionNames; }

// The world vector of `direction` for `transform`: its up, right or forward vector or their
// negations; the zero vector for a value outside the list.
Vector3 WorldVector(Vector3Direction direction, const Transform& transform);

}  // namespace yg
