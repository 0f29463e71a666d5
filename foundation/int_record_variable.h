#pragma once
// Measures how far a shared int has moved since a starting point.

#include <string_view>

#include "platform/reactive/shared_action.h"
#include "platform/reactive/shared_value.h"
#include "platform/reactive/signal.h"

namespace yg {

template <typename T>
class KindBuilder;

class IntRecordVariable : public SharedAction {
 public:
  using SharedAction::SharedAction;
  using SharedAction::Do;
  ~IntRecordVariable() override;
  std::string_view KindName() const override { return "IntRecordVariable"; }
  // Describes its authored fields and the operations wiring may call.
  static void Describe(KindBuilder<IntRecordVariable>& k);

  // The value watched.
  Ref<SharedValue<int>> variable;
  // Receives `delta` on every change of `variable` while recording.
  Ref<SharedValue<int>> deltaVariable;
  Signal<> OnStartRecord;
  Signal<> OnRestartRecord;
  // The value of `variable` when the record started.
  int initialValue = 0;
  // The last distance measured.
  int delta = 0;
  bool recording = false;

  // StartRecord().
  void Do() override;
  // Unless recording, starts from `variable`'s current value and listens to its changes;
  // then raises OnStartRecord. The changed event replays its last value to the new listener.
  // Without a `variable` it logs a warning and does not start.
  void StartRecord();
  // Reset(), then starts again from the current value and raises OnRestartRecord.
  void RestartRecord();
  // Stops recording.
  void Reset();
  // delta = v - initialValue, written to `deltaVariable`.
  void OnChanged(int v);

 private:
  bool Begin();
  Ref<SharedValue<int>> subscribed_;
  CallbackId subscription_ = 0;
};

}  // namespace yg
