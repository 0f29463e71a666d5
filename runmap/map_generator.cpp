#include "runmap/map_generator.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <numeric>
#include <string>

#include <fmt/format.h>

#include "foundation/array_utility.h"
#include "platform/engine/engine.h"
#include "platform/random/random.h"
#include "runmap/blueprint_layer_object.h"
#include "runmap/map_config.h"

namespace yg {

void MapGenerator::SetLog(Logger* log, const Object* context) {
  log_ = log;
  context_ = context;
}

void MapGenerator::Log(LogLevel level, std::string_view message) const {
  if (log_) {
    log_->Write(level, message, context_ ? context_ : config_);
  } else if (Engine* engine = config_ ? config_->GetEngine() : nullptr) {
    engine->Log().Write(level, message, config_);
  } else {
    LogEntry entry{level, std::string(message), context_ ? context_->Name() : std::string()};
    StderrSink().Write(entry);
  }
}

std::shared_ptr<Map> MapGenerator::GenerateMap(MapConfig* mapConfig) {
  if (!mapConfig) {
    config_ = nullptr;
    Log(LogLevel::Error, "There was no MapConfig when map was generated");
    return nullptr;
  }
  config_ = mapConfig;
  Recycle();
  attempts_ = 0;
  // A config that cannot give a playable map (no layer to walk through, no path, no table)
  // is refused here rather than producing a map on which no run can start.
  if (const std::string problem = mapConfig->RunProblem(); !problem.empty()) {
    Log(LogLevel::Error, problem);
    return nullptr;
  }

  InitLayers();
  CreatePaths();
  SetUpConnections();
  RemoveCrossConnections();

  size_t keptCount = 0;
  for (const Layer& layer : nodes_)
    for (const auto& node : layer) keptCount += !node->HasNoConnections();
  Map::NodeList kept;
  kept.reserve(keptCount);
  for (const Layer& layer : nodes_)
    for (const auto& node : layer)
      if (!node->HasNoConnections()) {
        node->SortConnections();
        kept.push_back(node);
      }
  return std::make_shared<Map>(std::move(kept), config_);
}

void MapGenerator::Recycle() {
  for (Layer& layer : nodes_) {
    for (std::shared_ptr<Node>& node : layer)
      if (node && node.use_count() == 1) spareNodes_.push_back(std::move(node));
    layer.clear();
    spareLayers_.push_back(std::move(layer));
  }
  nodes_.clear();
  for (PathPoints& path : paths_) sparePaths_.push_back(std::move(path));
  paths_.clear();
}

Node* MapGenerator::NodeAt(Point point) const {
  if (point.y < 0 || point.y >= static_cast<int>(nodes_.size())) return nullptr;
  const Layer& layer = nodes_[static_cast<size_t>(point.y)];
  if (point.x < 0 || point.x >= static_cast<int>(layer.size())) return nullptr;
  return layer[static_cast<size_t>(point.x)].get();
}

std::shared_ptr<Node> MapGenerator::GetNode(Point point) const {
  if (!NodeAt(point)) return nullptr;
  return nodes_[static_cast<size_t>(point.y)][static_cast<size_t>(point.x)];
}

MapGenerator::PathPoints MapGenerator::Path(Point origin, int toLayerY, int gridWidth, bool firstStepUnconstrained) {
  PathPoints walk;
  BuildPath(walk, origin, toLayerY, gridWidth, firstStepUnconstrained);
  return walk;
}

void MapGenerator::BuildPath(PathPoints& walk, Point origin, int toLayerY, int gridWidth, bool firstStepUnconstrained) {
  walk.clear();
  if (origin.y == toLayerY) {
    Log(LogLevel::Error, "Can't make path to the same layer");
    return;
  }
  const int step = toLayerY < origin.y ? -1 : 1;
  // Room for every step, and for the boss and start points generation adds around the walk.
  walk.reserve(static_cast<size_t>(std::abs(toLayerY - origin.y)) + 3);
  walk.push_back(origin);
  std::vector<int>& candidates = candidates_;
  while (true) {
    const Point last = walk.back();
    if (last.y == toLayerY) return;
    candidates.clear();
    if (firstStepUnconstrained && last == origin) {
      for (int x = 0; x < gridWidth; ++x) candidates.push_back(x);
    } else {
      candidates.push_back(last.x);
      if (last.x - 1 >= 0) candidates.push_back(last.x - 1);
      if (last.x + 1 < gridWidth) candidates.push_back(last.x + 1);
    }
    const int index = GlobalRandom().Range(0, static_cast<int>(candidates.size()));
    walk.emplace_back(candidates[static_cast<size_t>(index)], last.y + step);
  }
}

Point MapGenerator::GetAFinalPoint() const {
  if (!config_) return {};
  const int width = config_->GridWidth();
  const int y = static_cast<int>(config_->layers.size()) - 1;
  if (width % 2 == 1) return {(width + 1) / 2, y};
  return {GlobalRandom().Range(0, 2) == 0 ? width / 2 : width / 2 - 1, y};
}

int MapGenerator::GetXCenter() const {
  if (!config_) return 0;
  const int width = config_->GridWidth();
  // The middle column of an odd width; the even rule picks one of the two middle columns.
  if (width % 2 == 1) return width / 2;
  return GlobalRandom().Range(0, 2) == 0 ? width / 2 : width / 2 - 1;
}

void MapGenerator::InitLayers() {
  if (!config_) return;
  for (int index = 0; index < static_cast<int>(config_->layers.size()); ++index) GenerateNodesInLayer(index);
}

void MapGenerator::GenerateNodesInLayer(int layerIndex) {
  if (!config_ || layerIndex < 0 || layerIndex >= static_cast<int>(config_->layers.size())) return;
  const MapLayer& mapLayer = config_->layers[static_cast<size_t>(layerIndex)];
  const int width = config_->GridWidth();
  Layer layer;
  if (!spareLayers_.empty()) {
    layer = std::move(spareLayers_.back());
    spareLayers_.pop_back();
  }
  layer.reserve(static_cast<size_t>(width));
  // MapLayer::GetRandomBlueprint's draw with the table read once for the layer: the running
  // totals are summed in the same order, so every draw picks the same row.
  const BlueprintLayerObject* table = mapLayer.blueprintLayerObject.Get();
  rowTotals_.clear();
  rowBlueprints_.clear();
  float total = 0.0f;
  // With no negative weight the totals never decrease, so the first row whose total reaches
  // the draw is the one after every total below it: counting those needs no branch on the draw.
  bool ascending = true;
  if (table)
    for (const BlueprintLayer& row : table->layer) {
      total += row.Weight();
      ascending = ascending && row.Weight() >= 0.0f;
      rowTotals_.push_back(total);
      rowBlueprints_.push_back(row.blueprint.Get());
    }
  const size_t rows = rowTotals_.size();
  Random& random = GlobalRandom();
  for (int x = 0; x < width; ++x) {
    NodeBlueprint* blueprint = nullptr;
    if (table) {
      const float r = random.Range(0.0f, total);
      if (ascending) {
        size_t below = 0;
        for (size_t k = 0; k < rows; ++k) below += rowTotals_[k] < r ? 1 : 0;
        if (below < rows) blueprint = rowBlueprints_[below];
      } else {
        for (size_t k = 0; k < rows; ++k)
          if (r <= rowTotals_[k]) {
            blueprint = rowBlueprints_[k];
            break;
          }
      }
    }
    if (!blueprint) Log(LogLevel::Error, "Map layer has no blueprint !");
    if (spareNodes_.empty()) {
      layer.push_back(std::make_shared<Node>(Point(x, layerIndex), blueprint));
      continue;
    }
    // A node of an earlier grid that no map holds: made again as a new one would be.
    std::shared_ptr<Node> node = std::move(spareNodes_.back());
    spareNodes_.pop_back();
    node->point = Point(x, layerIndex);
    node->blueprint = blueprint;
    node->position = node->point.Vector();
    node->incomingPoints.clear();
    node->outgoingPoints.clear();
    layer.push_back(std::move(node));
  }
  nodes_.push_back(std::move(layer));
}

void MapGenerator::CreatePaths() {
  if (!config_) return;
  const int width = config_->GridWidth();
  std::vector<int>& columns = columns_;
  columns.resize(static_cast<size_t>(width));
  std::vector<int>& startColumns = startColumns_;
  while (true) {
    const Point end = GetAFinalPoint();
    for (PathPoints& path : paths_) sparePaths_.push_back(std::move(path));
    paths_.clear();
    const int count = GlobalRandom().Range(config_->numberOfPreBossNodes.x, config_->numberOfPreBossNodes.y + 1);
    std::iota(columns.begin(), columns.end(), 0);
    ArrayUtility::Shuffle(columns);
    const Point start(GetXCenter(), 0);
    for (int i = 0; i < count && i < width; ++i) {
      PathPoints walk;
      if (!sparePaths_.empty()) {
        walk = std::move(sparePaths_.back());
        sparePaths_.pop_back();
      }
      BuildPath(walk, Point(columns[static_cast<size_t>(i)], end.y - 1), 1, width, false);
      walk.insert(walk.begin(), end);
      walk.push_back(start);
      paths_.push_back(std::move(walk));
    }
    ++attempts_;
    // Accepted once layer 1 (the second-to-last point of every path) uses few enough columns.
    startColumns.clear();
    for (const PathPoints& path : paths_)
      if (path.size() >= 2) startColumns.push_back(path[path.size() - 2].x);
    std::sort(startColumns.begin(), startColumns.end());
    const auto distinct = std::unique(startColumns.begin(), startColumns.end()) - startColumns.begin();
    if (distinct > config_->minNumberOfStartingNodes && attempts_ < kMaxAttempts) continue;
    break;
  }
  message_.clear();
  fmt::format_to(std::back_inserter(message_), "{} Attempt(s) to generate map", attempts_);
  Log(LogLevel::Info, message_);
}

void MapGenerator::Connect(Node& lower, Node& upper) {
  lower.AddOutgoing(upper.point);
  upper.AddIncoming(lower.point);
}

void MapGenerator::Disconnect(Node& lower, Node& upper) {
  lower.RemoveOutgoing(upper.point);
  upper.RemoveIncoming(lower.point);
}

void MapGenerator::SetUpConnections() {
  for (const PathPoints& path : paths_) {
    for (size_t i = 0; i < path.size(); ++i) {
      Node* node = NodeAt(path[i]);
      if (!node) continue;
      // Paths run from the boss down, so the previous point is the node above this one.
      if (i > 0)
        if (Node* above = NodeAt(path[i - 1])) Connect(*node, *above);
      if (i + 1 < path.size())
        if (Node* below = NodeAt(path[i + 1])) Connect(*below, *node);
    }
  }
}

void MapGenerator::RemoveCrossConnections() {
  if (!config_) return;
  const int width = config_->GridWidth();
  const int layerCount = static_cast<int>(nodes_.size());
  const auto leadsTo = [](const Node& from, const Node& to) {
    return std::ranges::find(from.outgoingPoints, to.point) != from.outgoingPoints.end();
  };
  for (int i = 0; i < width - 1; ++i) {
    for (int j = 1; j < layerCount; ++j) {
      Node* bottom = NodeAt({i, j - 1});
      Node* bottomRight = NodeAt({i + 1, j - 1});
      Node* top = NodeAt({i, j});
      Node* topRight = NodeAt({i + 1, j});
      if (!bottom || !bottomRight || !top || !topRight) continue;
      // Connections are held on both ends, so two diagonals that exist join four connected nodes.
      if (!leadsTo(*bottom, *topRight) || !leadsTo(*bottomRight, *top)) continue;
      // The two diagonals cross: keep both straight connections and at most one diagonal.
      Connect(*bottom, *top);
      Connect(*bottomRight, *topRight);
      const float r = GlobalRandom().Range(0.0f, 1.0f);
      if (r < 0.2f) {
        Disconnect(*bottom, *topRight);
        Disconnect(*bottomRight, *top);
      } else if (r < 0.6f) {
        Disconnect(*bottom, *topRight);
      } else {
        Disconnect(*bottomRight, *top);
      }
    }
  }
}

}  // namespace yg
