#pragma once
// Axis-aligned 2D rectangle given by its minimum corner and size (screen and UI space).
// Width and height are expected to be non-negative.

#include "platform/math/vector.h"

namespace yg {

struct Rect {
  float x = 0.0f;  // minimum x
  float y = 0.0f;  // minimum y
  float width = 0.0f;
  float height = 0.0f;

  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float width_, float height_) : x(x_), y(y_), width(width_), height(height_) {}

  // Rectangle spanning [xMin, xMax] x [yMin, yMax].
  static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
    return {xMin, yMin, xMax - xMin, yMax - yMin};
  }

  constexpr float XMin() const { return x; }
  constexpr float YMin() const { return y; }
  constexpr float XMax() const { return x + width; }
  constexpr float YMax() const { return y + height; }
  // Minimum corner (x, y).
  constexpr Vector2 Min() const { return {x, y}; }
  // Maximum corner (x + width, y + height).
  constexpr Vector2 Max() const { return {XMax(), YMax()}; }
  constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  constexpr Vector2 Size() const { return {width, height}; }

  // True for points inside; the minimum edges count as inside, the maximum edges do not,
  // so rectangles tiling a grid never both claim a point.
  constexpr bool Contains(Vector2 point) const {
    return point.x >= x && point.x < XMax() && point.y >= y && point.y < YMax();
  }
  // True when the two share some area; rectangles that only touch along an edge do not.
  constexpr bool Overlaps(Rect other) const {
    return other.XMax() > x && other.x < XMax() && other.YMax() > y && other.y < YMax();
  }

  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace yg
