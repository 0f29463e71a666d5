#pragma once
// IntValueListener: raises `response` with each new value of a shared int (experience turned
// into levels, a level turned into the experience it needs), and once with its value when it
// first runs, since a value that has not changed has raised nothing.

#include <string_view>

#include "platform/engine/component.h"
#include "platform/engine/run_state.h"
#include "platform/reactive/shared_value.h"
#include "platform/reactive/signal.h"

namespace yg {

template <typename T>
class KindBuilder;

class IntValueListener : public Component {
 public:
  static constexpr std::string_view kKindName = "IntValueListener";
  static void Describe(KindBuilder<IntValueListener>& k);

  Ref<SharedValue<int>> variable;
  IntSignal response;

  // Listens while enabled.
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFirstRun() override;

 private:
  struct State {
    Ref<SharedValue<int>> subscribed;
    CallbackId subscription = 0;
  };
  RunState<State> state_;
};

}  // namespace yg
