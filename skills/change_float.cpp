/*
 * Adds to or sets a shared float when the chance roll succeeds. With autoApplyOnAdd, adding the
 * effect applies it at once and stacks the measured change, and each removal takes the newest
 * entry back.
 */
#include "skills/change_float.h"

#include "platform/random.h"
#include "platform/reflect.h"

namespace yg {

void ChangeFloat::Describe(KindBuilder<ChangeFloat>& k) {
  DescribeHook(k);
  k.Field("amount", &ChangeFloat::amount);
  k.Field("change", &ChangeFloat::change);
  k.Field("changedVariable", &ChangeFloat::changedVariable);
  k.Field("autoApplyOnAdd", &ChangeFloat::autoApplyOnAdd);
  k.Field("chance", &ChangeFloat::chance);
}

void ChangeFloat::OnAdd() {
  HookEffect::OnAdd();
  if (!autoApplyOnAdd) return;
  auto* target = changedVariable.Get();
  const float before = target ? target->Value() : float{};
  ApplyEffect();
  // The difference is measured because the roll may fail: 10 raised to 12.5 stores 2.5, a failed
  // roll stores 0, so removals stay paired with adds. A Set stores nothing and is not undone.
  if (target && change == ChangeType::Add) addedOnAdd_.push_back(target->Value() - before);
}

void ChangeFloat::OnRemove() {
  HookEffect::OnRemove();
  if (addedOnAdd_.empty()) return;
  const float added = addedOnAdd_.back();
  addedOnAdd_.pop_back();
  if (auto* target = changedVariable.Get()) target->SetValue(target->Value() - added);
}

void ChangeFloat::Initialize() {
  HookEffect::Initialize();
  addedOnAdd_.clear();
}

void ChangeFloat::ApplyEffect() {
  // With chance 30, a roll of 0.25 gives 25 and applies, while 0.4 gives 40 and does not.
  if (GlobalRandom().Value() * 100.0f > static_cast<float>(chance)) return;
  SharedValue<float>* variable = changedVariable.Get();
  if (!variable) return;
  switch (change) {
    case ChangeType::Add: variable->SetValue(variable->Value() + AppliedAmount()); break;
    case ChangeType::Set: variable->SetValue(AppliedAmount()); break;
    case ChangeType::None: break;
  }
}

}  // namespace yg
