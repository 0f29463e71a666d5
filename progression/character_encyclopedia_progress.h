#pragma once
// CharacterEncyclopediaProgress: gives progress to a character's entry.

#include <string>
#include <string_view>

#include "platform/reactive/shared_value.h"
#include "progression/character_database.h"
#include "progression/encyclopedia_progress.h"

namespace yg {

template <typename T>
class KindBuilder;

class CharacterEncyclopediaProgress : public EncyclopediaProgress {
 public:
  static constexpr std::string_view kKindName = "CharacterEncyclopediaProgress";
  static void Describe(KindBuilder<CharacterEncyclopediaProgress>& k);

  Ref<CharacterDatabase> database;
  Ref<SharedValue<std::string>> currentCharacter;

  // One point for that character's entry, if it has one.
  void AddProgress(const std::string& characterID);
  // For the character currentCharacter names.
  void AddProgress();
};

}  // namespace yg
