#pragma once
// BiomeUI: the biome selection screen's start control. It stays locked while the current energy
// is below `value`, and Raise() starts the scene loader of every biome entry named like the
// selected biome, after raising `onStart` with the cost (wired to spend it); below the cost it
// starts nothing.

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/run_state.h"
#include "platform/reactive/shared_value.h"
#include "platform/reactive/signal.h"
#include "presentation/value_event.h"

namespace yg {

class LockedUI;
class SceneLoader;
template <typename T>
class KindBuilder;

class BiomeUI : public Component {
 public:
  static constexpr std::string_view kKindName = "BiomeUI";
  static void Describe(KindBuilder<BiomeUI>& k);

  struct Biome {
    std::string biome;
    Ref<SceneLoader> biomeAction;
    static void Describe(KindBuilder<Biome>& k);
  };

  // The energy a run of this screen needs.
  int value = 2;
  Ref<LockedUI> locked;
  std::vector<Biome> biomes;
  // The selected biome's name.
  Ref<SharedValue<std::string>> variable;
  // The current energy amount; its changes refresh the lock.
  Ref<SharedValue<int>> energy;
  // Raised with `value` when a biome starts.
  IntSignal onStart;

  void Raise();
  void Check();
  void UpdateEnergy(int value, int timeBasedValue);

  void OnCreated() override;
  void OnFirstRun() override { Check(); }
  void OnFrame() override { Check(); }
  void OnDestroyed() override;

 private:
  RunState<EventSubscription<int>> subscription_;
  RunState<bool> started_;
};

}  // namespace yg
