#include "progression/localized_text.h"

#include "platform/reflect.h"

namespace yg {

void LocalizedText::Describe(KindBuilder<LocalizedText>& k) { k.Field("text", &LocalizedText::text); }

}  // namespace yg
