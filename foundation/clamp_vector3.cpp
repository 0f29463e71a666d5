/*
 * Limits a vector component by component between two bounds that are read at each call, and
 * refuses to work when the bounds cross on an axis.
 */
#include "foundation/clamp_vector3.h"

#include <algorithm>
#include <stdexcept>

#include "platform/reflect.h"

namespace yg {

bool ClampVector3::IsValid() const {
  const Vector3& lo = Min.Value();
  const Vector3& hi = Max.Value();
  return lo.x <= hi.x && lo.y <= hi.y && lo.z <= hi.z;
}

Vector3 ClampVector3::Call(const Vector3& vector) {
  // std::clamp is undefined when the low bound exceeds the high one, so this check comes first.
  // With Min (0, 0, 0) and Max (1, 2, 3), the vector (5, -1, 2) becomes (1, 0, 2).
  if (!IsValid()) throw std::runtime_error("Min value must be less than or equal to Max value.");
  const Vector3& lo = Min.Value();
  const Vector3& hi = Max.Value();
  return {std::clamp(vector.x, lo.x, hi.x), std::clamp(vector.y, lo.y, hi.y), std::clamp(vector.z, lo.z, hi.z)};
}

void ClampVector3::Describe(KindBuilder<ClampVector3>& k) {
  k.Base<ValueTransform<Vector3>>();
  k.Field("Min", &ClampVector3::Min);
  k.Field("Max", &ClampVector3::Max);
}

}  // namespace yg
