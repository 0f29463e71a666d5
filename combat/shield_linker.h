#pragma once
// ShieldLinker: plays the shield feedback matching the direction of the current sword swing.

#include <string>
#include <string_view>

#include "combat/direction.h"
#include "platform/engine/component.h"
#include "platform/feedback/feedback_player.h"
#include "platform/reactive/shared_value.h"

namespace yg {

template <typename T>
class KindBuilder;

class ShieldLinker : public Component {
 public:
  static constexpr std::string_view kKindName = "ShieldLinker";
  // Describes its authored fields and the operations wiring may call.
  static void Describe(KindBuilder<ShieldLinker>& k);

  // The name of the direction of the current sword swing.
  Ref<SharedValue<std::string>> katanaDirection;
  Ref<FeedbackPlayer> leftShield;
  Ref<FeedbackPlayer> upShield;
  Ref<FeedbackPlayer> rightShield;

  // Down plays upShield, Right rightShield, Left leftShield; Up, None and text that does not
  // parse play nothing.
  void LaunchFeedback();
  // The direction named by `text` (exact case, or a number), None when it does not parse.
  Direction ParseDirection(const std::string& text) const;
};

}  // namespace yg
