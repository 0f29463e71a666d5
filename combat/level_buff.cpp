/*
 * Finds a Level by the chosen search and adds levels to it. The collider overload stores its
 * result in levelComponent, then hands it to the pointer overload, whose null check covers a
 * search that found nothing.
 */
#include "combat/level_buff.h"

#include "platform/engine/scene_object.h"
#include "platform/reflect.h"

namespace yg {

void LevelBuff::Describe(KindBuilder<LevelBuff>& k) {
  k.Field("getType", &LevelBuff::getType);
  k.Field("levelUpValue", &LevelBuff::levelUpValue);
  k.Field("levelComponent", &LevelBuff::levelComponent);
  k.Op("BuffLevel", static_cast<void (LevelBuff::*)(Collider*)>(&LevelBuff::BuffLevel));
}

void LevelBuff::BuffLevel(Level* level, int value) {
  if (level) level->LevelUp(value);
}

void LevelBuff::BuffLevel(Collider* target) {
  switch (getType) {
    // Searches this component's own object and ignores the target, so a null target does not
    // matter.
    case GetComponentType::GetComponent: levelComponent = GetComponent<Level>(); break;
    case GetComponentType::GetComponentInChild:
      levelComponent = target ? target->Owner().GetComponentInChildren<Level>() : nullptr;
      break;
    case GetComponentType::GetComponentInParent:
      levelComponent = target ? target->Owner().GetComponentInParent<Level>() : nullptr;
      break;
    default: break;
  }
  BuffLevel(levelComponent.Get(), levelUpValue);
}

}  // namespace yg
