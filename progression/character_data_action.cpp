/*
 * Changes unlock records found by character ID. Characters for the random draw come from the
 * database field, while records come from the static lookup of CharacterDataDatabase; RandomUnlock
 * joins the two by passing its pick to Unlock.
 */
#include "progression/character_data_action.h"

#include "foundation/array_utility.h"
#include "platform/reflect.h"
#include "progression/character_data_database.h"

namespace yg {

CharacterData* CharacterDataAction::GetData(const std::string& id) { return CharacterDataDatabase::GetData(id); }

void CharacterDataAction::Unlock(Character* character) {
  if (!character) return;
  CharacterData* record = GetData(character->ID());
  if (!record) return;
  // The record changes first, so whatever reacts to unlockedCharacter finds the character already
  // unlocked.
  record->Unlock();
  unlockedCharacter.SetValue(character->ID());
}

// unlockedCharacter keeps its value here, even if it names the character being locked.
void CharacterDataAction::Lock(Character* character) {
  if (!character) return;
  if (CharacterData* record = GetData(character->ID())) record->Lock();
}

void CharacterDataAction::RandomUnlock() {
  if (!database) {
    LogWarning("CharacterDataAction " + Name() + " has no database");
    return;
  }
  // Drawing an unlocked character raises its count, for example from 1 to 2, and publishes its ID
  // again.
  Unlock(ArrayUtility::RandomItem(database->Datas()).Get());
}

void CharacterDataAction::Describe(KindBuilder<CharacterDataAction>& k) {
  k.Field("database", &CharacterDataAction::database);
  k.Field("unlockedCharacter", &CharacterDataAction::unlockedCharacter);
  k.Op("Unlock", &CharacterDataAction::Unlock);
  k.Op("Lock", &CharacterDataAction::Lock);
  k.Op("RandomUnlock", &CharacterDataAction::RandomUnlock);
}

}  // namespace yg
