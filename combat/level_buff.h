#pragma once
// LevelBuff: adds levels to a Level found from a touched collider, wired to a collider
// observer's onNotify.

#include <span>
#include <string_view>

#include "combat/level.h"
#include "platform/engine/component.h"
#include "platform/physics/collider.h"
#include "platform/reflect/enum_names.h"

namespace yg {

template <typename T>
class KindBuilder;

class LevelBuff : public Component {
 public:
  static constexpr std::string_view kKindName = "LevelBuff";

  // Where BuffLevel(target) looks for the Level.
  enum class GetComponentType { GetComponent = 0, GetComponentInChild = 1, GetComponentInParent = 2 };
  static constexpr EnumValue kGetComponentTypeNames[] = {
      {"GetComponent", 0}, {"GetComponentInChild", 1}, {"GetComponentInParent", 2}};
  friend std::span<const EnumValue> EnumNames(GetComponentType) { return kGetComponentTypeNames; }

  // Describes its authored fields and the operations wiring may call.
  static void Describe(KindBuilder<LevelBuff>& k);

  GetComponentType getType = GetComponentType::GetComponent;
  // Levels added per buff.
  int levelUpValue = 0;
  // The Level found last; kept when getType names no search.
  Ref<Level> levelComponent;

  // level.LevelUp(value); nothing without a level.
  void BuffLevel(Level* level, int value);
  // Finds the Level by getType (on this object; on `target`'s object or its active
  // descendants; on it or its nearest ancestor that has one), keeps it in levelComponent and
  // adds levelUpValue levels to it. A missing target finds none.
  void BuffLevel(Collider* target);
};

}  // namespace yg
