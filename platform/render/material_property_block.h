#pragma once
// Per-renderer shader values that override a material's without changing the shared material.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/math.h"

namespace yg {

// Named vector and float shader properties. Setting a name already present reuses its slot,
// so a block refilled every frame with the same names does not allocate.
class MaterialPropertyBlock {
 public:
  // Sets (or adds) the vector property `name`.
  void SetVector(std::string_view name, const Vector4& value);
  // The vector property `name`; zero when it is not set.
  Vector4 GetVector(std::string_view name) const;
  // Sets (or adds) the float property `name`.
  void SetFloat(std::string_view name, float value);
  // The float property `name`; zero when it is not set.
  float GetFloat(std::string_view name) const;
  // True when `name` is set as a vector or a float.
  bool Has(std::string_view name) const;
  // True when nothing is set.
  bool IsEmpty() const { return vectors_.empty() && floats_.empty(); }
  // Removes every property (keeps the storage).
  void Clear();

 private:
  std::vector<std::pair<std::string, Vector4>> vectors_;
  std::vector<std::pair<std::string, float>> floats_;
};

}  // namespace yg
