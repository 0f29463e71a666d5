#pragma once
// Raycast: a cast of a fixed shape from its object every fixed step: a ray (Default) or a
// swept capsule (Capsule) from the object's position + offset along its local `direction`
// turned by its rotation, up to maxDistance, against `mask`. Keeps the nearest hit.

#include <span>
#include <string_view>

#include "platform/engine/component.h"
#include "platform/math.h"
#include "platform/physics/physics_types.h"
#include "platform/reflect/enum_names.h"

namespace yg {

class Raycast : public Component {
 public:
  static constexpr std::string_view kKindName = "Raycast";
  enum class Type { None = 0, Default = 1, Capsule = 2 };
  static constexpr EnumValue kTypeNames[] = {{"None", 0}, {"Default", 1}, {"Capsule", 2}};
  friend std::span<const EnumValue> EnumNames(Type) { return kTypeNames; }

  Type type = Type::Default;
  Vector3 offset;
  Vector3 direction;
  float maxDistance = 10;
  int mask = 0;
  QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal;
  float radius = 1;
  RaycastHit hit;
  bool isHitting = false;

  virtual void RaycastUpdate();
  void OnFixedStep() override { RaycastUpdate(); }

  template <typename K>
  static void Describe(K& k) {
    k.Field("type", &Raycast::type);
    k.Field("offset", &Raycast::offset);
    k.Field("direction", &Raycast::direction);
    k.Field("maxDistance", &Raycast::maxDistance);
    k.Field("mask", &Raycast::mask);
    k.Field("queryTriggerInteraction", &Raycast::queryTriggerInteraction);
    k.Field("radius", &Raycast::radius);
    k.Op("RaycastUpdate", &Raycast::RaycastUpdate);
  }

 protected:
  Vector3 Origin() const;
  Vector3 WorldDirection() const;
};

}  // namespace yg
