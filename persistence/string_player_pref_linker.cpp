/*
 * Moves a string between the player preferences and a shared variable: Load passes the stored
 * entry, or defaultValue when there is none, to Apply, and SetPreference writes the current string
 * back under the same key.
 */
#include "persistence/string_player_pref_linker.h"

#include "platform/reflect.h"

namespace yg {

void StringPlayerPrefLinker::Load() {
  const PlayerPrefs& store = Preferences();
  Apply(store.GetString(key, defaultValue));
}

void StringPlayerPrefLinker::SetPreference() {
  // With no variable there is no current string, so the stored entry stays as it is.
  if (!HasVariable()) return;
  PlayerPrefs& store = Preferences();
  store.SetString(key, Current());
}

void StringPlayerPrefLinker::Describe(KindBuilder<StringPlayerPrefLinker>& k) {
  k.Field("key", &StringPlayerPrefLinker::key);
  k.Field("variable", &StringPlayerPrefLinker::variable);
  k.Field("loadOnEnable", &StringPlayerPrefLinker::loadOnEnable);
  k.Field("OnLoaded", &StringPlayerPrefLinker::OnLoaded);
  k.Field("defaultValue", &StringPlayerPrefLinker::defaultValue);
  k.Op("Load", &StringPlayerPrefLinker::Load);
  k.Op("SetPreference", &StringPlayerPrefLinker::SetPreference);
  k.Op("Save", &StringPlayerPrefLinker::Save);
}

}  // namespace yg
