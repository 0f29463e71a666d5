#include "progression/character.h"

#include "platform/reflect.h"

namespace yg {

void Character::Describe(KindBuilder<Character>& k) {
  k.Field("id", &Character::id);
  k.Field("characterTitle", &Character::characterTitle);
  k.Field("description", &Character::description);
  k.Field("effect", &Character::effect);
  k.Field("entry", &Character::entry);
}

}  // namespace yg
