/*
 * Describes no fields of its own, only its base's.
 */
#include "progression/no_conditions_dialogue.h"

#include "platform/reflect.h"

namespace yg {

void NoConditionsDialogue::Describe(KindBuilder<NoConditionsDialogue>& k) { k.Base<ConditionalDialogue>(); }

}  // namespace yg
