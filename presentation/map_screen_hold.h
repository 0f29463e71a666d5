#pragma once
// MapScreenHold: keeps the map screen from opening at its room's choice node while the room's
// own interface is in use (a shop to browse, a mystery to answer). Release() lets it open; a
// raise of `releaseOn` (any payload) releases too. A hold lives with its scene: the next room
// starts unheld unless it carries one of its own.

#include <string_view>

#include "platform/engine/component.h"
#include "platform/engine/run_state.h"
#include "platform/reactive/shared_event.h"
#include "platform/reactive/signal.h"
#include "presentation/value_event.h"

namespace yg {

template <typename T>
class KindBuilder;

class MapScreenHold : public Component {
 public:
  static constexpr std::string_view kKindName = "MapScreenHold";
  static void Describe(KindBuilder<MapScreenHold>& k);

  // Optional: a raise of this event releases the hold (a mystery's choice, for example).
  Ref<SharedEvent<int>> releaseOn;
  // Raised once, when the hold is released.
  Signal<> onReleased;

  void Release();
  // Whether it still holds the map screen back: enabled, in an active object, not released.
  bool Holding() const;

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  struct State {
    EventSubscription<int> subscription;
    bool released = false;
  };
  RunState<State> state_;
};

}  // namespace yg
