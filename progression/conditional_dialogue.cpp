/*
 * Resolves a merchant line's localization key to text in the current language, falling back to the
 * raw key when there is no engine.
 */
#include "progression/conditional_dialogue.h"

#include "platform/engine/engine.h"
#include "platform/reflect.h"

namespace yg {

std::string ConditionalDialogue::Dialogue() const {
  if (const Engine* engine = GetEngine()) return std::string(engine->Texts().Text(dialogue));
  return dialogue;
}

void ConditionalDialogue::Describe(KindBuilder<ConditionalDialogue>& k) {
  k.Field("dialogue", &ConditionalDialogue::dialogue);
  k.Field("weight", &ConditionalDialogue::weight);
}

}  // namespace yg
