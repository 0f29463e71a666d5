#pragma once
// RunReport: what the end screen tells of the run. It counts the run's time (game time, so a
// pause does not count) and the enemies killed (`enemyDied`), and when the run ends (Write) it
// puts the lines of the report into `report`, each from its localized line with "{0}" standing
// for the value: the layer reached, what felled the hero (the enemy whose weapon landed the
// last hit, when the hero fell), the enemies killed, the gold, the time, the items held (with
// their counts) and the skill, by their display names. Gold that still comes in after the end
// (loot already falling) is written in too.

#include <string>
#include <string_view>

#include "platform/engine/component.h"
#include "platform/engine/run_state.h"
#include "platform/engine/scene_object.h"
#include "platform/object/object.h"
#include "platform/reactive/shared_event.h"
#include "platform/reactive/shared_value.h"

namespace yg {

class Damageable;
class EquipmentLookup;
class NodeObject;
class RuntimeInventory;
template <typename T>
class KindBuilder;

class RunReport : public Component {
 public:
  static constexpr std::string_view kKindName = "RunReport";
  static void Describe(KindBuilder<RunReport>& k);

  Ref<NodeObject> playerNode;
  Ref<SharedValue<int>> gold;
  Ref<SharedValue<std::string>> equippedSkill;
  Ref<EquipmentLookup> equipment;
  Ref<SharedEvent<Ref<SceneObject>>> enemyDied;
  Ref<Damageable> hero;
  Ref<RuntimeInventory> inventory;
  Ref<SharedValue<std::string>> report;

  // The report of a won run (nothing felled the hero).
  void WriteWon();
  // The report of a fallen run.
  void WriteFallen();
  int Kills() const { return state_->kills; }
  float Seconds() const { return state_->seconds; }

  void OnEnabled() override;
  void OnDisabled() override;
  void OnFrame() override;

 private:
  void Write(bool fallen);
  void Compose();
  std::string Line(std::string_view key, std::string_view value) const;
  struct State {
    int kills = 0;
    float seconds = 0;
    bool written = false;
    bool fallen = false;
    int gold = 0;
    Ref<SharedEvent<Ref<SceneObject>>> subscribed;
    CallbackId died = 0;
  };
  RunState<State> state_;
};

}  // namespace yg
