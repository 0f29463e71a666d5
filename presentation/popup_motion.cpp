#include "presentation/popup_motion.h"

#include "platform/engine/engine.h"
#include "platform/reflect.h"

namespace yg {

void PopupMotion::OnFrame() {
  const float dt = GetEngine().GetTime().deltaTime;
  const float step = lifetime > 0 ? rise * dt / lifetime : 0;
  age_ += dt;
  Transform& t = GetTransform();
  t.SetPosition(t.Position() + Vector3(0, step, 0));
  if (age_ >= lifetime) Owner().SetActive(false);
}

void PopupMotion::Describe(KindBuilder<PopupMotion>& k) {
  k.Field("lifetime", &PopupMotion::lifetime);
  k.Field("rise", &PopupMotion::rise);
}

}  // namespace yg
