#pragma once
// SwipeGesture: tells a stroke from a flick. Begin() (on a press) takes the press point,
// End() (when the drag ends) the release point; the movement between them goes to `swipe`,
// and a movement of at least strokeLength (a fraction of the screen's height) raises onStroke,
// a shorter one onShortSwipe. On the battle layer a stroke swings the sword and a flick raises
// the shield.

#include <string_view>

#include "platform/engine/component.h"
#include "platform/math.h"
#include "platform/reactive/signal.h"
#include "platform/reactive/value_ref.h"

namespace yg {

class SwipeGesture : public Component {
 public:
  static constexpr std::string_view kKindName = "SwipeGesture";

  ValueRef<Vector3> pointerPosition;  // where the pointer is (a Pointer's screenPosition)
  ValueRef<Vector2> swipe;            // written by End
  float strokeLength = 0.1f;
  Signal<> onStroke;
  Signal<> onShortSwipe;

  void Begin();
  void End();

  template <typename K>
  static void Describe(K& k) {
    k.Field("pointerPosition", &SwipeGesture::pointerPosition);
    k.Field("swipe", &SwipeGesture::swipe);
    k.Field("strokeLength", &SwipeGesture::strokeLength);
    k.Field("onStroke", &SwipeGesture::onStroke);
    k.Field("onShortSwipe", &SwipeGesture::onShortSwipe);
    k.Op("Begin", &SwipeGesture::Begin);
    k.Op("End", &SwipeGesture::End);
  }

 private:
  Vector2 start_;
  bool begun_ = false;
};

}  // namespace yg
