/*
 * Runs the base action, then raises one weighted entry's signal.
 */
#include "foundation/random_action.h"

#include "foundation/array_utility.h"
#include "platform/reflect.h"

namespace yg {

void RandomAction::Act() {
  Action::Act();
  // Weights 1 and 3 give the second entry three draws in four; an empty list yields null.
  if (Entry* chosen = ArrayUtility::RandomProportionalSelection(randomActions)) chosen->Event.Invoke();
}

void RandomAction::Entry::Describe(KindBuilder<Entry>& k) {
  k.Field("weight", &Entry::weight);
  k.Field("Event", &Entry::Event);
}

void RandomAction::Describe(KindBuilder<RandomAction>& k) {
  k.Base<Action>();
  k.Field("randomActions", &RandomAction::randomActions);
}

}  // namespace yg
