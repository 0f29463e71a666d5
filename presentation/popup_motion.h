#pragma once
// PopupMotion: the life of a popup template: it rises `rise` units over `lifetime` seconds from
// where it was placed, then deactivates its object so that its spawner can reuse it.

#include <string_view>

#include "platform/engine/component.h"
#include "platform/math.h"

namespace yg {

template <typename T>
class KindBuilder;

class PopupMotion : public Component {
 public:
  static constexpr std::string_view kKindName = "PopupMotion";
  static void Describe(KindBuilder<PopupMotion>& k);

  float lifetime = 1;
  float rise = 1;

  void OnEnabled() override { age_ = 0; }
  void OnFrame() override;

 private:
  float age_ = 0;
};

}  // namespace yg
