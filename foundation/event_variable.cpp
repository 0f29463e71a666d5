/*
 * Watches a shared string and raises a signal when it equals the authored name. The subscription
 * lasts from creation to destruction, and OnFirstRun puts the value already held through the same
 * test.
 */
#include "foundation/event_variable.h"

#include "platform/reflect.h"

namespace yg {

void EventVariable::OnChanged(const std::string& value) {
  // The match is exact and case-sensitive: with Name "Menu", the value "menu" raises nothing.
  if (value == Name) Reponse.Invoke();
}

void EventVariable::OnCreated() {
  // Overwritten in full: a copy made from a template carries the original's handle.
  subscribed_ = stringVariable;
  subscription_ = 0;
  if (SharedValue<std::string>* variable = subscribed_.Get())
    subscription_ = variable->OnChanged().Subscribe([this](const std::string& value) { OnChanged(value); });
}

void EventVariable::OnDestroyed() {
  // The handler captures this, so it has to be removed before the component is gone. It is removed
  // from the variable recorded at creation, whatever stringVariable refers to by now.
  if (SharedValue<std::string>* variable = subscribed_.Get()) variable->OnChanged().Unsubscribe(subscription_);
  subscribed_ = nullptr;
  subscription_ = 0;
}

void EventVariable::OnFirstRun() {
  if (SharedValue<std::string>* variable = stringVariable.Get()) OnChanged(variable->Value());
}

void EventVariable::Describe(KindBuilder<EventVariable>& k) {
  k.Field("Name", &EventVariable::Name);
  k.Field("Reponse", &EventVariable::Reponse);
  k.Field("stringVariable", &EventVariable::stringVariable);
  k.Op("OnChanged", &EventVariable::OnChanged);
}

}  // namespace yg
