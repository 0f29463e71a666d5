#pragma once
// Publishes the application's pause, resume and quit as signals.

#include <string_view>

#include "platform/engine/component.h"
#include "platform/reactive/signal.h"

namespace yg {

template <typename T>
class KindBuilder;

class ApplicationEvent : public Component {
 public:
  static constexpr std::string_view kKindName = "ApplicationEvent";
  // Describes its authored fields and the operations wiring may call.
  static void Describe(KindBuilder<ApplicationEvent>& k);

  // Raised with true when the application is paused, false when it resumes.
  BoolSignal onApplicationPause;
  // Raised when the application quits.
  Signal<> onApplicationQuit;

  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
};

}  // namespace yg
