/*
 * Connects a run's snapshot to the events of its scene. OnEnabled subscribes to scene activations
 * and the end flag, and hands a kept run's start to the generator; SceneActivated later puts the
 * rest back, captures the level's entry and writes it. Pause and quit write that same capture
 * again, and Ended discards it. The methods share one State, whose `over` flag blocks further
 * captures and writes.
 */
#include "persistence/run_keeper.h"

#include "platform/engine/engine.h"
#include "platform/reflect.h"

namespace yg {

RunParts RunKeeper::Parts() const {
  RunParts parts;
  parts.generator = generator.Get();
  parts.map = map.Get();
  parts.playerNode = playerNode.Get();
  parts.character = character.Get();
  parts.gold = gold.Get();
  parts.inventory = inventory.Get();
  parts.skillSlot = skillSlot.Get();
  for (const Ref<SharedValueBase>& value : values) parts.values.push_back(value.Get());
  return parts;
}

void RunKeeper::OnEnabled() {
  State& s = *state_;
  s.over = false;
  s.last = nullptr;
  s.listener = GetEngine().Scenes().AddActivationListener([this](Scene& scene) { SceneActivated(scene); });
  if (SharedValue<bool>* ended = runEnded.Get()) {
    // Remembered so that OnDisabled unsubscribes from this same object even if the runEnded field
    // has changed since.
    s.endedValue = ended;
    // With replay, a flag still true from an earlier run would reach Ended at once and drop the
    // kept run.
    s.endedId = ended->OnChanged().Subscribe([this](const bool& value) { Ended(value); }, /*replay=*/false);
  }
  SavedRun* saved = savedRun.Get();
  if (!saved || !saved->TakeResume(s.resume)) return;
  if (std::string problem = RunSnapshot::ApplyStart(GetEngine(), Parts(), s.resume); !problem.empty()) {
    LogError("The kept run cannot be taken up, a new one starts: " + problem);
    s.resume = nullptr;
    return;
  }
  // Set after ApplyStart succeeds; SceneActivated sees it and applies the second half once the
  // level's scene is there.
  s.resuming = true;
}

void RunKeeper::OnDisabled() {
  State& s = *state_;
  GetEngine().Scenes().RemoveActivationListener(s.listener);
  s.listener = 0;
  if (SharedValue<bool>* ended = s.endedValue.Get()) ended->OnChanged().Unsubscribe(s.endedId);
  s.endedValue = nullptr;
}

void RunKeeper::SceneActivated(Scene& scene) {
  State& s = *state_;
  const LevelGenerator* level = generator.Get();
  if (s.over || !level || scene.Name() != level->currentRoomSceneName) return;
  if (s.resuming) {
    s.resuming = false;
    SavedRun* saved = savedRun.Get();
    const nlohmann::ordered_json extra = s.resume.value("extra", nlohmann::ordered_json::object());
    // The hook is called twice, with false before the entry is applied and with true after it, so
    // it can act on both sides of that step.
    if (saved && saved->restoreExtra) saved->restoreExtra(extra, false);
    if (std::string problem = RunSnapshot::ApplyEntry(GetEngine(), Parts(), s.resume); !problem.empty())
      LogError("The kept run was not all put back: " + problem);
    if (saved && saved->restoreExtra) saved->restoreExtra(extra, true);
    s.resume = nullptr;
  }
  // Captured after the restore, so a resumed run is written again with the state just put back.
  s.last = RunSnapshot::Capture(GetEngine(), Parts());
  if (SavedRun* saved = savedRun.Get(); saved && saved->captureExtra) s.last["extra"] = saved->captureExtra();
  Write();
}

// Until the first level is entered `last` is null, not an object, so a pause or quit before that
// leaves the kept file alone.
void RunKeeper::Write() {
  const State& s = *state_;
  SavedRun* saved = savedRun.Get();
  if (!saved || s.over || !s.last.is_object()) return;
  if (std::string problem = saved->Keep(s.last); !problem.empty()) LogError("The run could not be kept: " + problem);
}

// Takes effect once per enabling. Clearing `last` and setting `over` keep a later quit from
// writing the finished run back after Drop.
void RunKeeper::Ended(bool ended) {
  State& s = *state_;
  if (!ended || s.over) return;
  s.over = true;
  s.last = nullptr;
  if (SavedRun* saved = savedRun.Get()) saved->Drop();
}

void RunKeeper::OnApplicationPause(bool paused) {
  if (paused) Write();
}

void RunKeeper::OnApplicationQuit() { Write(); }

void RunKeeper::Describe(KindBuilder<RunKeeper>& k) {
  k.Field("savedRun", &RunKeeper::savedRun);
  k.Field("generator", &RunKeeper::generator);
  k.Field("map", &RunKeeper::map);
  k.Field("playerNode", &RunKeeper::playerNode);
  k.Field("character", &RunKeeper::character);
  k.Field("gold", &RunKeeper::gold);
  k.Field("inventory", &RunKeeper::inventory);
  k.Field("skillSlot", &RunKeeper::skillSlot);
  k.Field("values", &RunKeeper::values);
  k.Field("runEnded", &RunKeeper::runEnded);
}

}  // namespace yg
