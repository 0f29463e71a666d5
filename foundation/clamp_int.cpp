/*
 * Limits an int to two bounds, both read afresh on each call.
 */
#include "foundation/clamp_int.h"

#include <algorithm>

#include "platform/reflect.h"

namespace yg {

// With Min 5 and Max 3, every value gives 5.
int ClampInt::Call(const int& value) { return std::max(Min.Value(), std::min(value, Max.Value())); }

void ClampInt::Describe(KindBuilder<ClampInt>& k) {
  k.Base<ValueTransform<int>>();
  k.Field("Min", &ClampInt::Min);
  k.Field("Max", &ClampInt::Max);
}

}  // namespace yg
