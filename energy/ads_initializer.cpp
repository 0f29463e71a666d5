/*
 * Copies the authored Android id and test flag into process-wide values, then starts the
 * advertising service from them.
 */
#include "energy/ads_initializer.h"

#include "platform/ads/ads_service.h"
#include "platform/reflect.h"

namespace yg {

std::string& AdsInitializer::GameId() {
  static std::string id;
  return id;
}

bool& AdsInitializer::TestMode() {
  static bool testMode = false;
  return testMode;
}

void AdsInitializer::OnFirstRun() {
  GameId() = androidGameId;
  TestMode() = testMode;
  AdsService& ads = Advertisement();
  // A second component finds the service initialised and does not start it again, though it has
  // already overwritten the shared values.
  if (ads.IsSupported() && !ads.IsInitialized()) ads.Initialize(GameId(), TestMode());
}

void AdsInitializer::Describe(KindBuilder<AdsInitializer>& k) {
  k.Field("androidGameId", &AdsInitializer::androidGameId);
  k.Field("iosGameId", &AdsInitializer::iosGameId);
  k.Field("testMode", &AdsInitializer::testMode);
}

}  // namespace yg
