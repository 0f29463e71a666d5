/*
 * Recolors the icon row whenever the shared count changes; with replay off, the icons keep their
 * authored colors until the first change after creation.
 */
#include "combat/shuriken_ui.h"

#include "platform/ui/image.h"

namespace yg {

void ShurikenUI::OnValueChanged(int count) {
  // With five icons and a count of 2, icons 0 and 1 are active. The cast to int keeps the
  // comparison signed, so a negative count disables them all.
  for (size_t i = 0; i < images.size(); ++i)
    if (Image* image = images[i].Get()) image->SetColor(static_cast<int>(i) < count ? activeColor : disableColor);
}

void ShurikenUI::OnCreated() {
  if (SharedValue<int>* v = intVariable.Get()) {
    id_ = v->OnChanged().Subscribe([this](const int& n) { OnValueChanged(n); }, /*replay=*/false);
    subscribed_ = v;
  }
}

void ShurikenUI::OnDestroyed() {
  // Uses the value actually subscribed to, even if intVariable was reassigned since.
  if (SharedValue<int>* v = subscribed_.Get()) v->OnChanged().Unsubscribe(id_);
  subscribed_ = nullptr;
}

}  // namespace yg
