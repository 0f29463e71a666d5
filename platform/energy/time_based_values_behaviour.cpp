/*
 * Ties one kind of the time-based values library to a component's lifecycle. Creation configures
 * the kind and subscribes to amount changes, the first run settles the opening amount, and each
 * frame updates the library. Destruction undoes the subscription.
 */
#include "platform/energy/time_based_values_behaviour.h"

#include "platform/energy/time_based_values.h"
#include "platform/engine/engine.h"
#include "platform/reflect.h"

namespace yg {

namespace {
Ref<TimeBasedValuesBehaviour>& Live() {
  static thread_local Ref<TimeBasedValuesBehaviour> live;
  return live;
}
}  // namespace

// The subscription id is not copied: it belongs to the original, and the copy makes its own in
// OnCreated.
TimeBasedValuesBehaviour::TimeBasedValuesBehaviour(const TimeBasedValuesBehaviour& other)
    : Component(other),
      kind(other.kind),
      maximum(other.maximum),
      refillSeconds(other.refillSeconds),
      startAmount(other.startAmount),
      setStartAmount(other.setStartAmount),
      energyMirror(other.energyMirror) {}

TimeBasedValuesBehaviour* TimeBasedValuesBehaviour::Instance() { return Live().Get(); }

void TimeBasedValuesBehaviour::OnCreated() {
  TimeBasedValues& library = TimeBasedValuesLibrary();
  // A kind that is already configured keeps its maximum and interval, and this component's values
  // are not applied.
  if (!library.IsConfigured(kind)) library.Configure(kind, maximum, refillSeconds);
  library.SetLogger(&GetEngine().Log());
  Live() = this;
  // The callback captures this component, so OnDestroyed has to remove it.
  subscription_ = library.OnAmountChanged().Add([this](int amount, const TimeBasedValueRecord& record) {
    if (record.kind == kind && energyMirror) energyMirror->SetValue(amount);
  });
}

void TimeBasedValuesBehaviour::OnFirstRun() {
  TimeBasedValues& library = TimeBasedValuesLibrary();
  // Set publishes the amount, and the subscription then fills the mirror; without it the mirror is
  // filled directly.
  if (setStartAmount) library.Set(kind, startAmount);
  else if (energyMirror) energyMirror->SetValue(library.GetAmount(kind));
}

void TimeBasedValuesBehaviour::OnFrame() { TimeBasedValuesLibrary().Update(); }

void TimeBasedValuesBehaviour::OnDestroyed() {
  TimeBasedValues& library = TimeBasedValuesLibrary();
  library.OnAmountChanged().Remove(subscription_);
  // If a later behaviour has taken over as the live one, its place and logger are left alone.
  if (Live().Get() == this) {
    Live() = nullptr;
    library.SetLogger(nullptr);
  }
}

void TimeBasedValuesBehaviour::Add(int amount) { TimeBasedValuesLibrary().Add(kind, amount); }
// The result is dropped, so a refused use shows only as the library's warning.
void TimeBasedValuesBehaviour::Use(int amount) { TimeBasedValuesLibrary().Use(kind, amount); }
void TimeBasedValuesBehaviour::Set(int amount) { TimeBasedValuesLibrary().Set(kind, amount); }

void TimeBasedValuesBehaviour::Describe(KindBuilder<TimeBasedValuesBehaviour>& k) {
  k.Field("kind", &TimeBasedValuesBehaviour::kind);
  k.Field("maximum", &TimeBasedValuesBehaviour::maximum);
  k.Field("refillSeconds", &TimeBasedValuesBehaviour::refillSeconds);
  k.Field("startAmount", &TimeBasedValuesBehaviour::startAmount);
  k.Field("setStartAmount", &TimeBasedValuesBehaviour::setStartAmount);
  k.Field("energyMirror", &TimeBasedValuesBehaviour::energyMirror);
  k.Op("Add", &TimeBasedValuesBehaviour::Add);
  k.Op("Use", &TimeBasedValuesBehaviour::Use);
  k.Op("Set", &TimeBasedValuesBehaviour::Set);
}

}  // namespace yg
