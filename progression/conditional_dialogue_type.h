#pragma once
// ConditionalDialogueType: a merchant line whose condition compares a watched value with an
// authored input.

#include "platform/object/object.h"
#include "progression/conditional_dialogue.h"

namespace yg {

template <typename TValue, typename TInput>
class ConditionalDialogueType : public ConditionalDialogue {
 public:
  using ConditionalDialogue::ConditionalDialogue;

  Ref<TValue> watchedValue;
  TInput input{};
};

}  // namespace yg
