#pragma once
// MapChoiceScreen: the choice of the next node, for whoever plays. When the character stands
// still on a path node that waits for a choice (it does not complete itself, has no area and
// leads on), it shows one way button per way onward and opens the map screen; when a way
// button raises `choice`, it closes the screen and sends the character that way.
//
// A node whose scene holds a MapScreenHold not yet released waits for it: a merchant's shop
// stays usable until the player leaves it, a mystery's panel until a choice is made.
//
// Each way button may be told where its way leads: `wayNames` receive the kind of the next map
// node in the current language (the text of "map.kind.<type name>", else the blueprint's type
// name: "Mystery"), or "Way N" when the map does not say. Ways of one kind are told apart by the
// place of their node, left to right ("Battle, left", "Battle, middle", "Battle, right", from
// "map.place.left", "map.place.middle" and "map.place.right"; beyond three, "Battle 1", "Battle 2").
//
// Order at a choice node: the way names are set, then the way values (true for ways 0..n-1,
// false beyond), then
// `mapShown` turns true and `onOpen` is raised. On a choice: `mapShown` turns false,
// `onChosen` is raised with the way, then the node's TriggerExit(way) starts the dash. A
// choice raised while the screen is closed, or for a way the node does not have, is ignored.

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/run_state.h"
#include "platform/reactive/shared_value.h"
#include "platform/reactive/signal.h"
#include "presentation/value_event.h"

namespace yg {

class MapObject;
class NodeObject;
class PathMovement;
class PathNode;
template <typename T>
class KindBuilder;

class MapChoiceScreen : public Component {
 public:
  static constexpr std::string_view kKindName = "MapChoiceScreen";
  static void Describe(KindBuilder<MapChoiceScreen>& k);

  // The character's movement.
  Ref<PathMovement> movement;
  // The map screen is shown while true.
  Ref<SharedValue<bool>> mapShown;
  // One value per way button, in way order: true while that way can be taken.
  std::vector<Ref<SharedValue<bool>>> ways;
  // One name per way button, in way order (optional), and where they are read from: the node
  // the player stands on and the run's map.
  std::vector<Ref<SharedValue<std::string>>> wayNames;
  Ref<NodeObject> playerNode;
  Ref<MapObject> runMap;
  // Raised by the way buttons with the index of their way.
  Ref<SharedEvent<int>> choice;
  Signal<> onOpen;
  IntSignal onChosen;

  // The node the screen is open for, or nullptr when it is closed.
  PathNode* OpenAt() const;
  bool IsOpen() const { return OpenAt() != nullptr; }
  // Takes way `way` if the screen is open and the node has it (the way buttons' handler).
  void Choose(int way);
  // Opens or closes the screen for where the character stands now. Runs at the end of each of
  // the character's dashes and every late frame (a hold released, a node left some other way).
  void Check();

  void OnEnabled() override;
  void OnDisabled() override;
  void OnLateFrame() override { Check(); }

 private:
  struct State {
    EventSubscription<int> subscription;
    Ref<PathMovement> followed;
    CallbackId movementEnd = 0;
    // The node the character stood on when the screen last opened; it opens once per arrival.
    Ref<PathNode> openedAt;
    bool open = false;
    bool warned = false;
  };
  // The node the character stands still on, when it waits for a choice.
  PathNode* WaitingNode() const;
  void Open(PathNode& node);
  std::string WayName(size_t way) const;
  void Close();
  RunState<State> state_;
};

}  // namespace yg
