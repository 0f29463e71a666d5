#include "foundation/shared_value_resetter.h"

#include "platform/engine/engine.h"
#include "platform/reflect.h"

namespace yg {

void SharedValueResetter::OnEnabled() {
  // A reset value starts over as it was loaded: its previous value is forgotten too, so that the
  // change it last made (a finished run's gold going back to 0) is not read as the latest one.
  for (const auto& value : sharedValues)
    if (SharedValueBase* v = value.Get()) {
      v->ResetToInitial(shouldTriggerEvent);
      v->ForgetPrevious();
    }
  for (const auto& action : postProcessors)
    if (SharedAction* a = action.Get()) a->Do();
  if (SharedActionQueue* q = queue.Get()) q->AutoDequeueAll();
  OnResetCompleted.Invoke();
}

void SharedValueResetter::FindAll() {
  sharedValues.clear();
  for (SharedValueBase* value : GetEngine().Assets().FindAll<SharedValueBase>())
    if (value->Name() != "Ignore") sharedValues.emplace_back(value);
  // From the end, so that dropping an entry leaves the ones still to visit in place.
  for (size_t i = sharedValues.size(); i-- > 0;) {
    SharedValueBase& value = *sharedValues[i];
    bool resettable = value.CanReset();
    if (resettable) {
      try {
        value.ResetToInitial(false);
      } catch (const std::exception&) {
        resettable = false;
      }
    }
    if (!resettable) sharedValues.erase(sharedValues.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

void SharedValueResetter::Describe(KindBuilder<SharedValueResetter>& k) {
  k.Field("sharedValues", &SharedValueResetter::sharedValues);
  k.Field("postProcessors", &SharedValueResetter::postProcessors);
  k.Field("queue", &SharedValueResetter::queue);
  k.Field("shouldTriggerEvent", &SharedValueResetter::shouldTriggerEvent);
  k.Field("OnResetCompleted", &SharedValueResetter::OnResetCompleted);
  k.Op("FindAll", &SharedValueResetter::FindAll);
}

}  // namespace yg
