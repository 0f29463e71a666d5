#pragma once
// BattleArena: a battle built in code around content-authored enemy homes, entered and started
// with no hero in reach, so that its enemies charge, travel, wind up and strike for as long as
// it is stepped. Shared by the battle benchmarks and the tests of the loop at scale.

#include <string_view>

#include "platform/engine.h"

namespace yg {
class BattleArea;
class BattleSystem;
}  // namespace yg

namespace yg::scenarios {

struct BattleArena {
  SceneObject* root = nullptr;
  BattleArea* area = nullptr;
  BattleSystem* system = nullptr;
};

// Builds, in the active scene, an area with `enemies` homes made from the home template
// `homeTemplate` (spread on a half ring) and two attack spots, puts the player node on a map
// node of `layer`, then enters the area and starts its battle. The content must be loaded;
// throws std::runtime_error when the template or the player node asset is missing.
BattleArena BuildBattleArena(Engine& engine, int enemies, std::string_view homeTemplate = "FoeHome", int layer = 0);

}  // namespace yg::scenarios
