#pragma once
// PauseEquipmentInstancierUI: the pause screen's inventory list, one card per item kind with
// its count, rebuilt whenever `updateInventory` is raised.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/run_state.h"
#include "platform/reactive/shared_collection.h"
#include "platform/reactive/shared_event.h"
#include "presentation/value_event.h"

namespace yg {

class EquipmentLookup;
class EquipmentUI;
class RectTransform;
class Template;
template <typename T>
class KindBuilder;

class PauseEquipmentInstancierUI : public Component {
 public:
  static constexpr std::string_view kKindName = "PauseEquipmentInstancierUI";
  static void Describe(KindBuilder<PauseEquipmentInstancierUI>& k);

  Ref<Template> template_;
  Ref<RectTransform> content;
  Ref<EquipmentLookup> itemDatabase;
  // Item key -> SharedValue<int> holding the count.
  Ref<SharedCollection> inventory;
  Ref<SharedEvent<>> updateInventory;

  // The cards shown, by item id, in the inventory's order.
  const std::vector<std::pair<std::string, Ref<EquipmentUI>>>& Instances() const { return *instances_; }

  void UpdateUI();

  void OnCreated() override;
  void OnDestroyed() override;

 private:
  RunState<EventSubscription<void>> subscription_;
  RunState<std::vector<std::pair<std::string, Ref<EquipmentUI>>>> instances_;
};

}  // namespace yg
