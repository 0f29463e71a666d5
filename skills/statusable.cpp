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

int Statusable::NextInPass(uint64_t after, uint64_t end) const {
  // The list keeps the order statuses started in, so serials rise along it.
  const auto& active = state_->active;
  for (size_t i = 0; i < active.size(); ++i)
    if (active[i].serial > after) return active[i].serial < end ? static_cast<int>(i) : -1;
  return -1;
}

void Statusable::ResetStatus() {
  // A pass holds no copy of the list: it goes by serials, so handlers may start and end statuses
  // (and start passes of their own) as they like. Statuses started meanwhile are not ended.
  const uint64_t end = state_->nextSerial;
  uint64_t last = 0;
  for (int i = NextInPass(last, end); i >= 0; i = NextInPass(last, end)) {
    last = state_->active[static_cast<size_t>(i)].serial;
    RemoveAt(static_cast<size_t>(i));
  }
}

void Statusable::OnFrame() {
  if (!tickStatus) return;
  if (state_->active.empty()) return;
  const float dt = GetEngine().GetTime().deltaTime;
  // Statuses started during the pass count from the next frame.
  const uint64_t end = state_->nextSerial;
  uint64_t last = 0;
  for (int i = NextInPass(last, end); i >= 0; i = NextInPass(last, end)) {
    Active& entry = state_->active[static_cast<size_t>(i)];
    last = entry.serial;
    // A duration of 0 or less ends on the next frame.
    entry.timer.Tick(dt);
    if (entry.timer.IsComplete()) RemoveAt(static_cast<size_t>(i));
  }
}

}  // namespace yg
