#pragma once
// Point: a grid position of the run map, a column and a layer.

#include "platform/math/vector.h"

namespace yg {

template <typename T>
class KindBuilder;

// A value: connections hold points, not nodes, and points compare by both coordinates.
struct Point {
  int x = 0;  // column, 0 on the left
  int y = 0;  // layer, 0 at the start

  constexpr Point() = default;
  constexpr Point(int x_, int y_) : x(x_), y(y_) {}

  constexpr bool operator==(const Point&) const = default;
  // The point as a pair of floats (x, y).
  constexpr Vector2 Vector() const { return {static_cast<float>(x), static_cast<float>(y)}; }

  // Describes the record's fields; registered as the record kind "Point".
  static void Describe(KindBuilder<Point>& k);
};

}  // namespace yg
