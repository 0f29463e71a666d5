#pragma once
// A test fixture: an area whose tiles lie along z, one world unit per grid step and two
// units apart, and helpers to make objects that enter it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/area.h"
#include "combat/areable.h"
#include "combat/tile.h"
#include "platform/engine.h"
#include "platform/physics.h"

namespace yg {

struct TileLayout {
  std::string name;
  Vector3Int grid;
  std::string tag;
};

struct TileGrid : ::testing::Test {
  // Tiles A (0,0,0) at z 0, B (0,0,1) at z 2, C (0,0,2) at z 4 tagged "exit".
  TileGrid() : TileGrid({{"A", {0, 0, 0}, ""}, {"B", {0, 0, 1}, ""}, {"C", {0, 0, 2}, "exit"}}) {}
  explicit TileGrid(const std::vector<TileLayout>& layout) : root(engine.CreateObject("Area")) {
    // Inactive while it is set up, so that the area is created with its tiles in place.
    root.SetActive(false);
    auto& box = root.AddComponent<BoxCollider>();
    box.isTrigger = true;
    box.size = {4, 4, 12};
    box.center = {0, 0, 2};
    area = &root.AddComponent<Area>();
    for (size_t i = 0; i < layout.size(); ++i) {
      SceneObject& o = root.CreateChild(layout[i].name);
      o.GetTransform().SetPosition({0, 0, 2.0f * static_cast<float>(i)});
      Tile& t = o.AddComponent<Tile>();
      t.gridPosition = layout[i].grid;
      t.tag = layout[i].tag;
      area->tiles.emplace_back(&t);
      tiles.push_back(&t);
    }
    area->onAreablesCountChanged.AddListener([this](int n) { counts.push_back(n); });
    root.SetActive(true);
  }
  // An object with a small sphere collider and an Areable, at `position`.
  Areable& MakeAreable(const std::string& name, const Vector3& position) {
    SceneObject& o = engine.CreateObject(name);
    o.GetTransform().SetPosition(position);
    o.AddComponent<SphereCollider>().radius = 0.25f;
    return o.AddComponent<Areable>();
  }
  // Moves `a` out of the area for a frame and back to `position`, entering it again.
  void Reenter(Areable& a, const Vector3& position) {
    a.GetTransform().SetPosition({50, 0, 0});
    engine.Step(0.25f);
    a.GetTransform().SetPosition(position);
    engine.Step(0.25f);
  }

  Engine engine;
  SceneObject& root;
  Area* area = nullptr;
  std::vector<Tile*> tiles;
  std::vector<int> counts;
};

}  // namespace yg
