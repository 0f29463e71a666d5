#pragma once
// AdsInitializer: initialises the advertising service with the game's identifier when it first runs.

#include <string>
#include <string_view>

#include "platform/engine/component.h"

namespace yg {

template <typename T>
class KindBuilder;

class AdsInitializer : public Component {
 public:
  static constexpr std::string_view kKindName = "AdsInitializer";
  static void Describe(KindBuilder<AdsInitializer>& k);

  // The game's identifiers with the advertising service (supplied with the build).
  std::string androidGameId = "1234567";
  std::string iosGameId = "1234566";
  bool testMode = true;

  // The values used for initialisation, shared by the process.
  static std::string& GameId();
  static bool& TestMode();

  // GameId = androidGameId (on every platform), TestMode = testMode; initialises the service
  // when it is supported and not yet initialised.
  void OnFirstRun() override;
};

}  // namespace yg
