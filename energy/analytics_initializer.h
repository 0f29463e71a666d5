#pragma once
// AnalyticsInitializer: sets whether the analytics service starts with the application.

#include <string_view>

#include "platform/engine/component.h"

namespace yg {

template <typename T>
class KindBuilder;

class AnalyticsInitializer : public Component {
 public:
  static constexpr std::string_view kKindName = "AnalyticsInitializer";
  static void Describe(KindBuilder<AnalyticsInitializer>& k);

  bool initializeOnStartup = true;

  // Sets the service to start with the application to `initializeOnStartup` (false in the editor).
  void OnEnabled() override;
};

}  // namespace yg
