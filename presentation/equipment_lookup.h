#pragma once
// EquipmentLookup: what the pause screen, the notices and the skill button need to know of an
// item or a skill: its display name, icon, description and reload time, by id. A database of
// items or skills provides it by deriving from this asset kind; EquipmentDatabase is a plain
// authored one.

#include <string>
#include <string_view>

#include "platform/engine/data_asset.h"

namespace yg {

template <typename T>
class KindBuilder;

struct EquipmentView {
  std::string id;
  std::string name;
  std::string icon;
  std::string description;
  // Seconds a skill takes to recharge (0 for items).
  float reloadTime = 0;
  static void Describe(KindBuilder<EquipmentView>& k);
};

class EquipmentLookup : public DataAsset {
 public:
  using DataAsset::DataAsset;
  std::string_view KindName() const override { return "EquipmentLookup"; }
  // The entry under `id`, or nullptr after the warning "Database ID doesnt exist: <id>".
  virtual const EquipmentView* FindEquipment(std::string_view id) = 0;
};

}  // namespace yg
