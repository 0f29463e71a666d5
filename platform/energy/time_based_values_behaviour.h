#pragma once
// TimeBasedValuesBehaviour: the time-based values library's scene behaviour. It declares one
// kind, keeps the library's clock ticking every frame, may set a starting amount when it first
// runs, and mirrors the amount into a shared value after every change.

#include <string_view>

#include "platform/engine/component.h"
#include "platform/reactive/callback_list.h"
#include "platform/reactive/shared_value.h"

namespace yg {

template <typename T>
class KindBuilder;

class TimeBasedValuesBehaviour : public Component {
 public:
  static constexpr std::string_view kKindName = "TimeBasedValuesBehaviour";
  static void Describe(KindBuilder<TimeBasedValuesBehaviour>& k);
  TimeBasedValuesBehaviour() = default;
  TimeBasedValuesBehaviour(const TimeBasedValuesBehaviour& other);

  int kind = 0;
  int maximum = 8;
  int refillSeconds = 1800;
  // When `setStartAmount`, the amount is set to `startAmount` when the behaviour first runs.
  int startAmount = 8;
  bool setStartAmount = false;
  // Set to the amount after every change.
  Ref<SharedValue<int>> energyMirror;

  void Add(int amount);
  void Use(int amount);
  void Set(int amount);

  // The live behaviour of the process, or nullptr.
  static TimeBasedValuesBehaviour* Instance();

  void OnCreated() override;
  void OnFirstRun() override;
  void OnFrame() override;
  void OnDestroyed() override;

 private:
  CallbackId subscription_ = 0;
};

}  // namespace yg
