#pragma once
// GameEquipmentLookup: the interface's view of the game's own skill and item databases. An id
// is looked up among the items, then among the skills; the entry shows the localized name and
// description, the icon (the skill button's cropped icon for a skill that has one) and the
// skill's reload time. Entries are made at their first lookup and kept for the run.

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/engine/run_state.h"
#include "presentation/equipment_lookup.h"

namespace yg {

class ItemDatabase;
class SkillDatabase;

class GameEquipmentLookup : public EquipmentLookup {
 public:
  using EquipmentLookup::EquipmentLookup;
  std::string_view KindName() const override { return "GameEquipmentLookup"; }
  static void Describe(KindBuilder<GameEquipmentLookup>& k);

  Ref<ItemDatabase> items;
  Ref<SkillDatabase> skills;

  const EquipmentView* FindEquipment(std::string_view id) override;

 private:
  RunState<std::map<std::string, EquipmentView, std::less<>>> views_;
};

}  // namespace yg
