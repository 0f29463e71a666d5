/*
 * Fills a type registry with the persistence kinds by pairing a C++ class with a name string in
 * one Register call after another. A single function does it in three groups: platform objects the
 * settings refer to, the save system with its savable objects, then the preference and settings
 * components. No state is kept here; what is registered lives in the registry that the caller
 * passes in.
 */
#include "persistence/persistence_kinds.h"

#include "persistence/application_settings.h"
#include "persistence/audio_mixer_linker.h"
#include "persistence/audio_mixer_select_snapshot.h"
#include "persistence/auto_save.h"
#include "persistence/run_keeper.h"
#include "persistence/saved_run.h"
#include "persistence/bool_player_pref_linker.h"
#include "persistence/float_player_pref_linker.h"
#include "persistence/int_player_pref_linker.h"
#include "persistence/localization_system_language_linker.h"
#include "persistence/persistable.h"
#include "persistence/persistables.h"
#include "persistence/quality_settings.h"
#include "persistence/quality_settings_linker.h"
#include "persistence/save_file.h"
#include "persistence/save_system.h"
#include "persistence/screen_settings.h"
#include "persistence/string_localization_ui.h"
#include "persistence/string_player_pref_linker.h"
#include "persistence/version_text_linker.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/audio_source.h"
#include "platform/localization/localization_table.h"
#include "platform/localization/localized_label.h"
#include "platform/quality/render_pipeline_asset.h"
#include "platform/reflect.h"

namespace yg {

// The name is a literal separate from the template argument, so renaming a class leaves the
// registered name unchanged until the literal is edited too. Classes such as RunKeeper repeat the
// same text in kKindName.
void RegisterPersistenceKinds(TypeRegistry& types) {
  // The platform services the settings stand on: mixers, the localization table and its
  // label, render pipelines.
  types.Register<AudioMixerParameter>("AudioMixerParameter");
  types.Register<AudioMixer>("AudioMixer");
  types.Register<AudioSource>("AudioSource");
  types.Register<AudioMixerSnapshot>("AudioMixerSnapshot");
  types.Register<LocalizedLabel>("LocalizedLabel");
  types.Register<RenderPipelineAsset>("RenderPipelineAsset");

  // The save file and the objects kept in it.
  types.Register<SaveFile>("SaveFile");
  types.Register<SaveSystem>("SaveSystem");
  // A plain record rather than a component. Persistables holds a vector of these by value, and the
  // record is registered ahead of it.
  types.Register<Persistable>("Persistable");
  types.Register<Persistables>("Persistables");
  types.Register<AutoSave>("AutoSave");
  types.Register<SavedRun>("SavedRun");
  types.Register<RunKeeper>("RunKeeper");

  // Preferences and application settings.
  types.Register<BoolPlayerPrefLinker>("BoolPlayerPrefLinker");
  // The template base PlayerPrefLinker<T> is not registered itself; PlayerPrefLinker<int>, for
  // one, is reached through this concrete class.
  types.Register<IntPlayerPrefLinker>("IntPlayerPrefLinker");
  types.Register<FloatPlayerPrefLinker>("FloatPlayerPrefLinker");
  types.Register<StringPlayerPrefLinker>("StringPlayerPrefLinker");
  types.Register<ApplicationSettings>("ApplicationSettings");
  // Despite the similar names these are two separate components: this one applies a resolution
  // scale, the linker after it picks a level by a shared index.
  types.Register<QualitySettings>("QualitySettings");
  types.Register<QualitySettingsLinker>("QualitySettingsLinker");
  types.Register<ScreenSettings>("ScreenSettings");
  types.Register<AudioMixerLinker>("AudioMixerLinker");
  types.Register<AudioMixerSelectSnapshot>("AudioMixerSelectSnapshot");
  types.Register<LocalizationSystemLanguageLinker>("LocalizationSystemLanguageLinker");
  types.Register<StringLocalizationUI>("StringLocalizationUI");
  types.Register<VersionTextLinker>("VersionTextLinker");
}

}  // namespace yg
