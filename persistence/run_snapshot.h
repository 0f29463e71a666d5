#pragma once
// RunSnapshot: a run in progress written down as JSON at a level's entry, and put back.
//
// What it holds: the run map and the player's node, the level scene and the character, the
// values the run changes (gold, health and the hero's other figures, experience and level, the
// equipped skill...), the inventory in the order it was filled (each item's count: its effects'
// stacks follow), the skill slot's recharge, every encyclopedia entry's progress, the state of
// the two generators the run draws from (the engine's and the list shuffle's) and the clock.
//
// It is put back in two steps, as the game scene comes up: the start (character, map, node and
// scene, handed to the level generator) before anything of the scene runs, and the rest when the
// level scene is activated, before its objects are built, so that what the game scene did on
// the way (the values it reset, its draws) is overwritten by the kept moment and the level
// builds from it as it did.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace yg {

class Engine;
class LevelGenerator;
class MapObject;
class NodeObject;
class RuntimeInventory;
class SharedValueBase;
class SkillSlot;
template <typename T>
class SharedValue;

struct RunParts {
  LevelGenerator* generator = nullptr;
  MapObject* map = nullptr;
  NodeObject* playerNode = nullptr;
  SharedValue<std::string>* character = nullptr;
  SharedValue<int>* gold = nullptr;
  RuntimeInventory* inventory = nullptr;
  SkillSlot* skillSlot = nullptr;
  std::vector<SharedValueBase*> values;
};

class RunSnapshot {
 public:
  using Json = nlohmann::ordered_json;

  // The run as it stands; "scene" is the level being entered.
  static Json Capture(Engine& engine, const RunParts& parts);
  // The first step (above). Returns an empty string, or what is wrong with the snapshot (nothing
  // is then changed).
  static std::string ApplyStart(Engine& engine, const RunParts& parts, const Json& run);
  // The second step. Returns an empty string, or what could not be put back (the rest is).
  static std::string ApplyEntry(Engine& engine, const RunParts& parts, const Json& run);
};

}  // namespace yg
