/*
 * Looks up the character whose ID a shared variable holds, then announces it through two signals.
 * ChanceColor stands apart from that path and turns a percentage into a colour. The tiers are
 * described as fields and play no part in the reveal.
 */
#include "progression/lootbox_manager.h"

#include <algorithm>
#include <cmath>

#include "platform/reflect.h"

namespace yg {

Character* LootboxManager::GetRandomCharacter() {
  // Cleared first, so a failed reveal leaves null instead of the previous character.
  character = nullptr;
  if (!characterDatabase || !characterToUnlockVariable) return nullptr;
  character = characterDatabase->GetData(characterToUnlockVariable->Value());
  // The local pointer keeps the return value fixed even if a signal handler changes the member.
  Character* revealed = character.Get();
  if (!revealed) return nullptr;
  OnCharacterGenerated.Invoke(revealed);
  OnFinish.Invoke();
  return revealed;
}

Color LootboxManager::ChanceColor(float chance) {
  // std::clamp would let NaN through, so non-finite input is caught first and counts as 0 %.
  const float t = std::isfinite(chance) ? std::clamp(chance, 0.0f, 100.0f) / 100.0f : 0.0f;
  // At 50 %, red is 51 + 65 * 0.5 = 83.5, which becomes about 0.327 after the division by 255.
  auto channel = [t](float from, float to) { return (from + (to - from) * t) / 255.0f; };
  return Color(channel(51, 116), channel(150, 67), channel(187, 147), 1.0f);
}

void LootboxManager::CharacterChance::Describe(KindBuilder<CharacterChance>& k) {
  k.Field("character", &CharacterChance::character);
  k.Field("chance", &CharacterChance::chance);
}

void LootboxManager::Tier::Describe(KindBuilder<Tier>& k) { k.Field("characters", &Tier::characters); }

void LootboxManager::Describe(KindBuilder<LootboxManager>& k) {
  k.Field("character", &LootboxManager::character);
  k.Field("OnCharacterGenerated", &LootboxManager::OnCharacterGenerated);
  k.Field("OnFinish", &LootboxManager::OnFinish);
  k.Field("characterDatabase", &LootboxManager::characterDatabase);
  k.Field("characterToUnlockVariable", &LootboxManager::characterToUnlockVariable);
  k.Field("common", &LootboxManager::common);
  k.Field("rare", &LootboxManager::rare);
  k.Field("legendary", &LootboxManager::legendary);
  k.Field("tiers", &LootboxManager::tiers);
  k.Op("Generate", &LootboxManager::Generate);
}

}  // namespace yg
