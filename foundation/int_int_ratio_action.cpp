#include "foundation/int_int_ratio_action.h"

namespace yg {

void IntIntRatioAction::Do() {
  if (!value || !max || !lerp) return;
  lerp->SetValue(static_cast<float>(value->Value()) / static_cast<float>(max->Value()));
}

}  // namespace yg
