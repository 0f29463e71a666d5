/*
 * Registers the authored skill list with reflection under the key "database".
 */
#include "skills/skill_database.h"

#include "platform/reflect.h"

namespace yg {

void SkillDatabase::Describe(KindBuilder<SkillDatabase>& k) { k.Field("database", &SkillDatabase::database); }

}  // namespace yg
