#pragma once
// StackProperty: a number made of a base value, keyed multipliers and keyed additions.
// Header-only: the skills folder has no library of its own yet, and combat uses it.

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace yg {

// Value = additional + baseValue x multiplier, where multiplier is the product of the
// multiplier entries (1 without any) and additional the sum of the addition entries (0 without
// any). Each source of an entry uses one key. Entries keep the order they were added in, so the
// product and the sum are always taken in the same order. Nothing is clamped.
class StackProperty {
 public:
  using Entries = std::vector<std::pair<std::string, float>>;

  StackProperty() = default;
  explicit StackProperty(float baseValue) : baseValue_(baseValue) {}

  // additional + baseValue x multiplier.
  float Value() const { return additional_ + baseValue_ * multiplier_; }
  float BaseValue() const { return baseValue_; }
  void SetBaseValue(float value) { baseValue_ = value; }
  // Stores `baseValue` and returns additional + multiplier x baseValue.
  float Evaluate(float baseValue);

  // Product of the multiplier entries.
  float Multiplier() const { return multiplier_; }
  // Sum of the addition entries.
  float Additional() const { return additional_; }
  const Entries& Multipliers() const { return multipliers_; }
  const Entries& Additionals() const { return additionals_; }

  // Adds the entry when `key` is new; an existing entry keeps its value.
  void AddMultiplier(std::string_view key, float value);
  // Replaces the value of an existing entry; does nothing for an unknown key.
  void SetMultiplier(std::string_view key, float value);
  // Removes an existing entry; does nothing for an unknown key.
  void RemoveMultiplier(std::string_view key);

  // Adds the entry when `key` is new; an existing entry keeps its value.
  void AddAdditional(std::string_view key, float value);
  // Replaces the value of an existing entry; does nothing for an unknown key.
  void SetAdditional(std::string_view key, float value);
  // Removes the addition entry `key` only when a multiplier entry has that key too; otherwise
  // the addition stays. Damage effects rely on this to keep their entry (and refresh it) while
  // copies of their item are still held.
  void RemoveAdditional(std::string_view key);
  // Removes the addition entry `key` whatever the multipliers hold: a source that leaves for
  // good (the last copy of an item) takes its whole addition with it.
  void EraseAdditional(std::string_view key);

 private:
  static Entries::iterator FindEntry(Entries& entries, std::string_view key);
  void RecomputeMultiplier();
  void RecomputeAdditional();

  float baseValue_ = 0.0f;
  float multiplier_ = 1.0f;
  float additional_ = 0.0f;
  Entries multipliers_;
  Entries additionals_;
};

// Implementation.

inline float StackProperty::Evaluate(float baseValue) {
  baseValue_ = baseValue;
  return additional_ + multiplier_ * baseValue;
}

inline StackProperty::Entries::iterator StackProperty::FindEntry(Entries& entries, std::string_view key) {
  return std::find_if(entries.begin(), entries.end(), [key](const auto& e) { return e.first == key; });
}

inline void StackProperty::RecomputeMultiplier() {
  multiplier_ = 1.0f;
  for (const auto& [key, value] : multipliers_) multiplier_ *= value;
}

inline void StackProperty::RecomputeAdditional() {
  additional_ = 0.0f;
  for (const auto& [key, value] : additionals_) additional_ += value;
}

inline void StackProperty::AddMultiplier(std::string_view key, float value) {
  if (FindEntry(multipliers_, key) != multipliers_.end()) return;
  multipliers_.emplace_back(std::string(key), value);
  RecomputeMultiplier();
}

inline void StackProperty::SetMultiplier(std::string_view key, float value) {
  auto it = FindEntry(multipliers_, key);
  if (it == multipliers_.end()) return;
  it->second = value;
  RecomputeMultiplier();
}

inline void StackProperty::RemoveMultiplier(std::string_view key) {
  auto it = FindEntry(multipliers_, key);
  if (it == multipliers_.end()) return;
  multipliers_.erase(it);
  RecomputeMultiplier();
}

inline void StackProperty::AddAdditional(std::string_view key, float value) {
  if (FindEntry(additionals_, key) != additionals_.end()) return;
  additionals_.emplace_back(std::string(key), value);
  RecomputeAdditional();
}

inline void StackProperty::SetAdditional(std::string_view key, float value) {
  auto it = FindEntry(additionals_, key);
  if (it == additionals_.end()) return;
  it->second = value;
  RecomputeAdditional();
}

inline void StackProperty::RemoveAdditional(std::string_view key) {
  if (FindEntry(multipliers_, key) == multipliers_.end()) return;
  auto it = FindEntry(additionals_, key);
  if (it != additionals_.end()) additionals_.erase(it);
  RecomputeAdditional();
}

inline void StackProperty::EraseAdditional(std::string_view key) {
  auto it = FindEntry(additionals_, key);
  if (it == additionals_.end()) return;
  additionals_.erase(it);
  RecomputeAdditional();
}

}  // namespace yg
