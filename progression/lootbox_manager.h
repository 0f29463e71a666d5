#pragma once
// LootboxManager: reveals the character a purchase named, and carries the authored tiers of
// characters with their chances and the colour a chance is shown in.

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"
#include "platform/math/color.h"
#include "platform/reactive/shared_value.h"
#include "platform/reactive/signal.h"
#include "progression/character_database.h"
#include "progression/character_signal.h"

namespace yg {

template <typename T>
class KindBuilder;

class LootboxManager : public Component {
 public:
  static constexpr std::string_view kKindName = "LootboxManager";
  static void Describe(KindBuilder<LootboxManager>& k);

  // One tier: characters and their chance in percent.
  struct CharacterChance {
    static void Describe(KindBuilder<CharacterChance>& k);
    Ref<Character> character;
    float chance = 0.0f;
  };
  struct Tier {
    static void Describe(KindBuilder<Tier>& k);
    std::vector<CharacterChance> characters;
  };

  // The last character revealed.
  Ref<Character> character;
  CharacterSignal OnCharacterGenerated;
  Signal<> OnFinish;
  Ref<CharacterDatabase> characterDatabase;
  Ref<SharedValue<std::string>> characterToUnlockVariable;
  Tier common;
  Tier rare;
  Tier legendary;
  std::vector<Tier> tiers;

  void Generate() { GetRandomCharacter(); }
  // The character named by characterToUnlockVariable (nothing is drawn): raises
  // OnCharacterGenerated with it, then OnFinish. Nothing and no signal for an unknown ID.
  Character* GetRandomCharacter();
  // The display colour of a chance: (51, 150, 187) at 0 % to (116, 67, 147) at 100 %,
  // blended linearly, the chance clamped to 0..100.
  static Color ChanceColor(float chance);
};

}  // namespace yg
