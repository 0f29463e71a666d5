#pragma once
// MapGenerator: turns a MapConfig into a Map of random walks joined to one start and one boss.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/log/logger.h"
#include "runmap/map.h"
#include "runmap/node.h"
#include "runmap/point.h"

namespace yg {

class MapConfig;
class Object;

// One instance per map holder, reused for every map. GenerateMap runs the stages InitLayers,
// CreatePaths, SetUpConnections and RemoveCrossConnections, then keeps the connected nodes.
//
// Random draws, in order, from the engine's global generator except the shuffle (the list
// utility's own generator): one float per grid node, layer by layer; then per attempt the
// boss column (even widths), the path count, the shuffle of the columns, the start column
// (even widths) and one int per walk step; finally one float per resolved crossing.
class MapGenerator {
 public:
  using Layer = std::vector<std::shared_ptr<Node>>;
  using PathPoints = std::vector<Point>;

  // Messages go to `log` with `context` (the config when null); when unset, to the config's
  // engine log, else to standard error.
  void SetLog(Logger* log, const Object* context = nullptr);

  // A new map from `mapConfig`, or nullptr with an error logged when it is missing ("There was
  // no MapConfig when map was generated") or cannot make a run (MapConfig::RunProblem).
  // Logs the attempt count as information ("3 Attempt(s) to generate map").
  std::shared_ptr<Map> GenerateMap(MapConfig* mapConfig);

  // The working-grid node at `point`, or nullptr outside the grid.
  std::shared_ptr<Node> GetNode(Point point) const;
  // A random walk from `origin` one layer per step to layer `toLayerY`, at most one column
  // sideways per step (any column for the first step when `firstStepUnconstrained`), within
  // 0..gridWidth-1. Starts with `origin`. Logs "Can't make path to the same layer" and returns
  // an empty walk when origin.y == toLayerY.
  PathPoints Path(Point origin, int toLayerY, int gridWidth, bool firstStepUnconstrained);
  // The boss position: the last layer; column (W + 1) / 2 for an odd width W, W/2 or W/2 - 1
  // (one int draw) for an even one.
  Point GetAFinalPoint() const;
  // The start column: W/2 or W/2 - 1 (one int draw) for an even width, the middle column W/2
  // (no draw) for an odd one.
  int GetXCenter() const;

  // The stages of GenerateMap, in order.
  void InitLayers();
  void GenerateNodesInLayer(int layerIndex);
  // Draws sets of paths until layer 1 uses at most minNumberOfStartingNodes distinct columns,
  // or 100 attempts were made; logs the attempt count.
  void CreatePaths();
  void SetUpConnections();
  void RemoveCrossConnections();

  // The config of the generation under way (or last made).
  MapConfig* Config() const { return config_; }
  // Sets the config without generating (to run the stages one by one).
  void SetConfig(MapConfig* config) { config_ = config; }
  // The working grid: layer y holds GridWidth nodes, node x at index x.
  const std::vector<Layer>& Nodes() const { return nodes_; }
  // The accepted paths, each from the boss down to the start.
  const std::vector<PathPoints>& Paths() const { return paths_; }
  // Path-drawing attempts of the last generation.
  int Attempts() const { return attempts_; }

  // The largest number of attempts CreatePaths makes.
  static constexpr int kMaxAttempts = 100;

 private:
  void Connect(Node& lower, Node& upper);
  void Disconnect(Node& lower, Node& upper);
  void Log(LogLevel level, std::string_view message) const;
  // Path() into `walk`, whose buffer is reused.
  void BuildPath(PathPoints& walk, Point origin, int toLayerY, int gridWidth, bool firstStepUnconstrained);
  // The working-grid node at `point` without sharing it, or nullptr outside the grid.
  Node* NodeAt(Point point) const;
  // Moves the last generation's grid and paths into the spare buffers: nodes no map holds
  // any more are made again in place, so a generator that makes map after map allocates
  // almost nothing once warm.
  void Recycle();

  MapConfig* config_ = nullptr;
  std::vector<Layer> nodes_;
  std::vector<PathPoints> paths_;
  std::vector<Layer> spareLayers_;
  std::vector<std::shared_ptr<Node>> spareNodes_;
  std::vector<PathPoints> sparePaths_;
  std::vector<int> candidates_;
  std::vector<float> rowTotals_;
  std::vector<NodeBlueprint*> rowBlueprints_;
  std::vector<int> columns_;
  std::vector<int> startColumns_;
  std::string message_;
  int attempts_ = 0;
  Logger* log_ = nullptr;
  const Object* context_ = nullptr;
};

}  // namespace yg
