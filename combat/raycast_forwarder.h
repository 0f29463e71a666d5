#pragma once
// RaycastForwarder: sends pointer events that landed on an interface layer on to the 3D
// objects behind it: each of the scene's physics raycasters casts the event's point, and each
// object hit receives a fresh event (pointer -1) whose current raycast is that hit, through its
// press, release or drag handlers. One per scene: a second one removes its own object.

#include <span>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"
#include "platform/reflect/enum_names.h"
#include "platform/ui/event_handlers.h"
#include "platform/ui/raycast_result.h"

namespace yg {

class PhysicsRaycaster;
struct PointerEventData;

class RaycastForwarder : public Component {
 public:
  static constexpr std::string_view kKindName = "RaycastForwarder";
  enum class PointerEventType { Drag = 0, Down = 1, Up = 2 };
  static constexpr EnumValue kPointerEventTypeNames[] = {{"Drag", 0}, {"Down", 1}, {"Up", 2}};
  friend std::span<const EnumValue> EnumNames(PointerEventType) { return kPointerEventTypeNames; }

  RaycastForwarder() { Reserve(); }
  RaycastForwarder(const RaycastForwarder& o) : Component(o) { Reserve(); }

  std::vector<PhysicsRaycaster*> rayCast3D;
  std::vector<RaycastResult> rayCast3DResult;

  // The live instance, or nullptr.
  static RaycastForwarder* Instance();

  void notifyPointerDown(PointerEventData& e) { findColliders(e, PointerEventType::Down); }
  void notifyPointerUp(PointerEventData& e) { findColliders(e, PointerEventType::Up); }
  void notifyPointerDrag(PointerEventData& e) { findColliders(e, PointerEventType::Drag); }
  void findColliders(PointerEventData& e, PointerEventType type);

  void OnCreated() override;
  void OnDestroyed() override;

  template <typename K>
  static void Describe(K&) {}

 private:
  void Reserve() {
    rayCast3D.reserve(4);
    rayCast3DResult.reserve(32);
  }
  void sendRayCast(PointerEventType type, size_t from);
};

}  // namespace yg
