/*
 * Keeps a list of active statuses, each with its own timer, and raises signals as they start and
 * end. AddStatus appends an entry, OnFrame counts the entries down, and RemoveStatus, ResetStatus
 * and an expired timer end one through RemoveAt. Signals run authored handlers that may change the
 * list, so both passes over it follow serial numbers, which stay with an entry when its index
 * shifts.
 */
#include "skills/statusable.h"

#include "platform/engine/engine.h"
#include "platform/reflect.h"

namespace yg {

void Statusable::StatusEffect::Describe(KindBuilder<StatusEffect>& k) {
  k.Field("status", &StatusEffect::status);
  k.Field("OnApply", &StatusEffect::OnApply);
  k.Field("OnEnd", &StatusEffect::OnEnd);
}

void Statusable::Describe(KindBuilder<Statusable>& k) {
  k.Field("statusEffects", &Statusable::statusEffects);
  k.Field("tickStatus", &Statusable::tickStatus);
  k.Field("onStatusApplied", &Statusable::onStatusApplied);
  k.Field("onStatusEnded", &Statusable::onStatusEnded);
  k.Call<std::string>("RemoveStatus", [](Statusable& s, std::string status) { s.RemoveStatus(status); });
  k.Op("ResetStatus", &Statusable::ResetStatus);
}

int Statusable::IndexOf(std::string_view status) const {
  const auto& active = state_->active;
  for (size_t i = 0; i < active.size(); ++i)
    if (active[i].name == status) return static_cast<int>(i);
  return -1;
}

bool Statusable::HasStatus(std::string_view status) const { return IndexOf(status) >= 0; }

const Timer* Statusable::StatusTimer(std::string_view status) const {
  const int i = IndexOf(status);
  // Points into the active vector, so it must not be kept past the next status that starts or
  // ends.
  return i < 0 ? nullptr : &state_->active[static_cast<size_t>(i)].timer;
}

std::vector<std::string> Statusable::AffectedStatus() const {
  std::vector<std::string> out;
  for (const Active& a : state_->active) out.push_back(a.name);
  return out;
}

Statusable::StatusEffect& Statusable::GetStatusEffect(std::string_view status) {
  for (StatusEffect& row : statusEffects)
    if (row.status.Value() == status) return row;
  // One blank row serves every miss and is reset each time, so nothing written to it survives the
  // next miss.
  blank_ = StatusEffect();
  return blank_;
}

void Statusable::AddStatus(const std::string& status, float duration) {
  if (HasStatus(status)) return;
  State& s = *state_;
  Active entry;
  entry.name = status;
  entry.timer.Start(duration);
  entry.serial = s.nextSerial++;
  s.active.push_back(std::move(entry));
  // The entry is already in the list, so an OnApply handler sees the status as active.
  GetStatusEffect(status).OnApply.Invoke();
  onStatusApplied.Invoke(status);
}

void Statusable::RemoveAt(size_t index) {
  State& s = *state_;
  // The name outlives the entry: handlers of the end signals may start or end statuses.
  std::string name = std::move(s.active[index].name);
  s.active.erase(s.active.begin() + static_cast<std::ptrdiff_t>(index));
  GetStatusEffect(name).OnEnd.Invoke();
  onStatusEnded.Invoke(name);
}

void Statusable::RemoveStatus(const std::string& status) {
  const int i = IndexOf(status);
  if (i >= 0) RemoveAt(static_cast<size_t>(i));
}

void Statusable::ResetStatus() {
  State& s = *state_;
  s.pass.clear();
  // With serials 1, 2 and 3 noted, a status 4 started by an end handler is kept, and a 2 already
  // removed is simply not found.
  for (const Active& a : s.active) s.pass.push_back(a.serial);
  for (uint64_t serial : s.pass)
    for (size_t i = 0; i < s.active.size(); ++i)
      if (s.active[i].serial == serial) {
        RemoveAt(i);
        break;
      }
}

void Statusable::OnFrame() {
  if (!tickStatus) return;
  State& s = *state_;
  if (s.active.empty()) return;
  const float dt = GetEngine().GetTime().deltaTime;
  // Statuses started during the pass count from the next frame.
  s.pass.clear();
  for (const Active& a : s.active) s.pass.push_back(a.serial);
  for (uint64_t serial : s.pass)
    for (size_t i = 0; i < s.active.size(); ++i) {
      if (s.active[i].serial != serial) continue;
      // A duration of 0 or less ends on the next frame.
      Timer& timer = s.active[i].timer;
      timer.Tick(dt);
      if (timer.IsComplete()) RemoveAt(i);
      // RemoveAt may have erased or shifted entries, so i and timer are not used again.
      break;
    }
}

}  // namespace yg
