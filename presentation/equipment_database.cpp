/*
 * Scans the authored list from the front and hands out a pointer into that vector, so changing the
 * vector can leave an earlier result dangling.
 */
#include "presentation/equipment_database.h"

#include "platform/reflect.h"

namespace yg {

const EquipmentView* EquipmentDatabase::FindEquipment(std::string_view id) {
  for (const EquipmentView& e : database)
    if (e.id == id) return &e;
  LogWarning("Database ID doesnt exist: " + std::string(id));
  return nullptr;
}

void EquipmentDatabase::Describe(KindBuilder<EquipmentDatabase>& k) {
  k.Base<EquipmentLookup>();
  k.Field("database", &EquipmentDatabase::database);
}

}  // namespace yg
