/*
 * Passes a notification on to OnNotify unless switched off.
 */
#include "foundation/observable.h"

namespace yg {

void Observable::Notify() {
  if (isObservable_) OnNotify();
}

}  // namespace yg
