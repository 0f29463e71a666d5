#pragma once
// Raises `Reponse` whenever a shared string takes the value `Name`.

#include <string>
#include <string_view>

#include "platform/engine/component.h"
#include "platform/reactive/shared_value.h"
#include "platform/reactive/signal.h"

namespace yg {

template <typename T>
class KindBuilder;

class EventVariable : public Component {
 public:
  static constexpr std::string_view kKindName = "EventVariable";
  // Describes its authored fields and the operations wiring may call.
  static void Describe(KindBuilder<EventVariable>& k);

  // The awaited value. This field hides Object::Name(); the object's name is Owner().Name().
  std::string Name;
  // Raised each time the watched string equals `Name`.
  Signal<> Reponse;
  // The watched string.
  Ref<SharedValue<std::string>> stringVariable;

  // Raises `Reponse` when `value` equals `Name`.
  void OnChanged(const std::string& value);

  // Listens to the string's changes from creation to destruction.
  void OnCreated() override;
  void OnDestroyed() override;
  // Applies the current value once, since a value never changed has raised nothing.
  void OnFirstRun() override;

 private:
  Ref<SharedValue<std::string>> subscribed_;
  CallbackId subscription_ = 0;
};

}  // namespace yg
