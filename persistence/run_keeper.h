#pragma once
// RunKeeper: keeps the run of its game scene on disk at its safe points, and takes a kept run up.
//
// The safe points: each level's entry (the level scene activated, before any of its objects is
// built, so before anything of it runs or draws), and
// the application's pause and quit, which write the last entry's snapshot again, since a run
// quit inside a level resumes at that level's entry. A run that ended (won or fallen) is
// removed. When the scene comes up with a run marked by SavedRun.Continue, the level generator
// is handed the kept node and level instead of starting a fresh run, and the rest of the run is
// put back as that level comes in (RunSnapshot). Without a data folder nothing is written.

#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "levels/level_generator.h"
#include "persistence/run_snapshot.h"
#include "persistence/saved_run.h"
#include "platform/engine/component.h"
#include "platform/engine/run_state.h"
#include "platform/reactive/shared_value.h"
#include "runmap/map_object.h"
#include "runmap/node_object.h"
#include "skills/runtime_inventory.h"
#include "skills/skill_slot.h"

namespace yg {

template <typename T>
class KindBuilder;
class Scene;

class RunKeeper : public Component {
 public:
  static constexpr std::string_view kKindName = "RunKeeper";
  static void Describe(KindBuilder<RunKeeper>& k);

  Ref<SavedRun> savedRun;
  Ref<LevelGenerator> generator;
  Ref<MapObject> map;
  Ref<NodeObject> playerNode;
  Ref<SharedValue<std::string>> character;
  Ref<SharedValue<int>> gold;
  Ref<RuntimeInventory> inventory;
  Ref<SkillSlot> skillSlot;
  // The values a run changes that are kept with it.
  std::vector<Ref<SharedValueBase>> values;
  // Becomes true when the run is over.
  Ref<SharedValue<bool>> runEnded;

  // Whether a kept run is being taken up (until its level is in place).
  bool Resuming() const { return state_->resuming; }

  void OnEnabled() override;
  void OnDisabled() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  RunParts Parts() const;
  void SceneActivated(Scene& scene);
  void Write();
  void Ended(bool ended);

  struct State {
    nlohmann::ordered_json resume;
    nlohmann::ordered_json last;
    int listener = 0;
    CallbackId endedId = 0;
    Ref<SharedValue<bool>> endedValue;
    bool resuming = false;
    bool over = false;
  };
  RunState<State> state_;
};

}  // namespace yg
