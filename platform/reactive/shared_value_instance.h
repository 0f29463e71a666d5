#pragma once
// Per-object run-time copies of shared values.

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/reactive/shared_value.h"

namespace yg {

// Each time it is enabled it makes a fresh copy of `base` (value, initial value and
// transforms) with changed and pair events of its own; reads and writes go to the copy.
template <typename T>
class SharedValueInstance : public Component {
 public:
  SharedValueInstance() = default;
  explicit SharedValueInstance(SharedValue<T>* base) : base_(base) {}
  SharedValueInstance(const SharedValueInstance& other) : Component(other), base_(other.base_) {}

  SharedValue<T>* Base() const { return base_.Get(); }
  void SetBase(SharedValue<T>* base) { base_ = base; }

  // The copy, made from the base on first use when the component has not been enabled yet.
  SharedValue<T>& Get() {
    if (!copy_) Refresh();
    return *copy_;
  }
  const T& Value() { return Get().Value(); }
  bool SetValue(const T& value) { return Get().SetValue(value); }
  SharedEvent<T>& OnChanged() { return Get().OnChanged(); }
  SharedPairEvent<T>& OnPairChanged() { return Get().OnPairChanged(); }

  void OnEnabled() override { Refresh(); }

 private:
  void Refresh() {
    if (SharedValue<T>* base = base_.Get()) copy_ = base->CloneDetached();
    else copy_ = std::make_unique<SharedValue<T>>();
  }
  Ref<SharedValue<T>> base_;
  std::unique_ptr<SharedValue<T>> copy_;
};

}  // namespace yg
