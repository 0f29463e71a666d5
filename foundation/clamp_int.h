#pragma once
// A value transform that keeps a shared int between two bounds (hit points between 0 and the
// maximum, whoever adds to them).

#include <limits>
#include <string_view>

#include "platform/reactive/shared_value.h"
#include "platform/reactive/value_ref.h"

namespace yg {

template <typename T>
class KindBuilder;

class ClampInt : public ValueTransform<int> {
 public:
  using ValueTransform<int>::ValueTransform;
  std::string_view KindName() const override { return "ClampInt"; }
  static void Describe(KindBuilder<ClampInt>& k);

  ValueRef<int> Min;
  ValueRef<int> Max = std::numeric_limits<int>::max();

  // `value` raised to Min, then lowered to Max (Min wins when the bounds cross).
  int Call(const int& value) override;
};

}  // namespace yg
