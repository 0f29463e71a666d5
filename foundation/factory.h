#pragma once
// Factory<T>: a component that spawns instances from an array of blueprints chosen by a
// selection rule, places them by a location rule and keeps a bounded list of them.
//
// T is the blueprint kind: `Template` (the plain factory, authored as "Factory") or a data
// asset that knows how to make an object (`EnemySpawner`); derived factories override the
// instantiation step, Spawn(blueprint, target), only.

#include <algorithm>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/content/template.h"
#include "platform/engine/component.h"
#include "platform/engine/engine.h"
#include "platform/engine/run_state.h"
#include "platform/random/random.h"
#include "platform/reactive/signal.h"
#include "platform/reflect/enum_names.h"

namespace yg {

template <typename T>
class KindBuilder;

template <typename T>
class Factory : public Component {
 public:
  static constexpr std::string_view kKindName = "Factory";

  // How SelectBlueprint picks the next blueprint.
  enum class SpawnSelection { None = 0, Save = 1, Random = 2, Sequential = 3, Shuffle = 4 };
  static constexpr EnumValue kSpawnSelectionNames[] = {
      {"None", 0}, {"Save", 1}, {"Random", 2}, {"Sequential", 3}, {"Shuffle", 4}};
  friend std::span<const EnumValue> EnumNames(SpawnSelection) { return kSpawnSelectionNames; }
  // Where a new instance is placed once made.
  enum class SpawnLocation { Default = 0, SameSceneAsTarget = 1, ChildOfTarget = 2, DontDestroyOnLoad = 3 };
  static constexpr EnumValue kSpawnLocationNames[] = {
      {"Default", 0}, {"SameSceneAsTarget", 1}, {"ChildOfTarget", 2}, {"DontDestroyOnLoad", 3}};
  friend std::span<const EnumValue> EnumNames(SpawnLocation) { return kSpawnLocationNames; }

  Factory() = default;
  Factory(const Factory&) = default;

  // Adds the factory's fields and operations to the description of `D`, this kind or one
  // derived from it (derived kinds call it from their own Describe). Defined in
  // foundation/factory_kind.h.
  template <typename D>
  static void DescribeFactory(KindBuilder<D>& k);
  // Describes its authored fields and operations.
  static void Describe(KindBuilder<Factory>& k) { DescribeFactory(k); }

  std::vector<Ref<T>> blueprints;
  // Where new instances appear: its position and rotation.
  Ref<SceneObject> spawnTarget;
  int maxInstances = 1;
  bool spawnOnAwake = false;
  SpawnSelection spawnSelection = SpawnSelection::None;
  SpawnLocation spawnLocation = SpawnLocation::Default;
  // When full, destroy the oldest instance to make room.
  bool destroyOldest = false;
  // Raised with each new instance.
  ObjectSignal OnSpawn;
  // The index last chosen; the one `None` keeps using.
  int currentBlueprintIndex = 0;

  // Replaces the blueprints.
  void SetBlueprints(std::vector<Ref<T>> newBlueprints) { blueprints = std::move(newBlueprints); }
  // The instances made so far, oldest first; destroyed ones stay listed (as none) and count.
  const std::vector<Ref<SceneObject>>& Instances() const { return state_->instances; }
  // The permutation Shuffle walks; empty until first used.
  const std::vector<int>& ShuffleIndices() const { return state_->shuffleIndices; }

  // Makes one instance when there are blueprints, a target and room for it, places it,
  // lists it and raises OnSpawn with it.
  virtual void Spawn();
  // Instantiates `blueprint` at `target`'s position and rotation, named like the blueprint's
  // object; the new object, or nullptr. The base makes templates only.
  virtual SceneObject* Spawn(T* blueprint, SceneObject* target);
  // The blueprint chosen by spawnSelection (stored in currentBlueprintIndex); logs an error and
  // returns nullptr without blueprints. Throws std::out_of_range for `None` with an index
  // outside the array.
  virtual T* SelectBlueprint();
  // The index following `i` in the current permutation (built anew when the number of
  // blueprints changed); an `i` not in it gives the first entry.
  virtual int Shuffle(int i);
  // The index for `Save`; no factory provides one, so it throws.
  virtual int GetSave();

  void OnCreated() override {
    if (spawnOnAwake) Spawn();
  }

 private:
  // Run-time state: a copy of a live factory starts with no instances, no permutation and
  // Sequential at the start, so it never destroys or counts the original's instances.
  struct State {
    std::vector<int> shuffleIndices;
    std::vector<Ref<SceneObject>> instances;
    // The position Sequential takes next.
    int sequentialIndex = 0;
  };
  RunState<State> state_;
};

template <typename T>
void Factory<T>::Spawn() {
  if (blueprints.empty()) return;
  SceneObject* target = spawnTarget.Get();
  if (!target) {
    LogWarning("Factory '" + Owner().Name() + "' : Cannot spawn as there are no spawn target or factory blueprints");
    return;
  }
  const int count = static_cast<int>(state_->instances.size());
  // With no instance listed there is nothing to make room with (a maxInstances of 0).
  if (count == maxInstances && destroyOldest && !state_->instances.empty()) {
    Ref<SceneObject> oldest = std::move(state_->instances.front());
    state_->instances.erase(state_->instances.begin());
    if (SceneObject* object = oldest.Get()) GetEngine().Destroy(*object);
  }
  if (static_cast<int>(state_->instances.size()) >= maxInstances) return;

  SceneObject* instance = Spawn(SelectBlueprint(), target);
  if (!instance) return;
  switch (spawnLocation) {
    case SpawnLocation::DontDestroyOnLoad: GetEngine().Scenes().KeepAcrossLoads(*instance); break;
    case SpawnLocation::ChildOfTarget: instance->SetParent(target); break;
    case SpawnLocation::SameSceneAsTarget: {
      // Scene objects move between scenes by their root: under the target's root, then back
      // to the root of what is now the target's scene.
      Scene* scene = target->GetScene();
      if (instance->Parent() || instance->GetScene() == scene) break;
      SceneObject* targetRoot = target;
      while (targetRoot->Parent()) targetRoot = targetRoot->Parent();
      instance->SetParent(targetRoot);
      instance->SetParent(nullptr);
      break;
    }
    case SpawnLocation::Default: break;
  }
  state_->instances.emplace_back(instance);
  OnSpawn.Invoke(instance);
}

template <typename T>
SceneObject* Factory<T>::Spawn(T* blueprint, SceneObject* target) {
  if constexpr (std::is_base_of_v<Template, T>) {
    if (!blueprint || !blueprint->Root() || !target) return nullptr;
    const Transform& at = target->GetTransform();
    SceneObject& copy = GetEngine().Instantiate(*blueprint->Root(), at.Position(), at.Rotation());
    copy.SetName(blueprint->Root()->Name());
    return &copy;
  } else {
    (void)blueprint;
    (void)target;
    return nullptr;
  }
}

template <typename T>
T* Factory<T>::SelectBlueprint() {
  if (blueprints.empty()) {
    LogError("Factory '" + Owner().Name() + "' could not spawn anything as there are no blueprints set up");
    return nullptr;
  }
  const int count = static_cast<int>(blueprints.size());
  int index = currentBlueprintIndex;
  switch (spawnSelection) {
    case SpawnSelection::Save: index = GetSave(); break;
    case SpawnSelection::Random: index = GlobalRandom().Range(0, count); break;
    case SpawnSelection::Sequential:
      index = state_->sequentialIndex % count;
      state_->sequentialIndex = (index + 1) % count;
      break;
    case SpawnSelection::Shuffle: index = Shuffle(currentBlueprintIndex); break;
    case SpawnSelection::None:
    default: break;
  }
  if (index < 0 || index >= count)
    throw std::out_of_range("Factory '" + Owner().Name() + "' : blueprint index " + std::to_string(index) +
                            " is out of range for " + std::to_string(count) + " blueprints");
  currentBlueprintIndex = index;
  return blueprints[static_cast<size_t>(index)].Get();
}

template <typename T>
int Factory<T>::Shuffle(int i) {
  const int count = static_cast<int>(blueprints.size());
  if (count == 0) throw std::out_of_range("Factory '" + Owner().Name() + "' : no blueprints to shuffle");
  if (static_cast<int>(state_->shuffleIndices.size()) != count) {
    std::vector<std::pair<float, int>> keyed;
    keyed.reserve(static_cast<size_t>(count));
    for (int k = 0; k < count; ++k) keyed.emplace_back(GlobalRandom().Value(), k);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    state_->shuffleIndices.clear();
    for (const auto& entry : keyed) state_->shuffleIndices.push_back(entry.second);
  }
  const auto found = std::find(state_->shuffleIndices.begin(), state_->shuffleIndices.end(), i);
  const int position = found == state_->shuffleIndices.end() ? -1 : static_cast<int>(found - state_->shuffleIndices.begin());
  return state_->shuffleIndices[static_cast<size_t>((position + 1) % count)];
}

template <typename T>
int Factory<T>::GetSave() {
  throw std::logic_error("Factory '" + Owner().Name() + "' : GetSave() is not implemented");
}

// The plain factory of templates, authored as "Factory".
extern template class Factory<Template>;

}  // namespace yg
