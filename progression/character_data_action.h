#pragma once
// CharacterDataAction: unlocks and locks characters through their records in the
// character-data database.

#include <string>
#include <string_view>

#include "platform/reactive/shared_action.h"
#include "platform/reactive/value_ref.h"
#include "progression/character_database.h"

namespace yg {

template <typename T>
class KindBuilder;
class CharacterData;

class CharacterDataAction : public SharedAction {
 public:
  using SharedAction::SharedAction;
  std::string_view KindName() const override { return "CharacterDataAction"; }
  static void Describe(KindBuilder<CharacterDataAction>& k);

  Ref<CharacterDatabase> database;
  // Receives the ID of the character just unlocked.
  ValueRef<std::string> unlockedCharacter;

  using SharedAction::Do;
  // RandomUnlock().
  void Do() override { RandomUnlock(); }
  // The record of `id` (nullptr and the database warning when there is none).
  static CharacterData* GetData(const std::string& id);
  // The record counts one unlock more and refreshes; then unlockedCharacter names the character.
  // A character without a record changes nothing.
  void Unlock(Character* character);
  void Lock(Character* character);
  // Unlocks a character drawn uniformly from the whole database, unlocked ones included.
  void RandomUnlock();
};

}  // namespace yg
