#pragma once
// A component whose per-step work runs at a chosen moment (frame, fixed step or
// late frame) and is fed with a chosen kind of delta time.

#include <string_view>

#include "platform/engine/component.h"
#include "platform/reflect/enum_names.h"

namespace yg {

template <typename T>
class KindBuilder;

class UpdateSelectionComponent : public Component {
 public:
  // The moment ManualUpdate runs in.
  enum class UpdateType { Default = 0, Fixed = 1, Late = 2 };
  // The names authored content uses for these values.
  static constexpr EnumValue kUpdateTypeNames[] = {{"Default", 0}, {"Fixed", 1}, {"Late", 2}};
  friend std::span<const EnumValue> EnumNames(UpdateType) { return kUpdateTypeNames; }
  // The time ManualUpdate receives.
  enum class DeltaType { Default = 0, Fixed = 1, Smooth = 2, Unscaled = 3, FixedUnscaled = 4 };
  // The names authored content uses for these values.
  static constexpr EnumValue kDeltaTypeNames[] = {
      {"Default", 0}, {"Fixed", 1}, {"Smooth", 2}, {"Unscaled", 3}, {"FixedUnscaled", 4}};
  friend std::span<const EnumValue> EnumNames(DeltaType) { return kDeltaTypeNames; }
  // Describes its authored fields and the operations wiring may call.
  static void Describe(KindBuilder<UpdateSelectionComponent>& k);

  UpdateType update = UpdateType::Default;
  DeltaType delta = DeltaType::Default;

  // The per-step work of a derived kind, called with GetDelta(); the base does nothing.
  virtual void ManualUpdate(float delta);
  // The engine time named by `delta`; 0 for a value outside the list.
  float GetDelta() const;

  void OnFrame() override;
  void OnFixedStep() override;
  void OnLateFrame() override;

 protected:
  // Only derived kinds are attached to objects.
  UpdateSelectionComponent() = default;
  UpdateSelectionComponent(const UpdateSelectionComponent&) = default;
};

}  // namespace yg
