/*
 * Passes changes of a shared string on to the response signal between enable and disable; with
 * replay off, the value already present at enable is not requested.
 */
#include "presentation/string_value_listener.h"

#include "platform/reflect.h"

namespace yg {

void StringValueListener::OnEnabled() {
  if (SharedValue<std::string>* value = variable.Get()) {
    subscribed_ = value;
    subscription_ =
        value->OnChanged().Subscribe([this](const std::string& v) { response.Invoke(v); }, /*replay=*/false);
  }
}

void StringValueListener::OnDisabled() {
  // Unsubscribes from the remembered value, so reassigning variable while enabled does not strand
  // the callback.
  if (SharedValue<std::string>* value = subscribed_.Get()) value->OnChanged().Unsubscribe(subscription_);
  subscribed_ = nullptr;
  subscription_ = 0;
}

void StringValueListener::Describe(KindBuilder<StringValueListener>& k) {
  k.Field("variable", &StringValueListener::variable);
  k.Field("response", &StringValueListener::response);
}

}  // namespace yg
