#pragma once
// StateEffect: an observable that raises a signal when a matching state is applied to it.

#include <string>
#include <string_view>

#include "foundation/observable.h"
#include "platform/reactive/signal.h"
#include "platform/reactive/value_ref.h"

namespace yg {

template <typename T>
class KindBuilder;

class StateEffect : public Observable {
 public:
  static constexpr std::string_view kKindName = "StateEffect";
  // Describes its authored fields and the operations wiring may call.
  static void Describe(KindBuilder<StateEffect>& k);

  ValueRef<std::string> stateType = std::string("Default");
  Signal<> onStateApplied;

  // Raises onStateApplied when `state` is its own stateType; the duration is not used.
  virtual void ApplyState(const std::string& state, float duration);
};

}  // namespace yg
