#pragma once
// CharacterDataUI: one entry of the character list, showing the character and whether it is
// locked, refreshed by its record's onUpdate.

#include <string>
#include <string_view>

#include "platform/engine/component.h"
#include "platform/reactive/shared_value.h"
#include "platform/reactive/callback_list.h"
#include "platform/ui/image.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "progression/character.h"

namespace yg {

template <typename T>
class KindBuilder;
class CharacterData;

class CharacterDataUI : public Component {
 public:
  static constexpr std::string_view kKindName = "CharacterDataUI";
  static void Describe(KindBuilder<CharacterDataUI>& k);

  Ref<Image> icon;
  Ref<Text> characterName;
  // The entry's lock: not interactable while the character is locked.
  Ref<Selectable> lockedUI;
  Ref<SharedValue<std::string>> currentCharater;
  Ref<Character> character;

  // The record looked up at the first run; nullptr before or without one.
  CharacterData* Data() const { return data_; }
  bool Locked() const { return locked_; }
  void UpdateUI();
  void SetCharacter();

  void OnFirstRun() override;
  void OnDestroyed() override;

 private:
  CharacterData* data_ = nullptr;
  CallbackId subscription_ = 0;
  bool locked_ = true;
};

}  // namespace yg
