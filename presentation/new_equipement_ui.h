#pragma once
// NewEquipementUI: the notice card of a new item: its icon and display name.

#include <string>
#include <string_view>

#include "platform/engine/component.h"

namespace yg {

class EquipmentLookup;
class Image;
class Text;
template <typename T>
class KindBuilder;

class NewEquipementUI : public Component {
 public:
  static constexpr std::string_view kKindName = "NewEquipementUI";
  static void Describe(KindBuilder<NewEquipementUI>& k);

  Ref<EquipmentLookup> itemDatabase;
  Ref<Image> icon;
  Ref<Text> itemName;
  bool hasIcon = false;
  bool hasName = false;

  // Shows item `id` (nothing changes for an id the database does not hold).
  void UpdateUI(const std::string& id);

  void OnCreated() override;
};

}  // namespace yg
