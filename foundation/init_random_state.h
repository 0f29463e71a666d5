#pragma once
// InitRandomState: seeds the engine's global random generator so that a run's draws repeat.

#include <string_view>

#include "platform/engine/component.h"
#include "platform/reactive/value_ref.h"

namespace yg {

template <typename T>
class KindBuilder;

// When it first runs, seeds GlobalRandom() with the current value of `seed`. Every later draw
// from the global generator follows from it; ArrayUtility::Shuffle, which has its own
// generator, does not. When several run, the last one wins.
class InitRandomState : public Component {
 public:
  static constexpr std::string_view kKindName = "InitRandomState";
  // Describes its authored fields and the operations wiring may call.
  static void Describe(KindBuilder<InitRandomState>& k);

  // The seed: a constant or a shared value (an unset asset reads as 0).
  ValueRef<int> seed;

  void OnFirstRun() override;
  void RemapReferences(const ReferenceMap& map) override { seed.RemapReferences(map); }
};

}  // namespace yg
