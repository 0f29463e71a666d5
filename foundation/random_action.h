#pragma once
// An action that, besides OnAct, raises one of several signals chosen by weight.

#include <string_view>
#include <vector>

#include "foundation/action.h"
#include "foundation/i_weight.h"
#include "platform/reactive/signal.h"

namespace yg {

template <typename T>
class KindBuilder;

class RandomAction : public Action {
 public:
  static constexpr std::string_view kKindName = "RandomAction";
  // Describes its authored fields and the operations wiring may call.
  static void Describe(KindBuilder<RandomAction>& k);

  // One weighted choice.
  struct Entry : IWeight {
    float weight = 0;
    Signal<> Event;
    float Weight() const override { return weight; }
    // Describes the entry's fields; registered as the record kind "RandomAction.Entry".
    static void Describe(KindBuilder<Entry>& k);
  };

  std::vector<Entry> randomActions;

  // Raises OnAct, then the Event of one entry drawn in proportion to the weights
  // (nothing more when there are no entries).
  void Act() override;
};

}  // namespace yg
