#pragma once
// EquipmentDatabase: an authored list of items or skills as the interface shows them.

#include <string_view>
#include <vector>

#include "presentation/equipment_lookup.h"

namespace yg {

class EquipmentDatabase : public EquipmentLookup {
 public:
  using EquipmentLookup::EquipmentLookup;
  std::string_view KindName() const override { return "EquipmentDatabase"; }
  static void Describe(KindBuilder<EquipmentDatabase>& k);

  std::vector<EquipmentView> database;

  // The first entry with `id`.
  const EquipmentView* FindEquipment(std::string_view id) override;
};

}  // namespace yg
