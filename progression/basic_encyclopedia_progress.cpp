/*
 * Describes the entry and both ways of adding progress to reflection, on top of what the base
 * class describes.
 */
#include "progression/basic_encyclopedia_progress.h"

#include "platform/reflect.h"

namespace yg {

void BasicEncyclopediaProgress::Describe(KindBuilder<BasicEncyclopediaProgress>& k) {
  k.Base<EncyclopediaProgress>();
  k.Field("Entry", &BasicEncyclopediaProgress::Entry);
  // AddProgress is overloaded, so each cast picks one signature; both are registered under the
  // same op name.
  k.Op("AddProgress", static_cast<void (BasicEncyclopediaProgress::*)()>(&BasicEncyclopediaProgress::AddProgress));
  k.Op("AddProgress", static_cast<void (BasicEncyclopediaProgress::*)(int)>(&BasicEncyclopediaProgress::AddProgress));
}

}  // namespace yg
