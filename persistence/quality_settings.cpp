/*
 * Writes the scaling factor into the Application() state, using `scale` on each enable or the
 * caller's number through the described operation.
 */
#include "persistence/quality_settings.h"

#include "platform/app_info/app_info.h"
#include "platform/reflect.h"

namespace yg {

void QualitySettings::SetResolutionScalingFixedDPIFactor(float factor) {
  Application().resolutionScalingFixedDPIFactor = factor;
}

void QualitySettings::Describe(KindBuilder<QualitySettings>& k) {
  k.Field("scale", &QualitySettings::scale);
  k.Op("SetResolutionScalingFixedDPIFactor", &QualitySettings::SetResolutionScalingFixedDPIFactor);
}

}  // namespace yg
