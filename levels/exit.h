#pragma once
// Exit: a point where a route can be left.

#include <string_view>

#include "platform/engine/component.h"
#include "platform/math.h"
#include "platform/reactive/signal.h"

namespace yg {

template <typename T>
class KindBuilder;

class Exit;
// A signal carrying the exit that was triggered.
using ExitEvent = Signal<Exit*>;

class Exit : public Component {
 public:
  static constexpr std::string_view kKindName = "Exit";
  // Describes its authored fields and the operations wiring may call.
  static void Describe(KindBuilder<Exit>& k);

  int index = 0;
  ExitEvent onExit;

  // The exit's world position.
  Vector3 Position() const;
  // Raises onExit with this exit, then deactivates its own object.
  void ExitTriggered();
};

}  // namespace yg
