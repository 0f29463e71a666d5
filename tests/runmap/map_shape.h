/*
 * ShapeProblems collects readable descriptions of faults and does not stop at the first, so a test
 * can demand an empty list and print what is wrong. Describe turns a map into one string, which
 * makes two maps comparable, and Hash shrinks that string to a number a test can pin. MapContent
 * creates its assets in an Engine it refers to, which must outlive it.
 */
#pragma once
// Shape checks of finished maps and small builders of configs, shared by the run map tests.

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "platform/engine.h"
#include "runmap/blueprint_layer_object.h"
#include "runmap/map.h"
#include "runmap/map_config.h"
#include "runmap/node_blueprint.h"

namespace yg::test {

inline std::string At(Point p) { return fmt::format("({}, {})", p.x, p.y); }

// Every way in which `map` breaks the guarantees of a generated map of `layerCount` layers
// and `width` columns; empty when it has the promised shape.
inline std::vector<std::string> ShapeProblems(const Map& map, int layerCount, int width) {
  std::vector<std::string> problems;
  const auto& nodes = map.Nodes();
  const int last = layerCount - 1;
  int starts = 0, bosses = 0;
  for (size_t i = 0; i < nodes.size(); ++i) {
    const Node& n = *nodes[i];
    const Point p = n.point;
    if (p.x < 0 || p.x >= width || p.y < 0 || p.y > last) problems.push_back("node outside the grid at " + At(p));
    if (i > 0) {
      const Point q = nodes[i - 1]->point;
      // Points must rise strictly by layer, then column. Equality counts as a fault too, so two
      // nodes at the same point are caught here.
      if (q.y > p.y || (q.y == p.y && q.x >= p.x)) problems.push_back("nodes out of map order at " + At(p));
    }
    if (n.HasNoConnections()) problems.push_back("unconnected node at " + At(p));
    if (p.y == 0) ++starts;
    if (p.y == last) ++bosses;
    if (p.y > 0 && n.incomingPoints.empty()) problems.push_back("no way in to " + At(p));
    if (p.y < last && n.outgoingPoints.empty()) problems.push_back("no way on from " + At(p));
    if (n.position != p.Vector()) problems.push_back("position differs from the point at " + At(p));
    for (const auto* list : {&n.incomingPoints, &n.outgoingPoints}) {
      // Sorting lets equal columns pass, which is why duplicates are searched for separately
      // below.
      if (!std::ranges::is_sorted(*list, {}, &Point::x)) problems.push_back("connections not sorted at " + At(p));
      for (size_t a = 0; a < list->size(); ++a)
        for (size_t b = a + 1; b < list->size(); ++b)
          if ((*list)[a] == (*list)[b]) problems.push_back("duplicate connection at " + At(p));
    }
    for (const Point o : n.outgoingPoints) {
      const auto target = map.GetNode(o);
      if (!target) {
        problems.push_back("connection from " + At(p) + " to a missing node " + At(o));
        // The remaining checks read the target, so they are skipped when there is none.
        continue;
      }
      if (std::ranges::find(target->incomingPoints, p) == target->incomingPoints.end())
        problems.push_back("one-sided connection " + At(p) + " -> " + At(o));
      if (o.y != p.y + 1) problems.push_back("connection skips layers " + At(p) + " -> " + At(o));
      // The start may lead to any column and the boss may be reached from any, so both ends are
      // exempt. Elsewhere (0, 1) -> (2, 2) is a fault, as it spans two columns.
      if (p.y != 0 && o.y != last && std::abs(o.x - p.x) > 1)
        problems.push_back("connection spans columns " + At(p) + " -> " + At(o));
    }
    // Finds incoming points that no outgoing point matches, which the loop over outgoing points
    // cannot see.
    for (const Point in : n.incomingPoints) {
      const auto source = map.GetNode(in);
      if (!source || std::ranges::find(source->outgoingPoints, p) == source->outgoingPoints.end())
        problems.push_back("one-sided connection " + At(in) + " -> " + At(p));
    }
  }
  if (starts != 1) problems.push_back(fmt::format("{} nodes in layer 0", starts));
  if (bosses != 1) problems.push_back(fmt::format("{} nodes in the last layer", bosses));
  // Any two connections between the same pair of layers must not cross.
  std::vector<std::pair<Point, Point>> edges;
  for (const auto& n : nodes)
    for (const Point o : n->outgoingPoints) edges.emplace_back(n->point, o);
  for (size_t a = 0; a < edges.size(); ++a)
    for (size_t b = a + 1; b < edges.size(); ++b) {
      const auto& [p, q] = edges[a];
      const auto& [r, s] = edges[b];
      if (p.y != r.y) continue;
      // Two connections cross when their order at the bottom is reversed at the top: (0, 1) -> (1,
      // 2) and (1, 1) -> (0, 2) do, since 0 < 1 but 1 > 0. The comparisons are strict, so
      // connections that share an end, such as two into the boss, do not count.
      if ((p.x < r.x && q.x > s.x) || (p.x > r.x && q.x < s.x))
        problems.push_back("crossing " + At(p) + " -> " + At(q) + " and " + At(r) + " -> " + At(s));
    }
  return problems;
}

// A text form of the whole map: points, kinds and connections of every node in order.
inline std::string Describe(const Map& map) {
  std::string out;
  for (const auto& n : map.Nodes()) {
    // A start node reads "(1, 0)Battle in out(0, 1)(2, 1);" and a missing blueprint becomes "-".
    // Hashes pinned by tests depend on this exact format.
    out += At(n->point) + (n->blueprint ? n->blueprint->Name() : std::string("-")) + " in";
    for (const Point p : n->incomingPoints) out += At(p);
    out += " out";
    for (const Point p : n->outgoingPoints) out += At(p);
    out += ';';
  }
  return out;
}

// FNV-1a of a text.
inline std::uint64_t Hash(const std::string& text) {
  std::uint64_t h = 14695981039346656037ull;
  // The unsigned char keeps bytes above 127 from being sign-extended, and the unsigned product
  // wraps modulo 2^64, so the result is the same on each platform.
  for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
  return h;
}

// Builds blueprints, tables and configs as content would.
struct MapContent {
  explicit MapContent(Engine& engine) : engine(engine) {
    battle = &engine.Assets().Create<NodeBlueprint>("Battle");
    elite = &engine.Assets().Create<NodeBlueprint>("Elite");
    boss = &engine.Assets().Create<NodeBlueprint>("Boss");
    mixed = &Table("Mixed", {{battle, 60}, {elite, 40}});
    bossTable = &Table("BossTable", {{boss, 1}});
  }
  // The rows keep their given order, which matters because a draw walks them from the first.
  BlueprintLayerObject& Table(std::string id, std::vector<std::pair<NodeBlueprint*, int>> rows) {
    auto& table = engine.Assets().Create<BlueprintLayerObject>(std::move(id));
    for (auto [blueprint, chance] : rows) {
      BlueprintLayer row;
      row.blueprint = blueprint;
      row.chance = chance;
      table.layer.push_back(row);
    }
    return table;
  }
  // `layers` layers drawing from the mixed table, the last one from the boss table.
  MapConfig& Config(std::string id, int layers, Vector2Int preBoss, int minStarting) {
    auto& config = engine.Assets().Create<MapConfig>(std::move(id));
    config.numberOfPreBossNodes = preBoss;
    config.minNumberOfStartingNodes = minStarting;
    for (int i = 0; i < layers; ++i) {
      MapLayer layer;
      // With 5 layers, indices 0 to 3 share the one mixed table and index 4 gets the boss table.
      // To vary a single layer, point it at another table; editing mixed would change the others
      // as well.
      layer.blueprintLayerObject = i == layers - 1 ? bossTable : mixed;
      config.layers.push_back(layer);
    }
    return config;
  }
  Engine& engine;
  NodeBlueprint* battle;
  NodeBlueprint* elite;
  NodeBlueprint* boss;
  BlueprintLayerObject* mixed;
  BlueprintLayerObject* bossTable;
};

}  // namespace yg::test
