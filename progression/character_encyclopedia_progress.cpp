/*
 * Gives one point to the encyclopedia entry of a character found by ID. The overload without
 * arguments reads the ID from the shared currentCharacter and hands it to the other one.
 */
#include "progression/character_encyclopedia_progress.h"

#include "platform/reflect.h"

namespace yg {

void CharacterEncyclopediaProgress::AddProgress(const std::string& characterID) {
  Character* character = database ? database->GetData(characterID) : nullptr;
  if (!character) return;
  // Replaces the entry left by the previous call, also when this character has none, so the point
  // cannot go to an earlier character's entry.
  entry = character->Entry();
  EncyclopediaProgress::AddProgress(entry.Get(), 1);
}

void CharacterEncyclopediaProgress::AddProgress() {
  if (currentCharacter) AddProgress(currentCharacter->Value());
}

void CharacterEncyclopediaProgress::Describe(KindBuilder<CharacterEncyclopediaProgress>& k) {
  k.Base<EncyclopediaProgress>();
  k.Field("database", &CharacterEncyclopediaProgress::database);
  k.Field("currentCharacter", &CharacterEncyclopediaProgress::currentCharacter);
  // The casts tell the two overloads apart; both ops carry the same name.
  k.Op("AddProgress", static_cast<void (CharacterEncyclopediaProgress::*)()>(&CharacterEncyclopediaProgress::AddProgress));
  k.Op("AddProgress", static_cast<void (CharacterEncyclopediaProgress::*)(const std::string&)>(
                          &CharacterEncyclopediaProgress::AddProgress));
}

}  // namespace yg
