/*
 * Carries one int between the preferences store and a shared variable. Load reads through Apply,
 * which also raises OnLoaded; SetPreference only writes the entry, and the base class's Save does
 * the flush.
 */
#include "persistence/int_player_pref_linker.h"

#include "platform/reflect.h"

namespace yg {

void IntPlayerPrefLinker::Load() {
  const PlayerPrefs& store = Preferences();
  Apply(store.GetInt(key, defaultValue));
}

void IntPlayerPrefLinker::SetPreference() {
  // Stops here because Current() falls back to 0 when no variable is set.
  if (!HasVariable()) return;
  PlayerPrefs& store = Preferences();
  store.SetInt(key, Current());
}

void IntPlayerPrefLinker::Describe(KindBuilder<IntPlayerPrefLinker>& k) {
  k.Field("key", &IntPlayerPrefLinker::key);
  k.Field("variable", &IntPlayerPrefLinker::variable);
  k.Field("loadOnEnable", &IntPlayerPrefLinker::loadOnEnable);
  k.Field("OnLoaded", &IntPlayerPrefLinker::OnLoaded);
  k.Field("defaultValue", &IntPlayerPrefLinker::defaultValue);
  k.Op("Load", &IntPlayerPrefLinker::Load);
  k.Op("SetPreference", &IntPlayerPrefLinker::SetPreference);
  k.Op("Save", &IntPlayerPrefLinker::Save);
}

}  // namespace yg
