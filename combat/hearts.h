#pragma once
// Hearts: the row of heart icons showing the hit points, each heart made of pieces.

#include <string_view>
#include <vector>

#include "platform/content/template.h"
#include "platform/engine/component.h"
#include "platform/reactive/value_ref.h"
#include "platform/ui/image.h"

namespace yg {

template <typename T>
class KindBuilder;

class Hearts : public Component {
 public:
  static constexpr std::string_view kKindName = "Hearts";
  static void Describe(KindBuilder<Hearts>& k);

  // A heart piece: an interface image.
  Ref<Template> heartTemplate;
  // Pieces per heart.
  ValueRef<int> heartCut{2};
  // The hit points shown.
  ValueRef<int> health{1};
  std::vector<Ref<SceneObject>> hearts;
  std::vector<Ref<Image>> instances;

  // Replaces the hearts with health / heartCut + 1 new ones ("Heart0", "Heart1", ...), each
  // holding heartCut half-circle pieces that fill clockwise and counter-clockwise by turns.
  // A heartCut below 1 counts as 1.
  void SpawnAll();
  // Destroys the container with its hearts.
  void AutoDestroy();

  void OnCreated() override { SpawnAll(); }
};

}  // namespace yg
