#pragma once
// CharacterIconLinker: an image showing the chosen character's small portrait.

#include <string_view>

#include "combat/character_linker.h"
#include "platform/ui/image.h"

namespace yg {

template <typename T>
class KindBuilder;

class CharacterIconLinker : public CharacterLinker<Ref<Image>> {
 public:
  static constexpr std::string_view kKindName = "CharacterIconLinker";
  static void Describe(KindBuilder<CharacterIconLinker>& k);

  void SetReference(Character& c) override {
    if (reference) reference->SetSprite(c.croppedIcon);
  }
};

}  // namespace yg
