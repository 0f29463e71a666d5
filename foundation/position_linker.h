#pragma once
// PositionLinker: keeps a shared Vector3 at its object's world position (where the hero stands,
// for what flies to it), written at the end of every frame and when it first runs.

#include <string_view>

#include "platform/engine/component.h"
#include "platform/math/vector.h"
#include "platform/reactive/shared_value.h"

namespace yg {

template <typename T>
class KindBuilder;

class PositionLinker : public Component {
 public:
  static constexpr std::string_view kKindName = "PositionLinker";
  static void Describe(KindBuilder<PositionLinker>& k);

  Ref<SharedValue<Vector3>> position;

  void OnFirstRun() override { Publish(); }
  void OnLateFrame() override { Publish(); }

 private:
  void Publish();
};

}  // namespace yg
