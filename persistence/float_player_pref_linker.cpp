/*
 * Moves one float between a shared variable and the preferences store. Loading passes the stored
 * number, or the default, to Apply, while the base class calls SetPreference after a change of the
 * variable and before each flush.
 */
#include "persistence/float_player_pref_linker.h"

#include "platform/reflect.h"

namespace yg {

void FloatPlayerPrefLinker::Load() {
  const PlayerPrefs& store = Preferences();
  Apply(store.GetFloat(key, defaultValue));
}

void FloatPlayerPrefLinker::SetPreference() {
  // Without a variable Current() gives 0, and writing that would replace the stored number.
  if (!HasVariable()) return;
  PlayerPrefs& store = Preferences();
  store.SetFloat(key, Current());
}

void FloatPlayerPrefLinker::Describe(KindBuilder<FloatPlayerPrefLinker>& k) {
  k.Field("key", &FloatPlayerPrefLinker::key);
  k.Field("variable", &FloatPlayerPrefLinker::variable);
  k.Field("loadOnEnable", &FloatPlayerPrefLinker::loadOnEnable);
  k.Field("OnLoaded", &FloatPlayerPrefLinker::OnLoaded);
  k.Field("defaultValue", &FloatPlayerPrefLinker::defaultValue);
  k.Op("Load", &FloatPlayerPrefLinker::Load);
  k.Op("SetPreference", &FloatPlayerPrefLinker::SetPreference);
  k.Op("Save", &FloatPlayerPrefLinker::Save);
}

}  // namespace yg
