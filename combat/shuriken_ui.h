#pragma once
// ShurikenUI: a row of icons showing how many projectiles are left: on each change of the
// count, icon i takes activeColor when i < count, disableColor otherwise.

#include <string_view>
#include <vector>

#include "platform/engine/component.h"
#include "platform/math.h"
#include "platform/reactive/callback_list.h"
#include "platform/reactive/shared_value.h"
#include "platform/ui/image.h"

namespace yg {

class ShurikenUI : public Component {
 public:
  static constexpr std::string_view kKindName = "ShurikenUI";

  std::vector<Ref<Image>> images;
  Ref<SharedValue<int>> intVariable;
  Color activeColor = Color(1, 1, 1, 1);
  Color disableColor = Color(1, 1, 1, 0.25f);

  ShurikenUI() = default;
  ShurikenUI(const ShurikenUI& o)
      : Component(o), images(o.images), intVariable(o.intVariable), activeColor(o.activeColor),
        disableColor(o.disableColor) {}

  void OnValueChanged(int count);
  void OnCreated() override;
  void OnDestroyed() override;
  void RemapReferences(const ReferenceMap& map) override {
    for (auto& i : images) map.Remap(i);
  }

  template <typename K>
  static void Describe(K& k) {
    k.Field("images", &ShurikenUI::images);
    k.Field("intVariable", &ShurikenUI::intVariable);
    k.Field("activeColor", &ShurikenUI::activeColor);
    k.Field("disableColor", &ShurikenUI::disableColor);
    k.Op("OnValueChanged", &ShurikenUI::OnValueChanged);
  }

 private:
  Ref<SharedValue<int>> subscribed_;
  CallbackId id_ = 0;
};

}  // namespace yg
