#pragma once
// RigidbodyMovement: pushes a physics body along one of its object's own axes.

#include <span>
#include <string_view>

#include "foundation/update_selection_component.h"
#include "platform/physics/rigidbody.h"
#include "platform/reflect/enum_names.h"

namespace yg {

template <typename T>
class KindBuilder;

// Each update moves the body by the object's own `direction` x forceMultiplier x delta.
class RigidbodyMovement : public UpdateSelectionComponent {
 public:
  static constexpr std::string_view kKindName = "RigidbodyMovement";
  // Describes its authored fields.
  static void Describe(KindBuilder<RigidbodyMovement>& k);

  // One of the object's own axes; any other value gives no movement.
  enum class Vector3Direction { Up = 0, Down = 1, Right = 2, Left = 3, Forward = 4, Back = 5 };
  static constexpr EnumValue kVector3DirectionNames[] = {{"Up", 0},      {"Down", 1},    {"Right", 2},
                                                         {"Left", 3},    {"Forward", 4}, {"Back", 5}};
  friend std::span<const EnumValue> EnumNames(Vector3Direction) { return kVector3DirectionNames; }

  Ref<Rigidbody> rigidbody;
  float forceMultiplier = 2.0f;
  Vector3Direction direction = Vector3Direction::Forward;

  // The object's own axis named by `direction` (zero for a value outside the list).
  Vector3 Direction() const;

  void ManualUpdate(float delta) override;
};

}  // namespace yg
