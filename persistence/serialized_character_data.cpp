/*
 * Carries the unlock values of a character database to JSON and back as one int array, matched by
 * position alone. A text without the array is accepted: FromJson notes it in hasUnlocked, and
 * Overwrite then changes nothing.
 */
#include "persistence/serialized_character_data.h"

#include "persistence/serialized_json.h"
#include "progression/character_data_database.h"

namespace yg {

SerializedCharacterData::SerializedCharacterData(CharacterDataDatabase& source) {
  unlocked.reserve(source.database.size());
  for (size_t i = 0; i < source.database.size(); ++i) unlocked.push_back(source.LiveRecord(i).unlockValue);
}

SerializedCharacterData SerializedCharacterData::FromJson(const std::string& text) {
  SerializedCharacterData out;
  out.hasUnlocked = serialized::ReadInts(serialized::ParseObject(text), "unlocked", out.unlocked);
  return out;
}

std::string SerializedCharacterData::ToJson() const { return serialized::Dump(serialized::Json{{"unlocked", unlocked}}); }

void SerializedCharacterData::Overwrite(CharacterDataDatabase& source) const {
  if (!hasUnlocked) return;
  for (size_t i = 0; i < source.database.size() && i < unlocked.size(); ++i) {
    CharacterData& live = source.LiveRecord(i);
    live.unlockValue = unlocked[i];
    // LiveRecord may return an object other than the database's own element; both are then set, so
    // they agree.
    if (&live != &source.database[i]) source.database[i].unlockValue = unlocked[i];
  }
}

}  // namespace yg
