#pragma once
// AutoSave: loads the save when enabled, saves when the application goes to the background and
// when it quits.

#include <string_view>

#include "persistence/save_system.h"
#include "platform/engine/component.h"

namespace yg {

template <typename T>
class KindBuilder;

// Runs after the ordinary components of its scene (execution order 10). The engine gives the
// enabled moments of a scene being built in hierarchy order, so the first load waits for the
// first run, which comes once every component of the scene has been enabled: the Persistables
// enabled with it are registered by then. Later enables load at once. Without a persistent data
// folder (a headless run that keeps nothing) it neither loads nor saves.
class AutoSave : public Component {
 public:
  static constexpr std::string_view kKindName = "AutoSave";
  static constexpr int kExecutionOrder = 10;
  static void Describe(KindBuilder<AutoSave>& k);

  Ref<SaveSystem> saveSystem;

  void OnEnabled() override;
  void OnFirstRun() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  void Load();
  void SaveNow();
};

}  // namespace yg
