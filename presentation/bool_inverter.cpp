/*
 * Registers the output signal and the Invert operation for use by name.
 */
#include "presentation/bool_inverter.h"

#include "platform/reflect.h"

namespace yg {

void BoolInverter::Describe(KindBuilder<BoolInverter>& k) {
  k.Field("onInverted", &BoolInverter::onInverted);
  k.Op("Invert", &BoolInverter::Invert);
}

}  // namespace yg
