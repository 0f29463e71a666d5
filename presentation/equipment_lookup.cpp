/*
 * Binds the members of one displayed entry to the names by which reflection reaches them.
 */
#include "presentation/equipment_lookup.h"

#include "platform/reflect.h"

namespace yg {

void EquipmentView::Describe(KindBuilder<EquipmentView>& k) {
  k.Field("id", &EquipmentView::id);
  k.Field("name", &EquipmentView::name);
  k.Field("icon", &EquipmentView::icon);
  k.Field("description", &EquipmentView::description);
  k.Field("reloadTime", &EquipmentView::reloadTime);
}

}  // namespace yg
