#pragma once
// EnergyComponent: turns the energy library's notifications into the gauge's texts.

#include <string>
#include <string_view>

#include "platform/engine/component.h"
#include "platform/reactive/callback_list.h"
#include "platform/reactive/signal.h"

namespace yg {

template <typename T>
class KindBuilder;
struct TimeBasedValueRecord;

class EnergyComponent : public Component {
 public:
  static constexpr std::string_view kKindName = "EnergyComponent";
  static void Describe(KindBuilder<EnergyComponent>& k);
  EnergyComponent() = default;
  EnergyComponent(const EnergyComponent& other);

  // The fraction of the current interval still to wait.
  FloatSignal onTimeChanged01;
  // The countdown, "04:07", or "--:--" at full energy.
  StringSignal onTimeChanged;
  // The amount, "3/8".
  StringSignal onAmountChanged;
  // When set, the component does not listen to the library and serves only SetEnergy.
  bool useOnlyFunction = false;
  float fValue = 0;
  std::string minutes;
  std::string secondes;

  void SetEnergy(int amount);
  // The library's notifications.
  void OnTimeLeft(double seconds, const TimeBasedValueRecord& record);
  void OnAmount(int amount, const TimeBasedValueRecord& record);

  void OnEnabled() override;
  void OnDisabled() override;
  void OnFirstRun() override;

 private:
  CallbackId timeSubscription_ = 0;
  CallbackId amountSubscription_ = 0;
  std::string text_;  // reused: the countdown is published every second
};

}  // namespace yg
