#pragma once
// NodeBlueprint: one kind of map node (battle, merchant, boss...), its icon, marker and scenes.

#include <string>
#include <string_view>
#include <vector>

#include "platform/content/template.h"
#include "platform/engine/data_asset.h"
#include "platform/engine/scene_reference.h"
#include "platform/math.h"

namespace yg {

template <typename T>
class KindBuilder;

// Authored data only; the game reads a missing blueprint as no icon, no scenes, no settings.
class NodeBlueprint : public DataAsset {
 public:
  using DataAsset::DataAsset;
  std::string_view KindName() const override { return "NodeBlueprint"; }
  // Describes its authored fields.
  static void Describe(KindBuilder<NodeBlueprint>& k);

  // Name of the sprite shown for nodes of this kind on the map screen.
  std::string mapIcon;
  // The icon's tint, and a short label drawn over it: what a front end that draws images as
  // their colour shows of the sprite. White and no label by default.
  Color mapIconColor = Color(1, 1, 1, 1);
  std::string mapIconGlyph;
  // Template of the node's 3D map marker.
  Ref<Template> mapTemplate;
  // Display name of the kind.
  std::string typeName;
  // The sky and fog applied when a level of this kind loads: a RoomSettings asset (content
  // checks the kind), or none.
  Ref<DataAsset> roomSettings;
  // Level scenes; one is picked at random each time a node of this kind is entered.
  std::vector<SceneReference> scenes;

  // `roomSettings` as its concrete kind, or nullptr when it is none or of another kind.
  template <typename T>
  T* RoomSettingsAs() const {
    return dynamic_cast<T*>(roomSettings.Get());
  }
};

}  // namespace yg
