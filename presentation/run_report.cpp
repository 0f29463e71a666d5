/*
 * Keeps a tally while a run goes on and turns it into a localized text of several lines when the
 * run ends. Enabling clears the tally and subscribes to the deaths; OnFrame adds up time until
 * Write latches the outcome, which freezes both time and kills. From then on OnFrame only watches
 * the gold and composes the text again when it changes.
 */
#include "presentation/run_report.h"

#include <fmt/format.h>

#include <cmath>

#include "combat/battle_mover.h"
#include "combat/damageable.h"
#include "platform/engine/engine.h"
#include "platform/reflect.h"
#include "presentation/equipment_lookup.h"
#include "runmap/node_object.h"
#include "skills/runtime_inventory.h"

namespace yg {

void RunReport::OnEnabled() {
  *state_ = State{};
  if (SharedEvent<Ref<SceneObject>>* e = enemyDied.Get()) {
    // Remembered so that OnDisabled unsubscribes from this very event, even if enemyDied has been
    // pointed elsewhere since.
    state_->subscribed = e;
    state_->died = e->Subscribe([self = Ref<RunReport>(this)](const Ref<SceneObject>&) {
      if (RunReport* r = self.Get(); r && !r->state_->written) ++r->state_->kills;
    }, /*replay=*/false);
  }
}

void RunReport::OnDisabled() {
  if (SharedEvent<Ref<SceneObject>>* e = state_->subscribed.Get()) e->Unsubscribe(state_->died);
  state_->subscribed = nullptr;
}

void RunReport::OnFrame() {
  if (!state_->written) {
    state_->seconds += GetEngine().GetTime().deltaTime;
    return;
  }
  // Compose stores the gold it wrote, so this stays quiet until the value moves again.
  if (const SharedValue<int>* g = gold.Get(); g && g->Value() != state_->gold) Compose();
}

std::string RunReport::Line(std::string_view key, std::string_view value) const {
  std::string line(GetEngine().Texts().Text(key));
  // Only the first "{0}" is replaced; a line without one is kept as it is and the value is
  // dropped.
  if (const size_t at = line.find("{0}"); at != std::string::npos) line.replace(at, 3, value);
  return line;
}

void RunReport::WriteWon() { Write(false); }
void RunReport::WriteFallen() { Write(true); }

void RunReport::Write(bool fallen) {
  // The first outcome stands until the component is enabled again: WriteFallen after WriteWon
  // changes nothing.
  if (state_->written) return;
  state_->written = true;
  state_->fallen = fallen;
  Compose();
}

void RunReport::Compose() {
  const bool fallen = state_->fallen;
  state_->gold = gold.Get() ? gold.Get()->Value() : 0;
  std::string out;
  const auto add = [&](std::string_view key, std::string_view value) {
    if (!out.empty()) out += '\n';
    out += Line(key, value);
  };
  const NodeObject* standing = playerNode.Get();
  // Layers count from 0 on the map and from 1 in the report: y = 4 reads "5". Without a node it
  // reads "0".
  add("end.layer", std::to_string(standing && standing->node ? standing->node->point.y + 1 : 0));
  if (fallen) {
    // The weapon that landed the last hit belongs to the enemy it sits under.
    std::string by(GetEngine().Texts().Text("end.unknown"));
    const Damageable* h = hero.Get();
    // Climbs from the object that hit last to the nearest one with a BattleMover, or to the root
    // if there is none. With no last hit, the "unknown" text stays.
    for (const SceneObject* o = h ? h->LastHitBy() : nullptr; o; o = o->Parent())
      if (o->GetComponent<BattleMover>() || !o->Parent()) {
        by = o->Name();
        break;
      }
    add("end.felledBy", by);
  }
  add("end.kills", std::to_string(state_->kills));
  add("end.gold", std::to_string(state_->gold));
  // Rounded before the split, so that 119.6 becomes 120 and reads "2:00".
  const int seconds = static_cast<int>(std::lround(state_->seconds));
  add("end.time", fmt::format("{}:{:02}", seconds / 60, seconds % 60));
  EquipmentLookup* names = equipment.Get();
  // Falls back to the id itself when the lookup, the entry or its name is missing.
  const auto name = [&](const std::string& id) {
    const EquipmentView* view = names && !id.empty() ? names->FindEquipment(id) : nullptr;
    return view && !view->name.empty() ? view->name : id;
  };
  std::string items;
  if (const RuntimeInventory* inv = inventory.Get())
    for (const std::string& id : inv->ItemIDs()) {
      if (!items.empty()) items += ", ";
      items += name(id);
      if (const int n = inv->Count(id); n > 1) items += fmt::format(" x{}", n);
    }
  const std::string none(GetEngine().Texts().Text("end.none"));
  add("end.items", items.empty() ? none : items);
  const std::string skill = equippedSkill.Get() ? equippedSkill.Get()->Value() : std::string();
  add("end.skill", skill.empty() ? none : name(skill));
  if (SharedValue<std::string>* r = report.Get()) r->SetValue(out);
}

void RunReport::Describe(KindBuilder<RunReport>& k) {
  k.Field("playerNode", &RunReport::playerNode);
  k.Field("gold", &RunReport::gold);
  k.Field("equippedSkill", &RunReport::equippedSkill);
  k.Field("equipment", &RunReport::equipment);
  k.Field("enemyDied", &RunReport::enemyDied);
  k.Field("hero", &RunReport::hero);
  k.Field("inventory", &RunReport::inventory);
  k.Field("report", &RunReport::report);
  k.Op("WriteWon", &RunReport::WriteWon);
  k.Op("WriteFallen", &RunReport::WriteFallen);
}

}  // namespace yg
