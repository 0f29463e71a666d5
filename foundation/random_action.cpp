#include "foundation/random_action.h"

#include "foundation/array_utility.h"

namespace yg {

void RandomAction::Act() {
  Action::Act();
  if (Entry* chosen = ArrayUtility::RandomProportionalSelection(randomActions)) chosen->Event.Invoke();
}

}  // namespace yg
