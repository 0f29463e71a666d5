#pragma once
// RunProgress: what a finished run adds to the player's lasting progress, the values the save
// keeps: one more run played, the best layer reached (the row of the player's map node) and the
// run's gold, banked for the characters' lootbox. Record() is wired to the end of the run, won
// or fallen; it counts once per run (a second call does nothing until the component is enabled
// again, with the next run's scene).

#include <string_view>

#include "platform/engine/component.h"
#include "platform/engine/run_state.h"
#include "platform/reactive/shared_value.h"

namespace yg {

class NodeObject;
template <typename T>
class KindBuilder;

class RunProgress : public Component {
 public:
  static constexpr std::string_view kKindName = "RunProgress";
  static void Describe(KindBuilder<RunProgress>& k);

  // The run's own gold and the player's map node.
  Ref<SharedValue<int>> runGold;
  Ref<NodeObject> playerNode;
  // The lasting values added to.
  Ref<SharedValue<int>> runsPlayed;
  Ref<SharedValue<int>> bestLayer;
  Ref<SharedValue<int>> goldBanked;

  void Record();

  void OnEnabled() override { *recorded_ = false; }

 private:
  RunState<bool> recorded_;
};

}  // namespace yg
