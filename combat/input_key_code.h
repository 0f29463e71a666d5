#pragma once
// InputKeyCode: raises onKeyDown the frame its key goes down, onKey every frame it is held and
// onKeyUp the frame it goes up, in that order.

#include <string_view>

#include "platform/engine/component.h"
#include "platform/input/key_code.h"
#include "platform/reactive/signal.h"

namespace yg {

class InputKeyCode : public Component {
 public:
  static constexpr std::string_view kKindName = "InputKeyCode";

  KeyCode keyCode = KeyCode::Escape;
  Signal<> onKeyDown;
  Signal<> onKey;
  Signal<> onKeyUp;

  void OnFrame() override;

  template <typename K>
  static void Describe(K& k) {
    k.Field("keyCode", &InputKeyCode::keyCode);
    k.Field("onKeyDown", &InputKeyCode::onKeyDown);
    k.Field("onKey", &InputKeyCode::onKey);
    k.Field("onKeyUp", &InputKeyCode::onKeyUp);
  }
};

}  // namespace yg
