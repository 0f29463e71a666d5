#pragma once
// The engine: owns the asset registry, the scenes, the frame loop and the
// timed routines. Headless and deterministic when stepped with a fixed dt.
//
// One Step(dt), in order:
//   1. time: deltas, time scale, frame count
//   2. scene operations: pending loads, activations and unloads
//   3. first runs of components enabled since the last frame, then the frame's input: key
//      states, and the current event system's pointer events
//   4. fixed steps that fit into the scaled time (OnFixedStep, the physics world's contacts,
//      then the fixed step hook)
//   5. first runs of components enabled during the fixed steps
//   6. OnFrame, then tweens and the time-scale change advance
//   7. routines waiting on seconds, a frame, an operation or another routine
//   8. OnLateFrame
//   9. routines waiting for the end of the frame
//  10. deferred destroys
// A handler that throws is abandoned and logged as an error with its object's name.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/asset_registry.h"
#include "platform/engine/component.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/localization/localization.h"
#include "platform/log/logger.h"
#include "platform/render/material.h"

namespace yg {

class TypeRegistry;
class PhysicsWorld;
class Input;
class Screen;
class UiWorld;
class TweenService;
class TimeScaleService;

struct EngineSettings {
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 1.0f / 3.0f;
  // Weight of the newest frame in the smoothed delta.
  float smoothing = 0.2f;
};

class Engine {
 public:
  explicit Engine(EngineSettings settings = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  Time& GetTime() { return time_; }
  const Time& GetTime() const { return time_; }
  Logger& Log() { return log_; }
  // Texts by key in the current language, from the localization tables of the content.
  Localization& Texts() { return texts_; }
  const Localization& Texts() const { return texts_; }
  AssetRegistry& Assets() { return assets_; }
  // The described kinds: what content can create, wire and save. Holds the platform's own kinds.
  TypeRegistry& Types() { return *types_; }
  SceneManager& Scenes() { return scenes_; }
  // Global fog and sky.
  RenderSettings& Render() { return render_; }
  // The physics world: colliders, contacts (stepped in each fixed step) and queries.
  PhysicsWorld& Physics() { return *physics_; }
  const PhysicsWorld& Physics() const { return *physics_; }
  // Raw keys and pointer reports from the front end, read during the frame.
  Input& GetInput() { return *input_; }
  // Screen size, DPI and the enabled cameras.
  Screen& GetScreen() { return *screen_; }
  const Screen& GetScreen() const { return *screen_; }
  // Canvases, raycasters and event systems.
  UiWorld& Ui() { return *ui_; }
  TweenService& Tweens() { return *tweens_; }
  // The feedback library's time-scale change.
  TimeScaleService& TimeScale() { return *timeScale_; }

  // Advances one frame of `dt` real seconds.
  void Step(float dt);
  // Advances `frames` frames of `dt` each.
  void Run(int frames, float dt);
  // Puts the clock at a moment kept from another session (a resumed run): the frame timing
  // becomes `to` with `fixedBacklog` seconds not yet taken by fixed steps, and routines waiting
  // on seconds or frames keep the time they had left.
  void MoveClock(const Time& to, double fixedBacklog);
  // Scaled seconds not yet taken by fixed steps.
  double FixedBacklog() const { return fixedAccumulator_; }

  // Creates a root object in the active scene.
  SceneObject& CreateObject(std::string name);
  // Creates an object in no scene: it runs no moment until it is added to a live scene.
  std::unique_ptr<SceneObject> CreateDetached(std::string name);
  // Deep-copies `original` into a detached tree, references inside the copy remapped.
  std::unique_ptr<SceneObject> CloneDetached(const SceneObject& original);
  // Deep-copies `original` with its components and children into `parent` (or the active
  // scene's root), remapping references inside the copy. The copy gets its created and
  // enabled moments at once and its first run before its next frame.
  SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr);
  SceneObject& Instantiate(const SceneObject& original, const Vector3& position, const Quaternion& rotation,
                           SceneObject* parent = nullptr);

  // Destroys at the end of the frame.
  void Destroy(SceneObject& object);
  void Destroy(Component& component);
  // Destroys now: disabled and destroyed moments run before this returns.
  void DestroyImmediate(SceneObject& object);
  void DestroyImmediate(Component& component);

  // Application moments, delivered to every active and enabled component.
  void SetApplicationPaused(bool paused);
  void Quit();
  bool IsQuitting() const { return quitting_; }

  // Called after each fixed step's OnFixedStep and the physics world's step.
  void SetFixedStepHook(std::function<void()> hook) { fixedStepHook_ = std::move(hook); }

  // Runs `call`, logging an exception it throws as an error with `context`'s name.
  template <typename F>
  void Guard(const Object* context, std::string_view what, F&& call) {
    try {
      call();
    } catch (const std::exception& e) {
      ReportException(context, what, e.what());
    } catch (...) {
      ReportException(context, what, "unknown exception");
    }
  }

  // Engine-internal notifications from scene objects and components.
  void ComponentAttached(Component& component);
  void HierarchyActivated(SceneObject& object);
  void HierarchyDeactivated(SceneObject& object);
  void ComponentEnabledChanged(Component& component);
  RoutineHandle StartRoutine(Component& owner, Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopRoutinesOf(const Component& owner);
  void BuildAndActivate(Scene& scene, const SceneBuilder& builder);
  void DestroySceneContent(Scene& scene);
  bool IsRoutineRunning(RoutineHandle handle) const;
  uint64_t NextObjectId() { return nextObjectId_++; }
  // Counts the placement changes that can move an interface element (parents and local
  // scales; an element's rectangle does not follow its object's position or rotation), so
  // that canvases need not rebuild whenever something in the world moves.
  void NoteLayoutChange() {
    ++transformEpoch_;
    ++layoutEpoch_;
  }
  uint64_t LayoutEpoch() const { return layoutEpoch_; }
  // Counts changes of local placements and parents, so that caches of world placements
  // (the physics world's shapes) know when to refresh.
  void NoteTransformChange() { ++transformEpoch_; }
  uint64_t TransformEpoch() const { return transformEpoch_; }

 private:
  // A per-step list laid out for its walk: the components in walk order, contiguous, and the
  // runs of consecutive components that share their kind's call of the moment. A walk calls
  // straight through a run, with no virtual dispatch and no test per component; the list is
  // rebuilt only when components joined or left it since the last walk.
  struct MomentRun {
    ComponentKind::MomentCall call;
    uint32_t begin;
    uint32_t end;
  };
  struct MomentEntry {
    Component* component;
    ComponentKind::MomentCall call;
  };
  struct MomentList {
    std::vector<Component*> items;
    std::vector<MomentRun> runs;
    // Kept beside `items` while the list is rebuilt, then cleared: joins since the last walk.
    std::vector<MomentEntry> entries;
    std::vector<MomentEntry> pending;
    // Components that left since the list was rebuilt (their places read null).
    size_t holes = 0;
    bool walking = false;
  };
  struct MomentKey {
    int order;
    uint64_t sequence;
    bool operator<(const MomentKey& o) const { return order != o.order ? order < o.order : sequence < o.sequence; }
  };
  static MomentKey KeyOf(const Component& c);
  struct RoutineEntry {
    uint32_t id;
    Routine::Handle handle;
    Ref<Component> owner;
    bool dead;
    bool running;
  };

  void Activate(Component& c);
  void Deactivate(Component& c);
  void FlushFirstRuns();
  void AddToMoments(Component& c);
  void RemoveFromMoments(Component& c);
  void Insert(MomentList& list, Component& c, ComponentKind::MomentCall call);
  void Remove(MomentList& list, Component& c);
  void Settle(MomentList& list);
  void Walk(MomentList& list, std::string_view what);
  void ResumeRoutines(bool endOfFrame);
  void Resume(size_t index);
  std::unique_ptr<SceneObject> CloneTree(const SceneObject& original, ReferenceMap& map,
                                         std::vector<Component*>& copies);
  void CompactRoutines();
  void FlushDestroys();
  void DestroyComponents(SceneObject& object);
  void ForEachLiveComponent(const std::function<void(Component&)>& fn);
  void ReportException(const Object* context, std::string_view what, std::string_view message);

  EngineSettings settings_;
  Time time_;
  Logger log_;
  Localization texts_;
  std::unique_ptr<TypeRegistry> types_;
  std::unique_ptr<PhysicsWorld> physics_;
  std::unique_ptr<Input> input_;
  std::unique_ptr<Screen> screen_;
  std::unique_ptr<UiWorld> ui_;
  std::unique_ptr<TweenService> tweens_;
  std::unique_ptr<TimeScaleService> timeScale_;
  RenderSettings render_;
  AssetRegistry assets_;
  SceneManager scenes_;
  MomentList frame_, fixed_, late_;
  std::vector<Ref<Component>> firstRuns_;
  std::vector<Ref<SceneObject>> destroyObjects_;
  std::vector<Ref<Component>> destroyComponents_;
  std::vector<RoutineEntry> routines_;
  std::function<void()> fixedStepHook_;
  double fixedAccumulator_ = 0;
  uint64_t nextObjectId_ = 1;
  uint64_t transformEpoch_ = 1;
  uint64_t layoutEpoch_ = 1;
  uint32_t nextRoutineId_ = 1;
  uint32_t runningRoutine_ = 0;
  bool quitting_ = false;
  bool shuttingDown_ = false;
};

}  // namespace yg
