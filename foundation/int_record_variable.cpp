/*
 * Tracks how far a shared int has moved from a captured baseline. StartRecord and RestartRecord
 * both go through Begin, which takes the baseline and subscribes; changes then reach OnChanged
 * until Reset or destruction unsubscribes.
 */
#include "foundation/int_record_variable.h"

#include "platform/reflect.h"

namespace yg {

IntRecordVariable::~IntRecordVariable() { Reset(); }

bool IntRecordVariable::Begin() {
  // A running record counts as success, so StartRecord raises its signal again while the baseline
  // stays.
  if (recording) return true;
  SharedValue<int>* watched = variable.Get();
  if (!watched) {
    LogWarning("IntRecordVariable has no variable to record");
    return false;
  }
  recording = true;
  // Must precede Subscribe: the replayed value reaches OnChanged at once and would be measured
  // against the old baseline.
  initialValue = watched->Value();
  // Kept apart from `variable`, so Reset still unsubscribes from the right value if `variable` is
  // reassigned.
  subscribed_ = watched;
  subscription_ = watched->OnChanged().Subscribe([this](const int& v) { OnChanged(v); });
  return true;
}

void IntRecordVariable::Do() { StartRecord(); }

void IntRecordVariable::StartRecord() {
  if (Begin()) OnStartRecord.Invoke();
}

void IntRecordVariable::RestartRecord() {
  Reset();
  if (Begin()) OnRestartRecord.Invoke();
}

void IntRecordVariable::Reset() {
  if (!recording) return;
  recording = false;
  if (SharedValue<int>* watched = subscribed_.Get()) watched->OnChanged().Unsubscribe(subscription_);
  subscribed_ = nullptr;
  subscription_ = 0;
}

void IntRecordVariable::OnChanged(int v) {
  // From a baseline of 10, a change to 7 gives -3.
  delta = v - initialValue;
  if (SharedValue<int>* target = deltaVariable.Get()) target->SetValue(delta);
}

void IntRecordVariable::Describe(KindBuilder<IntRecordVariable>& k) {
  k.Base<SharedAction>();
  k.Field("variable", &IntRecordVariable::variable);
  k.Field("deltaVariable", &IntRecordVariable::deltaVariable);
  k.Field("OnStartRecord", &IntRecordVariable::OnStartRecord);
  k.Field("OnRestartRecord", &IntRecordVariable::OnRestartRecord);
  k.Field("initialValue", &IntRecordVariable::initialValue);
  k.Field("delta", &IntRecordVariable::delta);
  k.Field("recording", &IntRecordVariable::recording);
  k.Op("StartRecord", &IntRecordVariable::StartRecord);
  k.Op("RestartRecord", &IntRecordVariable::RestartRecord);
  k.Op("Reset", &IntRecordVariable::Reset);
  k.Op("OnChanged", &IntRecordVariable::OnChanged);
}

}  // namespace yg
