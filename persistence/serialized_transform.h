#pragma once
// SerializedTransform: a scene transform as the save file keeps it (world position and
// rotation, local scale).

#include <array>
#include <string>

namespace yg {

class SceneObject;

struct SerializedTransform {
  SerializedTransform() = default;
  explicit SerializedTransform(const SceneObject& source);
  // Reads the adapter from its JSON text; members absent stay unset. Throws on bad text.
  static SerializedTransform FromJson(const std::string& text);
  std::string ToJson() const;
  // Writes the fields back: world position, world rotation (x, y, z, w), local scale.
  void Overwrite(SceneObject& source) const;

  std::array<float, 3> position{};
  std::array<float, 4> rotation{0, 0, 0, 1};
  std::array<float, 3> scale{1, 1, 1};
  bool hasPosition = true, hasRotation = true, hasScale = true;
};

}  // namespace yg
