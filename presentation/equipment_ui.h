#pragma once
// EquipmentUI: a card of the pause screen: an icon, a description and a stack count.

#include <string>
#include <string_view>

#include "platform/engine/component.h"

namespace yg {

class Image;
class Text;
template <typename T>
class KindBuilder;

class EquipmentUI : public Component {
 public:
  static constexpr std::string_view kKindName = "EquipmentUI";
  static void Describe(KindBuilder<EquipmentUI>& k);

  Ref<Image> icon;
  Ref<Text> description;
  Ref<Text> stack;

  void Set(const std::string& iconSprite, const std::string& descriptionText);
  void SetStack(const std::string& text);
};

}  // namespace yg
