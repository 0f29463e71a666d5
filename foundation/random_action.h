#pragma once
// An action that, besides OnAct, raises one of several signals chosen by weight.

#include <string_view>
#include <vector>

#include "foundation/action.h"
#include "foundation/i_weight.h"
#include "platform/reactive/signal.h"

namespace yg {

class RandomAction : public Action {
 public:
  static constexpr std::string_view kKindName = "RandomAction";

  // One weighted choice.
  struct Entry : IWeight {
    float weight = 0;
    Signal<> Event;
    float Weight() const override { return weight; }
  };

  std::vector<Entry> randomActions;

  // Raises OnAct, then the Event of one entry drawn in proportion to the weights
  // (nothing more when there are no entries).
  void Act() override;
};

}  // namespace yg
