#pragma once
// The kinds of the screens outside the run: settings values and texts that follow the language,
// the lootbox's offers and tiers, the character list's rarity, the encyclopedia's locked tiles,
// and the save made on leaving a scene.

namespace yg {

class TypeRegistry;

void RegisterScreenKinds(TypeRegistry& types);

}  // namespace yg
