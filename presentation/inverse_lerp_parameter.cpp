/*
 * On each state update, reads one animator float, turns it into a clamped fraction of a range and
 * writes that, scaled and offset, to another.
 */
#include "presentation/inverse_lerp_parameter.h"

#include <algorithm>
#include "platform/animation/animator.h"
#include "platform/reflect.h"

namespace yg {

void InverseLerpParameter::OnStateUpdate(Animator& animator) {
  const float v = animator.GetFloat(getParamater);
  // Equal ends would divide by zero, so they give 0. The range may run downwards: from 10 to 0, a
  // value of 4 gives (4 - 10) / (0 - 10) = 0.6.
  const float t = endValue == startValue ? 0.0f : std::clamp((v - startValue) / (endValue - startValue), 0.0f, 1.0f);
  animator.SetFloat(setParamater, setOffset + setMultiplier * t);
}

void InverseLerpParameter::Describe(KindBuilder<InverseLerpParameter>& k) {
  k.Base<StateBehaviour>();
  k.Field("getParamater", &InverseLerpParameter::getParamater);
  k.Field("setParamater", &InverseLerpParameter::setParamater);
  k.Field("startValue", &InverseLerpParameter::startValue);
  k.Field("endValue", &InverseLerpParameter::endValue);
  k.Field("setOffset", &InverseLerpParameter::setOffset);
  k.Field("setMultiplier", &InverseLerpParameter::setMultiplier);
}

}  // namespace yg
