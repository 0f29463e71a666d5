#pragma once
// SaveOnLeave: saves the game when its scene is left for another one, so that the scene loaded
// next (which loads the save when it starts) finds what was changed here: a character unlocked
// on the title, gold spent there. Leaving by quitting needs nothing of it (the auto-save saves
// then). Without a persistent data folder it does nothing, like the auto-save.

#include <string_view>

#include "persistence/save_system.h"
#include "platform/engine/component.h"

namespace yg {

template <typename T>
class KindBuilder;

// Put it before the scene's Persistables on the same object: the scene's objects are disabled in
// order when it unloads, and the save must run while the persistables are still registered.
class SaveOnLeave : public Component {
 public:
  static constexpr std::string_view kKindName = "SaveOnLeave";
  static void Describe(KindBuilder<SaveOnLeave>& k);

  Ref<SaveSystem> saveSystem;

  void OnDisabled() override;
  void OnApplicationQuit() override { quit_ = true; }

 private:
  bool quit_ = false;
};

}  // namespace yg
