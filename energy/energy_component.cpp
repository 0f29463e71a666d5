/*
 * Listens to the energy library while enabled and turns its time and amount notifications into a
 * fraction and display texts. Enabling subscribes, disabling unsubscribes, and the first run asks
 * the library for a refresh. Notifications carry a record with its kind, and signals are raised
 * only for the energy kind.
 */
#include "energy/energy_component.h"

#include <fmt/format.h>

#include "energy/energy_settings.h"
#include "platform/energy/time_based_values.h"
#include "platform/reflect.h"

namespace yg {

namespace {
// Two digits below 10 ("07"), the plain number otherwise.
void TwoDigits(std::string& out, int64_t value) {
  out.clear();
  if (value < 10) out.push_back('0');
  fmt::format_to(std::back_inserter(out), "{}", value);
}
}  // namespace

// The subscription ids stay 0 in the copy because they belong to the other component's callbacks;
// the copy subscribes for itself when enabled.
EnergyComponent::EnergyComponent(const EnergyComponent& other)
    : Component(other),
      onTimeChanged01(other.onTimeChanged01),
      onTimeChanged(other.onTimeChanged),
      onAmountChanged(other.onAmountChanged),
      useOnlyFunction(other.useOnlyFunction) {}

void EnergyComponent::OnEnabled() {
  if (useOnlyFunction) return;
  TimeBasedValues& library = EnergyLibrary();
  timeSubscription_ =
      library.OnTimeLeftChanged().Add([this](double s, const TimeBasedValueRecord& r) { OnTimeLeft(s, r); });
  amountSubscription_ = library.OnAmountChanged().Add([this](int a, const TimeBasedValueRecord& r) { OnAmount(a, r); });
}

void EnergyComponent::OnDisabled() {
  TimeBasedValues& library = EnergyLibrary();
  library.OnTimeLeftChanged().Remove(timeSubscription_);
  library.OnAmountChanged().Remove(amountSubscription_);
  timeSubscription_ = amountSubscription_ = 0;
}

void EnergyComponent::OnFirstRun() {
  // In function-only mode there is no subscription to feed, so no refresh is requested.
  if (!useOnlyFunction) EnergyLibrary().Refresh(kEnergyKind);
}

void EnergyComponent::SetEnergy(int amount) { EnergyLibrary().Set(kEnergyKind, amount); }

void EnergyComponent::OnTimeLeft(double seconds, const TimeBasedValueRecord& record) {
  fValue = TimeBasedValues::Fraction(seconds, record.IntervalTotalSeconds());
  if (record.kind != kEnergyKind) return;
  onTimeChanged01.Invoke(fValue);
  // Fractions of a second are cut off: 247.9 becomes 247, which gives 4 minutes and 7 seconds,
  // shown as "04:07".
  const auto whole = static_cast<int64_t>(seconds);
  // Minutes wrap at 60; the configured interval of 1800 seconds reaches only 30.
  TwoDigits(minutes, (whole / 60) % 60);
  TwoDigits(secondes, whole % 60);
  text_.assign(minutes).append(":").append(secondes);
  onTimeChanged.Invoke(text_);
}

void EnergyComponent::OnAmount(int amount, const TimeBasedValueRecord& record) {
  if (record.kind != kEnergyKind) return;
  text_.clear();
  fmt::format_to(std::back_inserter(text_), "{}/{}", amount, record.maximum);
  onAmountChanged.Invoke(text_);
  // At the maximum there is no next unit to wait for, so "8/8" is followed by dashes in place of
  // the last countdown.
  if (amount == record.maximum) {
    text_.assign("--:--");
    onTimeChanged.Invoke(text_);
  }
}

void EnergyComponent::Describe(KindBuilder<EnergyComponent>& k) {
  k.Field("onTimeChanged01", &EnergyComponent::onTimeChanged01);
  k.Field("onTimeChanged", &EnergyComponent::onTimeChanged);
  k.Field("onAmountChanged", &EnergyComponent::onAmountChanged);
  k.Field("useOnlyFunction", &EnergyComponent::useOnlyFunction);
  k.Op("SetEnergy", &EnergyComponent::SetEnergy);
}

}  // namespace yg
