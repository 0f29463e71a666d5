#pragma once
// ContextChoiceArea: the area of a mystery room's path node. It holds the character there until
// the room's choice is settled; a choice may instead wake a hidden battle, and the way onward
// opens once that battle is won. A choice made before the character arrives takes effect on
// its arrival; only the first choice counts.

#include <string_view>

#include "levels/path_area.h"
#include "platform/engine/run_state.h"
#include "platform/reactive/callback_list.h"
#include "platform/reactive/signal.h"

namespace yg {

template <typename T>
class KindBuilder;

class ContextChoiceArea : public PathArea {
 public:
  static constexpr std::string_view kKindName = "ContextChoiceArea";
  // Describes its authored fields and the operations wiring may call.
  static void Describe(KindBuilder<ContextChoiceArea>& k);

  // The object of the hidden battle area; kept inactive until Fight.
  Ref<SceneObject> battle;
  // Raised when the hidden battle wakes.
  Signal<> OnFight;
  // Raised when the area lets the character go on.
  Signal<> OnSettled;

  // The choice needs no fight: the character may go on.
  void Settle();
  // The choice is a fight: the hidden battle wakes, and its completion lets the character go on.
  void Fight();
  // Whether a choice was taken, and whether it was the fight.
  bool Chosen() const { return state_->choice != Choice::None; }
  bool Fighting() const { return state_->choice == Choice::Fight; }
  bool Settled() const { return state_->completed; }

  // Becomes active; a fight chosen before the arrival wakes now.
  void Enter() override;
  // Subscribes to the completion of the path area on the battle object.
  void OnFirstRun() override;
  // Lets the character go on from a choice settled before its arrival (the node listens to its
  // exit only once the arrival is over).
  void OnFrame() override;
  // Drops the subscription.
  void OnDestroyed() override;

 private:
  enum class Choice { None, Settle, Fight };
  void Wake();
  void Complete();
  struct State {
    Choice choice = Choice::None;
    bool woken = false;
    bool won = false;
    bool completed = false;
    Ref<PathArea> battle;
    CallbackId subscription = 0;
  };
  RunState<State> state_;
};

}  // namespace yg
