#pragma once
// How factory kinds describe their authored fields and operations; included by the sources
// that register a factory kind.

#include "foundation/factory.h"
#include "platform/reflect.h"

namespace yg {

template <typename T>
template <typename D>
void Factory<T>::DescribeFactory(KindBuilder<D>& k) {
  k.Field("blueprints", &Factory::blueprints);
  k.Field("spawnTarget", &Factory::spawnTarget);
  k.Field("maxInstances", &Factory::maxInstances);
  k.Field("spawnOnAwake", &Factory::spawnOnAwake);
  k.Field("spawnSelection", &Factory::spawnSelection);
  k.Field("spawnLocation", &Factory::spawnLocation);
  k.Field("destroyOldest", &Factory::destroyOldest);
  k.Field("OnSpawn", &Factory::OnSpawn);
  k.Field("currentBlueprintIndex", &Factory::currentBlueprintIndex);
  k.Op("Spawn", static_cast<void (Factory::*)()>(&Factory::Spawn));
}

}  // namespace yg
