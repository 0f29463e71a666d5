#include "skills/skills_kinds.h"

#include "platform/reflect.h"

namespace yg {

void RegisterSkillsKinds(TypeRegistry& types) {
  (void)types;
}

}  // namespace yg
