#pragma once
// BlockFeedback: raises a block reaction when a shared flag says the last attack was blocked.

#include <string_view>

#include "platform/engine/component.h"
#include "platform/reactive/shared_value.h"
#include "platform/reactive/signal.h"

namespace yg {

template <typename T>
class KindBuilder;

class BlockFeedback : public Component {
 public:
  static constexpr std::string_view kKindName = "BlockFeedback";
  // Describes its authored fields and the operations wiring may call.
  static void Describe(KindBuilder<BlockFeedback>& k);

  Ref<SharedValue<bool>> hasBeenBlocked;
  Signal<> OnBlock;

  // Raises OnBlock when hasBeenBlocked holds true; nothing otherwise (also without the value).
  void TryLaunchFeedback();
};

}  // namespace yg
