/*
 * Sets an engine up with the game's kinds and content, and offers the choices around that: which
 * folder to load, how to print load errors and which character to play. Loading registers the
 * kinds first, because content files refer to components by kind. ChooseCharacter looks its
 * database up among the engine's assets, so it needs the content loaded before it.
 */
#include "app/scenarios/game_content.h"

#include "app/scenarios/content_folder.h"

#include <ostream>

#include "combat/combat_kinds.h"
#include "energy/energy_kinds.h"
#include "energy/energy_settings.h"
#include "foundation/foundation_kinds.h"
#include "levels/levels_kinds.h"
#include "persistence/persistence_kinds.h"
#include "presentation/presentation_kinds.h"
#include "progression/progression_kinds.h"
#include "runmap/runmap_kinds.h"
#include "skills/skills_kinds.h"
#include "platform/energy/time_based_values.h"
#include "platform/engine.h"
#include "platform/reflect.h"
#include "progression/character_database.h"

namespace yg {

void RegisterGameKinds(TypeRegistry& types) {
  RegisterFoundationKinds(types);
  RegisterRunmapKinds(types);
  RegisterLevelsKinds(types);
  RegisterProgressionKinds(types);
  RegisterCombatKinds(types);
  RegisterSkillsKinds(types);
  RegisterPersistenceKinds(types);
  RegisterEnergyKinds(types);
  RegisterPresentationKinds(types);
}

std::filesystem::path DefaultContentFolder() {
  const std::vector<ContentPlace> places = ContentPlaces();
  const ContentFolder found = FindContentFolder({}, places);
  if (found.Found()) return found.path;
  // None is there: the first place that applies, so that loading it names a path.
  for (const ContentPlace& place : places)
    if (!place.path.empty()) return place.path;
  // Reached only when every place has an empty path; the name is relative to the working
  // directory.
  return "content";
}

ContentErrors LoadGameContent(Engine& engine, const std::filesystem::path& folder, ContentStats* stats) {
  RegisterGameKinds(engine.Types());
  // A launch whose energy does not outlive the process (no preferences file: tests, tools)
  // starts it full, as a first launch does, whatever the launches before it spent.
  if (TimeBasedValues& energy = EnergyLibrary(); !energy.Lasting()) energy.Set(kEnergyKind, kMaxEnergy);
  ContentLoader loader(engine);
  ContentErrors errors = loader.LoadFolder(folder);
  // The figures are handed out even when the load had errors, so a caller must judge success by
  // the returned list.
  if (stats) *stats = loader.Stats();
  return errors;
}

void PrintContentErrors(const ContentErrors& errors, std::ostream& out) {
  for (const auto& e : errors) out << Format(e) << '\n';
  if (!errors.empty()) out << errors.size() << (errors.size() == 1 ? " error" : " errors") << '\n';
}

std::string ChooseCharacter(Engine& engine, const std::string& id) {
  auto* characters = engine.Assets().Find<CharacterDatabase>("Characters");
  auto* current = engine.Assets().Find<SharedValue<std::string>>("CurrentCharacter");
  if (!characters || !current) return "the content has no Characters database and CurrentCharacter value";
  characters->Initialize();
  if (!characters->Find(id)) {
    std::string known;
    // The separator is left out before the first key, which gives "a, b, c".
    for (const std::string& key : characters->Keys()) known += (known.empty() ? "" : ", ") + key;
    return "no character \"" + id + "\" (the characters are: " + known + ")";
  }
  // The value changes only once the id is known to exist, so a refused id leaves the earlier
  // choice in place.
  current->SetValue(id);
  return std::string();
}

}  // namespace yg
