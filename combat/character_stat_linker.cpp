/*
 * Turns a character's formula into an int and writes it without losing what others added to the
 * same value. A level change runs OnCharacterChanged, which calls the derived SetReference.
 */
#include "combat/character_stat_linker.h"

#include <cmath>
#include <cstdint>

#include "foundation/math_utility.h"

namespace yg {

bool CharacterStatLinker::ValueAt(const Character& c, int& out) const {
  const FunctionAsset* formula = Formula(c);
  if (!formula) {
    LogError("Character " + c.ID() + " has no formula for " + Name());
    return false;
  }
  const float value = formula->GetData(static_cast<float>(level ? level->Value() : 0));
  // Casting NaN or an out-of-range float to int is undefined, so such results stop here.
  if (!std::isfinite(value) || value <= -2147483648.0f || value >= 2147483648.0f) {
    LogError(formula->Name() + " gave " + std::to_string(value) + ", which is no int; " + Name() + " not updated");
    return false;
  }
  out = static_cast<int>(value);
  return true;
}

int CharacterStatLinker::Write(int formulaValue) {
  SharedValue<int>& target = *reference;
  const int before = target.Value();
  // With a last formula of 10 and a value of 13, added is 3, so a new formula of 15 writes 18.
  const int64_t added = written_->any ? static_cast<int64_t>(before) - written_->formula : 0;
  written_->any = true;
  written_->formula = formulaValue;
  target.SetValue(MathUtility::SaturatingAdd(formulaValue, added));
  return before;
}

void CharacterStatLinker::OnEnabled() {
  if (level) levelSubscription_ = level->OnChanged().Subscribe([this](const int&) { OnCharacterChanged(); }, false);
}

void CharacterStatLinker::OnDisabled() {
  if (level) level->OnChanged().Unsubscribe(levelSubscription_);
  levelSubscription_ = 0;
}

}  // namespace yg
