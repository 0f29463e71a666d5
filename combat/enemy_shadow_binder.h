#pragma once
// EnemyShadowBinder: feeds its object's local position to a vector parameter of the shadow's
// shader, every frame, through the renderer's property block.

#include <string>
#include <string_view>

#include "platform/engine/component.h"
#include "platform/math.h"
#include "platform/object/object.h"
#include "platform/render/material_property_block.h"
#include "platform/render/renderer.h"

namespace yg {

template <typename T>
class KindBuilder;

class EnemyShadowBinder : public Component {
 public:
  static constexpr std::string_view kKindName = "EnemyShadowBinder";
  // Describes its authored fields.
  static void Describe(KindBuilder<EnemyShadowBinder>& k);

  // The shadow's renderer.
  Ref<Renderer> renderer;
  // The shader's vector parameter that receives the position.
  std::string parameterName;

  // Reads the renderer's block, sets parameterName to (x, y, z, 0) and writes the block back.
  // Without a renderer logs an error once and does nothing.
  void SetProperty(const Vector3& position);

  // SetProperty(local position).
  void OnFrame() override;

 private:
  // Reused every frame, so a steady shadow does not allocate.
  MaterialPropertyBlock block_;
  bool reportedMissing_ = false;
};

}  // namespace yg
