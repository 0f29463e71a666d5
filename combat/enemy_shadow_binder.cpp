/*
 * Passes the position through the renderer's property block in a read, change, write cycle, with
 * block_ as the working copy.
 */
#include "combat/enemy_shadow_binder.h"

#include "platform/engine/transform.h"
#include "platform/reflect.h"

namespace yg {

void EnemyShadowBinder::SetProperty(const Vector3& position) {
  Renderer* target = renderer.Get();
  if (!target) {
    // Once only: this runs every frame.
    if (!reportedMissing_) LogError("EnemyShadowBinder on " + Name() + " has no renderer");
    // Stays set for the life of the component, so the error is logged at most once.
    reportedMissing_ = true;
    return;
  }
  // Reading first means that values already in the renderer's block are written back together with
  // the position.
  target->GetPropertyBlock(block_);
  block_.SetVector(parameterName, Vector4(position.x, position.y, position.z, 0.0f));
  target->SetPropertyBlock(block_);
}

void EnemyShadowBinder::OnFrame() { SetProperty(GetTransform().LocalPosition()); }

void EnemyShadowBinder::Describe(KindBuilder<EnemyShadowBinder>& k) {
  k.Field("renderer", &EnemyShadowBinder::renderer);
  k.Field("parameterName", &EnemyShadowBinder::parameterName);
  k.Op("SetProperty", &EnemyShadowBinder::SetProperty);
}

}  // namespace yg
