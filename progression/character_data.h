#pragma once
// CharacterData: whether one character is unlocked, kept apart from the character asset.

#include <string>

#include "foundation/i_identifier.h"
#include "platform/object/object.h"
#include "platform/reactive/signal.h"
#include "progression/character.h"

namespace yg {

template <typename T>
class KindBuilder;

class CharacterData : public IIdentifier<std::string> {
 public:
  static void Describe(KindBuilder<CharacterData>& k);

  Ref<Character> character;
  // 0: locked; any positive value: unlocked.
  int unlockValue = 0;
  // Run after every change.
  Signal<> onUpdate;

  // The character's ID (empty without a character).
  std::string ID() const override { return character ? character->ID() : std::string(); }
  bool Locked() const { return unlockValue == 0; }
  // unlockValue += 1, then onUpdate.
  void Unlock();
  // unlockValue = 0, then onUpdate.
  void Lock();
};

}  // namespace yg
