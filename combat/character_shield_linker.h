#pragma once
// CharacterShieldLinker: the fighting character's shield model, a copy of the character's template.

#include <string_view>

#include "combat/character_linker.h"
#include "platform/engine/scene_object.h"

namespace yg {

template <typename T>
class KindBuilder;

class CharacterShieldLinker : public CharacterLinker<Ref<SceneObject>> {
 public:
  static constexpr std::string_view kKindName = "CharacterShieldLinker";
  static void Describe(KindBuilder<CharacterShieldLinker>& k);

  // Where the copy goes.
  Ref<SceneObject> parent;

  // Destroys the model made before and puts a copy of the character's shield under parent,
  // placed as the template is.
  void SetReference(Character& c) override;
};

}  // namespace yg
