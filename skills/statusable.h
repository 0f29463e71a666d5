#pragma once
// Statusable: the named statuses a character carries, each counting down on its own.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/timer.h"
#include "platform/engine/component.h"
#include "platform/engine/run_state.h"
#include "platform/reactive/signal.h"
#include "platform/reactive/value_ref.h"

namespace yg {

template <typename T>
class KindBuilder;

// What a status does is authored: each row ties a status name to a signal raised when it starts
// and one raised when it ends. A status without a row is tracked all the same and raises
// nothing. An active status is neither renewed nor extended by a second AddStatus.
class Statusable : public Component {
 public:
  static constexpr std::string_view kKindName = "Statusable";
  // Describes its authored fields and the operations wiring may call.
  static void Describe(KindBuilder<Statusable>& k);

  // One authored row: a status name and its start and end signals.
  struct StatusEffect {
    ValueRef<std::string> status;
    Signal<> OnApply;
    Signal<> OnEnd;
    // Describes the record's fields; registered as "Statusable.StatusEffect".
    static void Describe(KindBuilder<StatusEffect>& k);
  };

  std::vector<StatusEffect> statusEffects;
  // Whether active statuses count down (clearing it freezes them without ending any).
  bool tickStatus = true;
  // Raised with the name of every status that starts and ends, after the row's own signal.
  StringSignal onStatusApplied;
  StringSignal onStatusEnded;

  // Starts `status` for `duration` seconds unless it is already active.
  void AddStatus(const std::string& status, float duration);
  // Ends `status` if it is active.
  void RemoveStatus(const std::string& status);
  // Ends every active status, in the order they started.
  void ResetStatus();
  // The first row of that name, or a blank row.
  StatusEffect& GetStatusEffect(std::string_view status);

  bool HasStatus(std::string_view status) const;
  size_t ActiveCount() const { return state_->active.size(); }
  // The active status names, in the order they started.
  std::vector<std::string> AffectedStatus() const;
  // The countdown of an active status, or nullptr.
  const Timer* StatusTimer(std::string_view status) const;

  void OnFrame() override;

 private:
  struct Active {
    std::string name;
    Timer timer;
    uint64_t serial = 0;
  };
  int IndexOf(std::string_view status) const;
  // The index of the first active status whose serial is above `after` and below `end`, or -1.
  int NextInPass(uint64_t after, uint64_t end) const;
  void RemoveAt(size_t index);
  struct State {
    std::vector<Active> active;
    uint64_t nextSerial = 1;
  };
  RunState<State> state_;
  StatusEffect blank_;
};

}  // namespace yg
