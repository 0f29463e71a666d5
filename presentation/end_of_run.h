#pragma once
// EndOfRun: raises the end-of-run screen. The hero's death calls Fall(); a door taken from the
// boss's node (the player node has no way onward) ends the run won. The first of the two counts:
// `outcome` takes `victoryText` or `defeatText`, then `ended` turns true, then `onVictory` or
// `onDefeat` is raised. Later calls do nothing.

#include <string>
#include <string_view>

#include "platform/engine/component.h"
#include "platform/engine/run_state.h"
#include "platform/reactive/shared_value.h"
#include "platform/reactive/signal.h"

namespace yg {

class NodeObject;
template <typename T>
class KindBuilder;

class EndOfRun : public Component {
 public:
  static constexpr std::string_view kKindName = "EndOfRun";
  static void Describe(KindBuilder<EndOfRun>& k);

  // The player's current map node.
  Ref<NodeObject> playerNode;
  // What the end screen says, and whether it is shown.
  Ref<SharedValue<std::string>> outcome;
  Ref<SharedValue<bool>> ended;
  std::string victoryText = "Victory";
  std::string defeatText = "Fallen";
  Signal<> onVictory;
  Signal<> onDefeat;

  void Win();
  void Fall();
  // A door taken with index `door`: the run is won when the player's node leads nowhere.
  void DoorTaken(int door);
  bool IsOver() const { return *over_; }

 private:
  void End(const std::string& text, Signal<>& signal);
  RunState<bool> over_;
};

}  // namespace yg
