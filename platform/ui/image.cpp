/*
 * Keeps an image's fill amount in range: 1.3 is stored as 1.
 */
#include "platform/ui/image.h"

#include <algorithm>

namespace yg {

void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

}  // namespace yg
