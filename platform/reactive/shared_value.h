#pragma once
// Shared values and constants: data assets holding one value that several
// components read, write and listen to.

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/data_asset.h"
#include "platform/reactive/shared_event.h"

namespace yg {

// A function every value set passes through (a clamp, for example).
template <typename T>
class ValueTransform : public DataAsset {
 public:
  using DataAsset::DataAsset;
  virtual T Call(const T& value) = 0;
};

// What every shared value offers without knowing its type.
class SharedValueBase : public DataAsset {
 public:
  using DataAsset::DataAsset;
  // Back to the initial value, raising the changed events when `raiseEvents`.
  virtual void ResetToInitial(bool raiseEvents) = 0;
  // False for kinds that cannot go back to an initial value.
  virtual bool CanReset() const { return true; }
  // The previous value becomes the current one, as for a value that has not changed since it
  // was loaded (nothing is raised).
  virtual void ForgetPrevious() = 0;
  // A detached copy (value, previous, initial, transforms) with events of its own.
  virtual std::unique_ptr<SharedValueBase> CloneValue() const = 0;
};

template <typename T>
class SharedValue : public SharedValueBase {
 public:
  using ValueType = T;
  explicit SharedValue(T initial = T{}) : value_(initial), previous_(initial), initial_(std::move(initial)) {}
  std::string_view KindName() const override { return "SharedValue"; }

  const T& Value() const { return value_; }
  const T& PreviousValue() const { return previous_; }
  const T& InitialValue() const { return initial_; }
  void SetInitialValue(T initial) { initial_ = std::move(initial); }

  // Passes `incoming` through the transforms; when the result differs from the current value,
  // stores it, raises the changed then the pair event, and returns true. Both events carry the
  // values of this set, even when a handler sets the value again before the later subscribers run.
  bool SetValue(const T& incoming) {
    T next = incoming;
    for (auto& transform : transforms_)
      if (transform) next = transform->Call(next);
    if (next == value_) return false;
    T before = std::move(value_);
    value_ = next;
    previous_ = before;
    changed_.Raise(next);
    pairChanged_.Raise(next, before);
    return true;
  }

  void ResetToInitial(bool raiseEvents) override {
    if (raiseEvents) SetValue(initial_);
    else value_ = initial_;
  }
  void ForgetPrevious() override { previous_ = value_; }

  std::unique_ptr<SharedValueBase> CloneValue() const override { return CloneDetached(); }
  std::unique_ptr<SharedValue<T>> CloneDetached() const {
    auto copy = std::make_unique<SharedValue<T>>(initial_);
    copy->SetName(Name());
    copy->SetEngine(GetEngine());
    copy->value_ = value_;
    copy->previous_ = previous_;
    copy->transforms_ = transforms_;
    return copy;
  }

  SharedEvent<T>& OnChanged() { return changed_; }
  SharedPairEvent<T>& OnPairChanged() { return pairChanged_; }

  void AddTransform(ValueTransform<T>& transform) { transforms_.emplace_back(&transform); }
  std::vector<Ref<ValueTransform<T>>>& Transforms() { return transforms_; }

  // A freshly loaded value starts at its initial value.
  void OnEnabled() override { value_ = previous_ = initial_; }

 private:
  T value_;
  T previous_;
  T initial_;
  std::vector<Ref<ValueTransform<T>>> transforms_;
  SharedEvent<T> changed_;
  SharedPairEvent<T> pairChanged_;
};

// A read-only data asset holding one value.
template <typename T>
class SharedConstant : public DataAsset {
 public:
  explicit SharedConstant(T value = T{}) : value_(std::move(value)) {}
  std::string_view KindName() const override { return "SharedConstant"; }
  const T& Value() const { return value_; }
  // For loaders only: sets the authored value.
  void SetAuthoredValue(T value) { value_ = std::move(value); }

 private:
  T value_;
};

class SceneObject;
// Shared scene-object values hold handles, so a destroyed object reads as none.
using SharedObjectValue = SharedValue<Ref<SceneObject>>;

}  // namespace yg
