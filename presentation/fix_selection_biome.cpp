/*
 * Uses the stored biome string directly as the animation state's name, so the two must match;
 * without an animator or value nothing is played.
 */
#include "presentation/fix_selection_biome.h"

#include "platform/animation/animator.h"
#include "platform/reflect.h"

namespace yg {

void FixSelectionBiome::OnFirstRun() {
  Animator* a = animator.Get();
  const SharedValue<std::string>* b = biome.Get();
  if (a && b) a->Play(b->Value());
}

void FixSelectionBiome::Describe(KindBuilder<FixSelectionBiome>& k) {
  k.Field("animator", &FixSelectionBiome::animator);
  k.Field("biome", &FixSelectionBiome::biome);
}

}  // namespace yg
