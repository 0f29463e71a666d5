#pragma once
// What the two 3D map drawings share: the map and player node they read, the templates and
// spacing they draw with, the markers they made by grid position, and the lookups of the
// branches ahead of the player.

#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/component.h"
#include "platform/math.h"
#include "runmap/node.h"
#include "runmap/point.h"

namespace yg {

class Map;
class MapObject;
class NodeObject;
class SceneObject;
class Template;
template <typename T>
class KindBuilder;

class MapRenderingBase : public Component {
 public:
  static constexpr std::string_view kKindName = "MapRenderingBase";
  static void Describe(KindBuilder<MapRenderingBase>& k);

  Ref<MapObject> map;
  Ref<NodeObject> playerNode;
  Ref<Template> lineTemplate;
  // The drawing is built under it; every child is destroyed by each render.
  Ref<SceneObject> targetTransform;
  float templatesSize = 1;
  Vector2 spacing{1, 1};
  int stepsToShow = 1;
  bool updateLineRenderers = true;
  bool useVirtualPlayerLayer = false;
  int virtualPlayerLayer = 0;
  int doorIndex = 0;
  float layerAdditifSpacing = 0;

  using NodeList = std::vector<std::shared_ptr<Node>>;
  // Markers by grid position, in the order they were recorded.
  std::vector<std::pair<Point, Ref<SceneObject>>> nodeDictionnary;
  // The root of the last drawing.
  Ref<SceneObject> Map;

  virtual void RenderMap() = 0;
  // Destroys every child of targetTransform now and forgets the markers.
  void Clear();
  // The node behind door `index` and up to stepsToShow - 1 layers of its successors.
  NodeList GetNodeFrom(int index) const;
  // The middle of the columns used by `nodes`; 0 for none.
  static float GetXOffset(const NodeList& nodes);
  // The map's nodes drawn between two layers, both included.
  NodeList GetNodesBetween(float fromLayer, float toLayer) const;
  static Point GetPoint(Vector2 point);
  // GridWidth / 2; 0 and an error when the current map has no config.
  int GetXCenter() const;

  void OnEnabled() override { RenderMap(); }

 protected:
  // The player's layer: the virtual one when asked for or when there is no player node.
  int PlayerLayer() const;
  const std::shared_ptr<yg::Map>* CurrentMap() const;
  // Adds `next` layers of successors of `layer` to `result`, each grid position once.
  void AddSuccessors(NodeList layer, NodeList& result) const;
  // Creates "Map" under targetTransform.
  SceneObject& CreateRoot();
  SceneObject* Marker(Point p) const;
  // Instantiates `t` as a child of `marker`; nullptr when there is no template.
  SceneObject* Place(const Template* t, SceneObject& marker) const;
  // A line from the marker at `from` to the marker at `to`, when the template has a PolylineUpdater.
  void Connect(const Template* t, SceneObject& from, SceneObject* to) const;
};

}  // namespace yg
