/*
 * Builds a battle in the active scene: enemy homes on a half ring, two attack spots nearer the
 * centre, and an area and system tied together on one root object. The order matters: the root is
 * activated once all its children exist, one frame is stepped so the enemies spawn, and only then
 * is the area entered and the battle started.
 */
#include "app/scenarios/battle_arena.h"

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

#include "combat/battle_area.h"
#include "combat/battle_node.h"
#include "combat/battle_system.h"
#include "platform/content/template.h"
#include "platform/math/det_math.h"
#include "runmap/node_object.h"

namespace yg::scenarios {

BattleArena BuildBattleArena(Engine& engine, int enemies, std::string_view homeTemplate, int layer) {
  auto* home = engine.Assets().Find<Template>(std::string(homeTemplate));
  // Both lookups are checked before anything is created, so a throw leaves the scene and the
  // player node as they were.
  if (!home || !home->Root()) throw std::runtime_error("BuildBattleArena: no template " + std::string(homeTemplate));
  auto* player = engine.Assets().Find<NodeObject>("PlayerNode");
  if (!player) throw std::runtime_error("BuildBattleArena: no player node asset \"PlayerNode\"");
  player->node = std::make_shared<Node>(Point(0, layer), nullptr);

  // Built inactive and activated at the end, so the area gathers its nodes once they all exist.
  SceneObject& root = engine.CreateObject("Arena");
  root.SetActive(false);
  auto& area = root.AddComponent<BattleArea>();
  auto& system = root.AddComponent<BattleSystem>();
  system.autoLinkPathNode = false;
  system.battleArea = &area;
  constexpr float kPi = 3.14159265f;
  for (int i = 0; i < enemies; ++i) {
    // The half step keeps homes off the ends of the half ring: 4 enemies stand at 22.5, 67.5,
    // 112.5 and 157.5 degrees, with radii 8, 9, 10 and 8. With no enemies the loop never divides.
    const float angle = kPi * (static_cast<float>(i) + 0.5f) / static_cast<float>(enemies);
    const float radius = 8.0f + static_cast<float>(i % 3);
    SceneObject& h = engine.Instantiate(*home->Root(), &root);
    h.SetName("Home" + std::to_string(i + 1));
    h.GetTransform().SetLocalPosition({radius * det::Cos(angle), 0.0f, radius * det::Sin(angle)});
  }
  for (int i = 0; i < 2; ++i) {
    SceneObject& spot = root.CreateChild("Attack" + std::to_string(i + 1));
    spot.GetTransform().SetLocalPosition({i == 0 ? -1.5f : 1.5f, 0.0f, 2.0f});
    spot.AddComponent<BattleNode>().nodeType = BattleNode::NodeType::Attack;
  }
  root.SetActive(true);
  // The area spawns its enemies when it first runs, at the next frame.
  engine.Step(engine.GetTime().fixedDeltaTime);
  area.Enter();
  system.StartBattle();
  return BattleArena{&root, &area, &system};
}

}  // namespace yg::scenarios
