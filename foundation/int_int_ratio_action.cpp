/*
 * Publishes the quotient of two shared ints as a shared float.
 */
#include "foundation/int_int_ratio_action.h"

#include "platform/reflect.h"

namespace yg {

void IntIntRatioAction::Do() {
  if (!value || !max || !lerp) return;
  // Converting before dividing keeps the fraction: 3 over 4 gives 0.75, not 0.
  lerp->SetValue(static_cast<float>(value->Value()) / static_cast<float>(max->Value()));
}

void IntIntRatioAction::Describe(KindBuilder<IntIntRatioAction>& k) {
  k.Base<SharedAction>();
  k.Field("value", &IntIntRatioAction::value);
  k.Field("max", &IntIntRatioAction::max);
  k.Field("lerp", &IntIntRatioAction::lerp);
}

}  // namespace yg
