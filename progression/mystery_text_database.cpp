/*
 * Exposes the inherited database member to authored content under the name "database".
 */
#include "progression/mystery_text_database.h"

#include "platform/reflect.h"

namespace yg {

void MysteryTextDatabase::Describe(KindBuilder<MysteryTextDatabase>& k) {
  k.Field("database", &MysteryTextDatabase::database);
}

}  // namespace yg
