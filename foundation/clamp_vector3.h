#pragma once
// A value transform that clamps each component of a 3D vector between two bounds.

#include <string_view>

#include "platform/math/vector.h"
#include "platform/reactive/shared_value.h"
#include "platform/reactive/value_ref.h"

namespace yg {

template <typename T>
class KindBuilder;

class ClampVector3 : public ValueTransform<Vector3> {
 public:
  using ValueTransform<Vector3>::ValueTransform;
  std::string_view KindName() const override { return "ClampVector3"; }
  // Describes its authored fields and the operations wiring may call.
  static void Describe(KindBuilder<ClampVector3>& k);

  ValueRef<Vector3> Min;
  ValueRef<Vector3> Max;

  // True when every component of Min is at most the same component of Max.
  bool IsValid() const;
  // `vector` with each component clamped between Min and Max. Throws
  // "Min value must be less than or equal to Max value." when not valid.
  Vector3 Call(const Vector3& vector) override;
};

}  // namespace yg
