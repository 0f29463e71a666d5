#pragma once
// CompanionScene: a scene that comes up beside the one holding this component (the game's screens
// beside the game). When enabled it loads `scene` added to the open scenes, unless a scene of that
// name is open already. Asked while its own scene is being activated, the companion is activated
// in the same frame, so both scenes' components first run together (the companion's listeners
// hear what the other scene does at its first run). It goes with the others when a scene load
// replaces every open scene.

#include <string>
#include <string_view>

#include "platform/engine/component.h"

namespace yg {

template <typename T>
class KindBuilder;

class CompanionScene : public Component {
 public:
  static constexpr std::string_view kKindName = "CompanionScene";
  static void Describe(KindBuilder<CompanionScene>& k);

  // The name of the scene to bring up (a scene of the build list).
  std::string scene;

  void Load();

  void OnEnabled() override { Load(); }
};

}  // namespace yg
