#pragma once
// StringValueListener: raises `response` with each new value of a shared string (an encyclopedia
// tile writes the entry it names, the page opens on it).

#include <string>
#include <string_view>

#include "platform/engine/component.h"
#include "platform/reactive/callback_list.h"
#include "platform/reactive/shared_value.h"
#include "platform/reactive/signal.h"

namespace yg {

template <typename T>
class KindBuilder;

class StringValueListener : public Component {
 public:
  static constexpr std::string_view kKindName = "StringValueListener";
  static void Describe(KindBuilder<StringValueListener>& k);
  StringValueListener() = default;
  StringValueListener(const StringValueListener& other)
      : Component(other), variable(other.variable), response(other.response) {}

  Ref<SharedValue<std::string>> variable;
  StringSignal response;

  // Listens while enabled.
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  Ref<SharedValue<std::string>> subscribed_;
  CallbackId subscription_ = 0;
};

}  // namespace yg
