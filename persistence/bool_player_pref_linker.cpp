/*
 * Moves a bool between its shared variable and an integer entry in the player preferences.
 */
#include "persistence/bool_player_pref_linker.h"

#include "platform/reflect.h"

namespace yg {

void BoolPlayerPrefLinker::Load() {
  const PlayerPrefs& store = Preferences();
  // The default goes in as 1 or 0, so a missing entry passes through the same test as a stored
  // one. A stored 2 reads as true, -1 as false.
  Apply(store.GetInt(key, defaultValue ? 1 : 0) > 0);
}

void BoolPlayerPrefLinker::SetPreference() {
  // Without a variable there is no value to write, and the stored entry stays as it was.
  if (!HasVariable()) return;
  PlayerPrefs& store = Preferences();
  store.SetInt(key, Current() ? 1 : 0);
}

void BoolPlayerPrefLinker::Describe(KindBuilder<BoolPlayerPrefLinker>& k) {
  k.Field("key", &BoolPlayerPrefLinker::key);
  k.Field("variable", &BoolPlayerPrefLinker::variable);
  k.Field("loadOnEnable", &BoolPlayerPrefLinker::loadOnEnable);
  k.Field("OnLoaded", &BoolPlayerPrefLinker::OnLoaded);
  k.Field("defaultValue", &BoolPlayerPrefLinker::defaultValue);
  k.Op("Load", &BoolPlayerPrefLinker::Load);
  k.Op("SetPreference", &BoolPlayerPrefLinker::SetPreference);
  k.Op("Save", &BoolPlayerPrefLinker::Save);
}

}  // namespace yg
