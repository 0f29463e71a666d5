/*
 * Decides at creation whether this component becomes the kept instance or its object must go.
 */
#include "foundation/dont_destroy_on_load.h"

#include "platform/engine/engine.h"

namespace yg {

void DontDestroyOnLoad::OnCreated() {
  if (instance_) {
    GetEngine().Destroy(Owner());
    return;
  }
  instance_ = this;
  GetEngine().Scenes().KeepAcrossLoads(Owner());
}

}  // namespace yg
