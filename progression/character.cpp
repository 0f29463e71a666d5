/*
 * Turns a character's localization keys into texts and describes its authored fields to
 * reflection. The three text getters share Localized, which looks the key up again at each call,
 * so no text is cached here.
 */
#include "progression/character.h"

#include "platform/engine/engine.h"
#include "platform/reflect.h"

namespace yg {

// Without an engine the key itself comes back, so callers get a string either way. With one, the
// result is a copy that the caller owns.
std::string Character::Localized(const std::string& key) const {
  if (const Engine* engine = GetEngine()) return std::string(engine->Texts().Text(key));
  return key;
}

std::string Character::CharacterTitle() const { return Localized(characterTitle); }
std::string Character::Description() const { return Localized(description); }
std::string Character::Effect() const { return Localized(effect); }

void Character::Describe(KindBuilder<Character>& k) {
  // Authored as "ID" ("id" names the asset); an asset without one is known by its asset id.
  k.Field("ID", &Character::id);
  k.Field("icon", &Character::icon);
  k.Field("croppedIcon", &Character::croppedIcon);
  k.Field("cardTexture", &Character::cardTexture);
  k.Field("characterTitle", &Character::characterTitle);
  k.Field("description", &Character::description);
  k.Field("effect", &Character::effect);
  k.Field("entry", &Character::entry);
  // The string is the name reflection uses; it differs from the member in its capital, as "ID"
  // does above.
  k.Field("Rarity", &Character::rarity);
  k.Field("health", &Character::health);
  k.Field("damageAmount", &Character::damageAmount);
  k.Field("damageThrow", &Character::damageThrow);
  k.Field("startItems", &Character::startItems);
  k.Field("sword", &Character::sword);
  k.Field("projectile", &Character::projectile);
  k.Field("shield", &Character::shield);
}

}  // namespace yg
