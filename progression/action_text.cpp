/*
 * Exposes both localization keys of an action to reflection under their member names.
 */
#include "progression/action_text.h"

#include "platform/reflect.h"

namespace yg {

void ActionText::Describe(KindBuilder<ActionText>& k) {
  k.Field("Action", &ActionText::Action);
  k.Field("Outcome", &ActionText::Outcome);
}

}  // namespace yg
