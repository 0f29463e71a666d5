/*
 * Adds to or sets a shared integer under a chance roll. Changes made by OnAdd are stacked so that
 * OnRemove can subtract them, while direct calls to ApplyEffect leave no entry and stay.
 */
#include "skills/change_int.h"

#include "platform/random.h"
#include "platform/reflect.h"

namespace yg {

void ChangeInt::Describe(KindBuilder<ChangeInt>& k) {
  DescribeHook(k);
  k.Field("amount", &ChangeInt::amount);
  k.Field("change", &ChangeInt::change);
  k.Field("variable", &ChangeInt::variable);
  k.Field("autoApplyOnAdd", &ChangeInt::autoApplyOnAdd);
  k.Field("chance", &ChangeInt::chance);
}

void ChangeInt::OnAdd() {
  HookEffect::OnAdd();
  if (!autoApplyOnAdd) return;
  auto* target = variable.Get();
  const int before = target ? target->Value() : int{};
  ApplyEffect();
  if (target && change == ChangeType::Add) addedOnAdd_.push_back(target->Value() - before);
}

void ChangeInt::OnRemove() {
  HookEffect::OnRemove();
  // Entries leave newest first: after adds of 2 and then 3, the first removal subtracts 3 and the
  // next 2, leaving other changes to the variable in place.
  if (addedOnAdd_.empty()) return;
  const int added = addedOnAdd_.back();
  addedOnAdd_.pop_back();
  if (auto* target = variable.Get()) target->SetValue(target->Value() - added);
}

void ChangeInt::Initialize() {
  HookEffect::Initialize();
  // Forgets earlier adds without subtracting them, so a later removal cannot take back amounts
  // from before the initialization.
  addedOnAdd_.clear();
}

void ChangeInt::ApplyEffect() {
  // The roll comes before the variable check, so a random value is drawn even when no variable is
  // set.
  if (GlobalRandom().Value() * 100.0f > static_cast<float>(chance)) return;
  SharedValue<int>* target = variable.Get();
  if (!target) return;
  switch (change) {
    case ChangeType::Add: target->SetValue(target->Value() + AppliedAmount()); break;
    case ChangeType::Set: target->SetValue(AppliedAmount()); break;
    case ChangeType::None: break;
  }
}

}  // namespace yg
