#pragma once
// UIMap: the map screen's picture of the whole run map: one icon per node on a grid that fills
// the panel, straight lines for the connections, and the player marker on the current node.

#include <string>
#include <string_view>

#include "platform/engine/component.h"
#include "platform/math.h"

namespace yg {

class Image;
class MapObject;
class Node;
class NodeObject;
class RectTransform;
class SceneObject;
template <typename T>
class KindBuilder;

class UIMap : public Component {
 public:
  static constexpr std::string_view kKindName = "UIMap";
  static void Describe(KindBuilder<UIMap>& k);

  Ref<MapObject> map;
  Ref<NodeObject> playerNode;
  std::string playerSprite;
  Color playerSpriteColor = Color(1, 1, 1, 1);
  Color lineColor = Color(0, 0, 0, 1);
  float lineSize = 7;
  float iconSize = 100;
  // The ways onward from the player's node: their lines in `wayLineColor`, half again as thick,
  // and their nodes on a frame of `wayColor` a third larger than the icon (a colour of alpha 0:
  // drawn as the other lines and nodes).
  Color wayLineColor = Color(0, 0, 0, 0);
  Color wayColor = Color(0, 0, 0, 0);
  Ref<RectTransform> originTransform;
  Ref<Image> playerImage;
  Ref<SceneObject> MapElements;

  Vector2 PlayerPosition() const { return playerPosition_; }
  void SetPlayerPosition(Vector2 p) { playerPosition_ = p; }

  // Builds the picture under originTransform (a second call adds a second picture).
  void Draw();
  // Takes the last picture away (out of the interface at once, destroyed at the frame's end).
  void Clear();
  // Moves the marker to the player's node; nothing before Draw.
  void UpdatePlayerNode();
  // A new element with a rectangle at anchored position 0, under `parent` when given.
  SceneObject& CreateEmptyUI(const std::string& name, SceneObject* parent);
  SceneObject& CreateEmptyUI(const std::string& name, SceneObject* parent, RectTransform*& rect);

  // Derived sizes, read at the moment of use.
  float IconSize() const;
  float HorizontalOffset() const;
  float VerticalOffset() const;
  // Where node `n` sits on the panel, as an anchored position.
  Vector2 GridPosition(const Node& n) const;

 private:
  float ScaleFactor() const;
  Vector2 playerPosition_;
};

}  // namespace yg
