/*
 * Exposes the collection's tag and its list of template references to reflection.
 */
#include "levels/transition_collection.h"

#include "platform/reflect.h"

namespace yg {

void TransitionCollection::Describe(KindBuilder<TransitionCollection>& k) {
  k.Field("tag", &TransitionCollection::tag);
  k.Field("transitions", &TransitionCollection::transitions);
}

}  // namespace yg
