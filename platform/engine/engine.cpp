/*
 * Runs the frame loop and carries components through their lifecycle, with deferred destruction,
 * tree copying and coroutine routines alongside. A component enters through Activate, waits in
 * firstRuns_ for its first run, and then joins the sorted moment lists that Walk goes through in
 * Step. Handlers may create, move, disable or destroy things while the engine is iterating, so
 * loops that call them work on snapshots of Ref handles or on indices, and state flags are set
 * before the handler they belong to. Destroy requests and finished routines are only marked or
 * queued, and Step clears them at its end.
 */
#include "platform/engine/engine.h"

#include <algorithm>
#include <unordered_map>

#include <fmt/format.h>

#include "platform/content/platform_kinds.h"
#include "platform/feedback/time_scale_service.h"
#include "platform/input/input.h"
#include "platform/physics/physics_world.h"
#include "platform/render/screen.h"
#include "platform/tween/tween_service.h"
#include "platform/ui/ui_world.h"
#include "platform/reflect/type_registry.h"

namespace yg {

namespace {
// Waits on seconds resume once the clock is within this of their end, so that
// frame times such as 0.1 that do not add up exactly still end a wait on time.
constexpr double kWaitTolerance = 1e-5;

}  // namespace

// Members are built in the order the class declares them. The physics and UI worlds therefore
// receive this engine while assets_ and scenes_ do not exist yet, and their constructors must not
// reach for either.
Engine::Engine(EngineSettings settings)
    : settings_(settings), types_(std::make_unique<TypeRegistry>()),
      physics_(std::make_unique<PhysicsWorld>(*this)),
      input_(std::make_unique<Input>()), screen_(std::make_unique<Screen>()),
      ui_(std::make_unique<UiWorld>(*this)), tweens_(std::make_unique<TweenService>()),
      timeScale_(std::make_unique<TimeScaleService>(time_)),
      assets_(this), scenes_(*this) {
  RegisterPlatformKinds(*types_);
  input_->SetLogger(&log_);
  time_.fixedDeltaTime = settings.fixedDeltaTime;
  time_.fixedUnscaledDeltaTime = settings.fixedDeltaTime;
  time_.maximumDeltaTime = settings.maximumDeltaTime;
}

Engine::~Engine() {
  // Set before anything is torn down, so that StartRoutine refuses routines that disabled or
  // destroyed handlers ask for during the unload.
  shuttingDown_ = true;
  physics_->Shutdown();
  scenes_.UnloadAll();
  // Routine handles do not own their coroutine frames, so those still suspended are destroyed by
  // hand. Entries that already finished hold an empty handle and are skipped.
  for (auto& r : routines_)
    if (r.handle) r.handle.destroy();
  routines_.clear();
}

// ---------------------------------------------------------------------------
// Frame loop

void Engine::Step(float dt) {
  Time& t = time_;
  // A stall counts as at most the maximum delta: with the default settings a dt of 2 seconds
  // advances the clock by a third of a second. A negative dt counts as 0.
  t.unscaledDeltaTime = std::clamp(dt, 0.0f, t.maximumDeltaTime);
  t.deltaTime = t.unscaledDeltaTime * t.timeScale;
  // The first frame has no history and takes its delta as it is. Later ones move part of the way:
  // from 0.02 with a new delta of 0.04 and a weight of 0.2, the result is 0.024.
  t.smoothDeltaTime = t.frameCount == 0 ? t.deltaTime
                                        : t.smoothDeltaTime + (t.deltaTime - t.smoothDeltaTime) * settings_.smoothing;
  // Real time covered by one fixed step: 0.02 at time scale 0.5 spans 0.04 real seconds. A scale
  // of 0 keeps the plain value rather than dividing by zero.
  t.fixedUnscaledDeltaTime = t.timeScale > 0 ? t.fixedDeltaTime / t.timeScale : t.fixedDeltaTime;
  t.time += t.deltaTime;
  t.unscaledTime += t.unscaledDeltaTime;
  ++t.frameCount;

  // Scene operations come before the first runs, so that components activated by a load get their
  // first run, and can join the walks, in this same frame.
  scenes_.Update();
  FlushFirstRuns();
  input_->BeginFrame();
  input_->Process();

  fixedAccumulator_ += t.deltaTime;
  t.inFixedStep = true;
  // With a fixed step of 0.02 and a frame of 0.05, two steps run and 0.01 stays for the next
  // frame. The tolerance lets a step run that rounding left a hair short, so the accumulator can
  // end slightly below zero. The test for a positive step keeps the loop from running forever.
  while (t.fixedDeltaTime > 0 && fixedAccumulator_ + kWaitTolerance >= t.fixedDeltaTime) {
    fixedAccumulator_ -= t.fixedDeltaTime;
    t.fixedTime += t.fixedDeltaTime;
    Walk(fixed_, "OnFixedStep");
    physics_->Step();
    if (fixedStepHook_) Guard(nullptr, "the fixed step hook", fixedStepHook_);
  }
  t.inFixedStep = false;
  FlushFirstRuns();

  Walk(frame_, "OnFrame");
  Guard(nullptr, "tweens", [&] { tweens_->Step(t.deltaTime, t.unscaledDeltaTime); });
  timeScale_->Step(t.unscaledDeltaTime);
  ResumeRoutines(false);
  Walk(late_, "OnLateFrame");
  ResumeRoutines(true);
  FlushDestroys();
  // Entries leave routines_ only here while the engine runs, so the indices used by Resume and
  // ResumeRoutines stay valid through the passes above.
  CompactRoutines();
}

void Engine::Run(int frames, float dt) {
  for (int i = 0; i < frames; ++i) Step(dt);
}

// The array pointers are taken once, after Settle. They hold for the whole walk because Insert
// only touches `pending` and Remove only nulls a slot in place.
void Engine::Walk(MomentList& list, std::string_view what) {
  Settle(list);
  list.walking = true;
  Component* const* items = list.items.data();
  const MomentRun* runs = list.runs.data();
  const size_t runCount = list.runs.size();
  size_t r = 0;
  size_t i = 0;
  // The handler is guarded outside the tight loop; after a throw the walk reports it and
  // carries on with the next component. Each run is called through its kind's loop.
  while (r < runCount) {
    try {
      for (; r < runCount; ++r) {
        const MomentRun run = runs[r];
        // After a throw the same run is entered again, and this test keeps the index from going
        // back to the run's start. If component 1 of a run covering 0 to 2 throws, the walk
        // resumes at 2.
        if (i < run.begin) i = run.begin;
        run.call(items, i, run.end, list.holes);
      }
    } catch (const std::exception& e) {
      // Relies on the run's loop leaving `i` at the component whose handler threw; stepping past
      // it is what lets the walk go on.
      ReportException(items[i], what, e.what());
      ++i;
    } catch (...) {
      ReportException(items[i], what, "unknown exception");
      ++i;
    }
  }
  list.walking = false;
}

void Engine::ReportException(const Object* context, std::string_view what, std::string_view message) {
  const Object* where = context;
  std::string kind;
  // A null context is allowed, since the cast then yields null and the message goes out without an
  // object. For a component the log points at its owner and the text names the kind, as in "bad
  // index (in Door.OnFrame)".
  if (auto* c = dynamic_cast<const Component*>(context)) {
    kind = std::string(c->KindName()) + ".";
    where = &c->Owner();
  }
  log_.Error(fmt::format("{} (in {}{})", message, kind, what), where);
}

// ---------------------------------------------------------------------------
// Moment lists: kept sorted by (execution order, creation order). Removal
// leaves a hole and additions wait in `pending` until the next walk begins,
// so a walk never sees the list move under it.

Engine::MomentKey Engine::KeyOf(const Component& c) { return {c.Kind().executionOrder, c.InstanceId()}; }

void Engine::Insert(MomentList& list, Component& c, ComponentKind::MomentCall call) { list.pending.push_back({&c, call}); }

void Engine::Remove(MomentList& list, Component& c) {
  const auto same = [&](const MomentEntry& e) { return e.component == &c; };
  // A component that joined and left between two walks is still only in `pending`, and can be
  // erased there without leaving a hole.
  auto p = std::find_if(list.pending.begin(), list.pending.end(), same);
  if (p != list.pending.end()) {
    list.pending.erase(p);
    return;
  }
  const MomentKey key = KeyOf(c);
  // Holes keep their place, so search by key over the live neighbours.
  auto it = std::lower_bound(list.entries.begin(), list.entries.end(), key, [&](const MomentEntry& e, const MomentKey& k) {
    // A hole counts as smaller than every key, which can send the search the wrong way. With keys
    // 1, 5, hole, 9 and a search for 5, the probe hits the hole, moves right and ends at 9, so the
    // scan below has to find it.
    return e.component ? KeyOf(*e.component) < k : true;
  });
  // Holes may break the ordering the search relies on; fall back to a scan.
  if (it == list.entries.end() || it->component != &c) it = std::find_if(list.entries.begin(), list.entries.end(), same);
  // Finding nothing is a normal outcome: a component that disables itself inside OnFirstRun is
  // already marked started but has not joined a list yet.
  if (it != list.entries.end()) {
    // `entries` and `items` match index for index since the last Settle. The null in `items` is
    // what a walk under way sees; the one in `entries` is what the next Settle erases.
    it->component = nullptr;
    list.items[static_cast<size_t>(it - list.entries.begin())] = nullptr;
    ++list.holes;
  }
}

void Engine::Settle(MomentList& list) {
  if (!list.holes && list.pending.empty()) return;
  if (list.holes) {
    // Holes must go before the merge, because its comparison dereferences each entry's component.
    std::erase_if(list.entries, [](const MomentEntry& e) { return e.component == nullptr; });
    list.holes = 0;
  }
  if (!list.pending.empty()) {
    auto byKey = [](const MomentEntry& a, const MomentEntry& b) { return KeyOf(*a.component) < KeyOf(*b.component); };
    std::sort(list.pending.begin(), list.pending.end(), byKey);
    // Kept as an offset, not an iterator, since the insert may reallocate. Both halves are sorted
    // at this point, so a merge is enough to restore the whole order.
    const auto middle = static_cast<std::ptrdiff_t>(list.entries.size());
    list.entries.insert(list.entries.end(), list.pending.begin(), list.pending.end());
    std::inplace_merge(list.entries.begin(), list.entries.begin() + middle, list.entries.end(), byKey);
    list.pending.clear();
  }
  list.items.clear();
  list.runs.clear();
  for (const MomentEntry& e : list.entries) {
    const auto index = static_cast<uint32_t>(list.items.size());
    // A new run begins wherever the call differs from the previous component's. Calls A, A, B, A
    // give the runs 0 to 2, 2 to 3 and 3 to 4, ends excluded; equal calls are not gathered, as
    // that would break the execution order.
    if (list.runs.empty() || list.runs.back().call != e.call) list.runs.push_back({e.call, index, index});
    list.items.push_back(e.component);
    list.runs.back().end = index + 1;
  }
}

static void VirtualFrame(Component& c) { c.OnFrame(); }
static void VirtualFixedStep(Component& c) { c.OnFixedStep(); }
static void VirtualLateFrame(Component& c) { c.OnLateFrame(); }

// Called only for components that are live and have been started. The kind's moment mask must not
// change while a component is listed, since RemoveFromMoments reads it again to know which lists
// to search.
void Engine::AddToMoments(Component& c) {
  const uint32_t m = c.Kind().moments;
  const ComponentKind& kind = c.Kind();
  // A kind described without its own calls falls back to the virtual moment.
  using detail::CallRun;
  if (m & kMomentFrame) Insert(frame_, c, kind.frame ? kind.frame : &CallRun<&VirtualFrame>);
  if (m & kMomentFixedStep) Insert(fixed_, c, kind.fixedStep ? kind.fixedStep : &CallRun<&VirtualFixedStep>);
  if (m & kMomentLateFrame) Insert(late_, c, kind.lateFrame ? kind.lateFrame : &CallRun<&VirtualLateFrame>);
}

void Engine::RemoveFromMoments(Component& c) {
  const uint32_t m = c.Kind().moments;
  if (m & kMomentFrame) Remove(frame_, c);
  if (m & kMomentFixedStep) Remove(fixed_, c);
  if (m & kMomentLateFrame) Remove(late_, c);
}

// ---------------------------------------------------------------------------
// Lifecycle

static bool InLiveScene(const SceneObject& object) {
  // An object in no scene, or in a scene still being built, counts as not live, so its components
  // wait for HierarchyActivated.
  const Scene* scene = object.GetScene();
  return scene && scene->IsLive();
}

void Engine::ComponentAttached(Component& c) {
  if (c.Owner().ActiveInHierarchy() && InLiveScene(c.Owner())) Activate(c);
}

void Engine::Activate(Component& c) {
  if (c.destroyed_) return;
  if (!c.created_) {
    // Marked before the call so that a nested activation from OnCreated does not run it twice. The
    // enabled flag is tested only afterwards, so a disabled component on an active object still
    // gets OnCreated.
    c.created_ = true;
    Guard(&c, "OnCreated", [&] { c.OnCreated(); });
  }
  // Tested after OnCreated because that handler may have disabled or destroyed the component,
  // switched its object off, or already brought it live through a nested call.
  if (c.live_ || !c.enabled_ || c.destroyed_ || !c.Owner().ActiveInHierarchy()) return;
  c.live_ = true;
  Guard(&c, "OnEnabled", [&] { c.OnEnabled(); });
  if (!c.live_) return;
  // A component that had its first run before goes straight back to the lists. Otherwise it is
  // queued, and the flag keeps switching it off and on before the flush from queueing it twice.
  if (c.started_) {
    AddToMoments(c);
  } else if (!c.firstRunQueued_) {
    c.firstRunQueued_ = true;
    firstRuns_.emplace_back(&c);
  }
}

// Does not touch the component's routines: one that is merely disabled keeps them, while
// deactivating or destroying its object stops them first. A first run still queued is left there,
// and FlushFirstRuns skips it.
void Engine::Deactivate(Component& c) {
  if (!c.live_) return;
  c.live_ = false;
  if (c.started_) RemoveFromMoments(c);
  Guard(&c, "OnDisabled", [&] { c.OnDisabled(); });
}

void Engine::ComponentEnabledChanged(Component& c) {
  if (c.enabled_) {
    if (c.Owner().ActiveInHierarchy() && InLiveScene(c.Owner())) Activate(c);
  } else {
    Deactivate(c);
  }
}

void Engine::HierarchyActivated(SceneObject& object) {
  if (!object.ActiveInHierarchy()) return;
  Ref<SceneObject> self(&object);
  // Indexed with the size read again each time, because a moment may attach further components to
  // this object and reallocate the vector. Activate does nothing more for those already live.
  for (size_t i = 0; i < object.components_.size() && self && object.ActiveInHierarchy(); ++i)
    Activate(*object.components_[i]);
  // Children may be moved away by these moments: walk a snapshot of them.
  std::vector<Ref<SceneObject>> children;
  children.reserve(object.children_.size());
  for (const auto& child : object.children_) children.emplace_back(child.get());
  for (auto& child : children)
    if (self && object.ActiveInHierarchy() && child && child->Parent() == &object) HierarchyActivated(*child);
}

void Engine::HierarchyDeactivated(SceneObject& object) {
  if (object.ActiveInHierarchy()) return;
  Ref<SceneObject> self(&object);
  for (size_t i = 0; i < object.components_.size() && self; ++i) {
    Component& c = *object.components_[i];
    // Routines stop before OnDisabled runs, and StartRoutine refuses new ones because the object
    // is already inactive.
    StopRoutinesOf(c);
    Deactivate(c);
  }
  std::vector<Ref<SceneObject>> children;
  children.reserve(object.children_.size());
  for (const auto& child : object.children_) children.emplace_back(child.get());
  for (auto& child : children)
    if (self && child && child->Parent() == &object) HierarchyDeactivated(*child);
}

void Engine::FlushFirstRuns() {
  while (!firstRuns_.empty()) {
    std::vector<Ref<Component>> batch;
    // First runs can enable more components, which land in the emptied firstRuns_ and are taken by
    // the next pass, so none is left queued on return.
    batch.swap(firstRuns_);
    for (auto& ref : batch) {
      Component* c = ref.Get();
      if (!c) continue;
      c->firstRunQueued_ = false;
      // A component disabled since it was queued is passed over with its mark cleared, so enabling
      // it later queues it again.
      if (!c->live_ || c->started_) continue;
      c->started_ = true;
      Guard(c, "OnFirstRun", [&] { c->OnFirstRun(); });
      // OnFirstRun may have destroyed or disabled the component, so both are checked before it
      // joins the lists.
      if (ref && c->live_) AddToMoments(*c);
    }
    // Keep the buffer for the next flush when nothing was queued meanwhile.
    if (firstRuns_.empty()) {
      batch.clear();
      firstRuns_.swap(batch);
    }
  }
}

// ---------------------------------------------------------------------------
// Objects

SceneObject& Engine::CreateObject(std::string name) {
  Scene* scene = scenes_.ActiveScene();
  // The scene made here becomes the active one, so later calls reuse it instead of adding another.
  if (!scene) {
    scene = &scenes_.CreateScene("Untitled");
    scenes_.SetActiveScene(*scene);
  }
  return scene->CreateObject(std::move(name));
}

namespace {
class TreeMap : public ReferenceMap {
 public:
  explicit TreeMap(const TypeRegistry& types) : types(types) {}
  Object* Map(Object* original) const override {
    auto it = map.find(original);
    // References to things outside the copied tree come back unchanged: a copied door that points
    // at its own handle gets the copied handle, but one that points at the player keeps the same
    // player. Null is never a key and stays null.
    return it == map.end() ? original : it->second;
  }
  const TypeRegistry* Types() const override { return &types; }
  const TypeRegistry& types;
  std::unordered_map<Object*, Object*> map;
};

// Remaps the described fields of a copied component, then lets it remap the rest.
void RemapCopy(const TypeRegistry& types, Component& copy, const ReferenceMap& map) {
  // Each kind lists only its own fields, so the chain of bases is climbed to reach the inherited
  // ones. A copy whose kind is not described goes straight to its own RemapReferences.
  if (const KindDesc* kind = types.KindOfObject(copy))
    for (const KindDesc* k = kind; k; k = k->base)
      for (const FieldDesc& f : k->fields) f.remap(k->self(copy), map);
  copy.RemapReferences(map);
}
}  // namespace

std::unique_ptr<SceneObject> Engine::CloneTree(const SceneObject& original, ReferenceMap& mapBase,
                                               std::vector<Component*>& copies) {
  // The header cannot name TreeMap, which is local to this file, so the map passed in has to be
  // one; CloneDetached makes it.
  auto& map = static_cast<TreeMap&>(mapBase);
  auto copy = std::make_unique<SceneObject>(*this, original.Name());
  copy->SetInstanceId(NextObjectId());
  map.map[const_cast<SceneObject*>(&original)] = copy.get();
  copy->layer_ = original.layer_;
  copy->tags_ = original.tags_;
  copy->activeSelf_ = original.activeSelf_;
  // The copy has no parent yet, so its own flag alone decides whether it is active.
  copy->activeInHierarchy_ = original.activeSelf_;
  Transform& t = copy->GetTransform();
  t.SetLocalPosition(original.GetTransform().LocalPosition());
  t.SetLocalRotation(original.GetTransform().LocalRotation());
  t.SetLocalScale(original.GetTransform().LocalScale());
  for (const auto& component : original.Components()) {
    if (component->destroyed_) continue;
    std::unique_ptr<Component> clone = component->Kind().clone(*component);
    if (!clone) {
      log_.Error(fmt::format("{} cannot be copied and was left out of the instance", component->KindName()),
                 &original);
      continue;
    }
    // Recorded before Attach takes ownership, since `clone` is null once it has been moved from.
    map.map[component.get()] = clone.get();
    // The copy is in no scene yet, so attaching runs no moment.
    copies.push_back(&copy->Attach(std::move(clone), component->Kind()));
  }
  for (const auto& child : original.Children())
    copy->AdoptChild(CloneTree(*child, map, copies), copy->children_.size());
  return copy;
}

std::unique_ptr<SceneObject> Engine::CreateDetached(std::string name) {
  auto object = std::make_unique<SceneObject>(*this, std::move(name));
  object->SetInstanceId(NextObjectId());
  return object;
}

std::unique_ptr<SceneObject> Engine::CloneDetached(const SceneObject& original) {
  TreeMap map(*types_);
  std::vector<Component*> copies;
  std::unique_ptr<SceneObject> copy = CloneTree(original, map, copies);
  // Remapping waits until the whole tree is copied, because a component may refer to a child or
  // sibling whose copy did not exist when its own was made.
  for (Component* c : copies) Guard(c, "RemapReferences", [&] { RemapCopy(*types_, *c, map); });
  return copy;
}

SceneObject& Engine::Instantiate(const SceneObject& original, SceneObject* parent) {
  std::unique_ptr<SceneObject> copy = CloneDetached(original);
  if (parent) return parent->AddChild(std::move(copy));
  Scene* scene = scenes_.ActiveScene();
  if (!scene) {
    scene = &scenes_.CreateScene("Untitled");
    scenes_.SetActiveScene(*scene);
  }
  return scene->AddRoot(std::move(copy));
}

SceneObject& Engine::Instantiate(const SceneObject& original, const Vector3& position, const Quaternion& rotation,
                                 SceneObject* parent) {
  // Place the copy before its moments run, as if it had been authored there.
  std::unique_ptr<SceneObject> copy = CloneDetached(original);
  SceneObject* placeParent = parent;
  if (placeParent) {
    // Position and rotation are given in world space and turned into the parent's. Under an
    // unrotated, unscaled parent at (10, 0, 0), the position (12, 0, 0) becomes (2, 0, 0). The
    // local scale stays that of the original.
    const Vector3 local = placeParent->GetTransform().InverseTransformPoint(position);
    copy->GetTransform().SetLocalPosition(local);
    copy->GetTransform().SetLocalRotation(Quaternion::Inverse(placeParent->GetTransform().Rotation()) * rotation);
    return placeParent->AddChild(std::move(copy));
  }
  copy->GetTransform().SetLocalPosition(position);
  copy->GetTransform().SetLocalRotation(rotation);
  Scene* scene = scenes_.ActiveScene();
  if (!scene) {
    scene = &scenes_.CreateScene("Untitled");
    scenes_.SetActiveScene(*scene);
  }
  return scene->AddRoot(std::move(copy));
}

void Engine::BuildAndActivate(Scene& scene, const SceneBuilder& builder) {
  // While the scene is not live, components attached by the builder run no moments, so the first
  // OnCreated already finds the scene built. If the builder throws, the error is logged and what
  // it had made goes live anyway.
  scene.live_ = false;
  if (builder) Guard(nullptr, fmt::format("building scene '{}'", scene.Name()), [&] { builder(scene); });
  scene.live_ = true;
  // A root may leave the scene during its moments (kept across loads, reparented): walk a snapshot.
  std::vector<Ref<SceneObject>> roots;
  for (const auto& root : scene.roots_) roots.emplace_back(root.get());
  for (auto& root : roots)
    if (root) HierarchyActivated(*root);
}

void Engine::Destroy(SceneObject& object) {
  if (object.destroying_) return;
  object.destroying_ = true;
  destroyObjects_.emplace_back(&object);
}

void Engine::Destroy(Component& component) {
  if (component.destroyed_) return;
  // No mark is set here, so a component can be queued twice; by the second entry its Ref reads
  // null and is skipped.
  destroyComponents_.emplace_back(&component);
}

void Engine::FlushDestroys() {
  // Handlers run by these destroys may queue more, so the loop repeats until both queues are
  // empty, all within the same frame.
  while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
    std::vector<Ref<Component>> components;
    components.swap(destroyComponents_);
    for (auto& c : components)
      if (c) DestroyImmediate(*c);
    std::vector<Ref<SceneObject>> objects;
    objects.swap(destroyObjects_);
    for (auto& o : objects)
      if (o) DestroyImmediate(*o);
  }
}

void Engine::DestroyComponents(SceneObject& object) {
  // Snapshot the tree so that handlers that destroy or move objects cannot
  // make this walk skip or revisit anything.
  std::vector<Ref<Component>> components;
  std::vector<Ref<SceneObject>> stack{Ref<SceneObject>(&object)};
  while (!stack.empty()) {
    Ref<SceneObject> o = std::move(stack.back());
    stack.pop_back();
    if (!o) continue;
    o->destroying_ = true;
    for (const auto& c : o->components_) components.emplace_back(c.get());
    // Pushed in reverse so that the first child is popped first, which gives parents before
    // children and siblings in order.
    for (size_t i = o->children_.size(); i-- > 0;) stack.emplace_back(o->children_[i].get());
  }
  // The whole tree is disabled before any OnDestroyed runs, so a handler that looks at its
  // neighbours finds them all disabled rather than half of them.
  for (auto& ref : components) {
    if (Component* c = ref.Get()) {
      StopRoutinesOf(*c);
      Deactivate(*c);
    }
  }
  for (auto& ref : components) {
    Component* c = ref.Get();
    if (!c || c->destroyed_) continue;
    c->destroyed_ = true;
    // OnDestroyed pairs with OnCreated: a component that was never activated gets neither. Nothing
    // is freed here; the callers do that.
    if (c->created_) Guard(c, "OnDestroyed", [&] { c->OnDestroyed(); });
  }
}

void Engine::DestroyImmediate(SceneObject& object) {
  Ref<SceneObject> self(&object);
  DestroyComponents(object);
  // A handler may already have destroyed the object, in which case `object` must not be touched
  // again.
  if (!self) return;
  std::unique_ptr<SceneObject> owned = object.DetachFromOwner();
  owned.reset();
}

void Engine::DestroyImmediate(Component& component) {
  Ref<Component> self(&component);
  StopRoutinesOf(component);
  Deactivate(component);
  // OnDisabled may have destroyed the component itself, so the Ref is tested before any of its
  // fields are read.
  if (!self || component.destroyed_) return;
  component.destroyed_ = true;
  if (component.created_) Guard(&component, "OnDestroyed", [&] { component.OnDestroyed(); });
  if (!self) return;
  auto& list = component.Owner().components_;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &component; });
  if (it != list.end()) list.erase(it);
}

void Engine::DestroySceneContent(Scene& scene) {
  // Keeps components that handlers attach during the teardown from being activated. A root that a
  // handler moves to another scene is skipped below and survives the clear.
  scene.live_ = false;
  std::vector<Ref<SceneObject>> roots;
  for (const auto& root : scene.roots_) roots.emplace_back(root.get());
  for (auto& root : roots)
    if (root && root->GetScene() == &scene) DestroyComponents(*root);
  scene.roots_.clear();
}

// ---------------------------------------------------------------------------
// Application moments

void Engine::ForEachLiveComponent(const std::function<void(Component&)>& fn) {
  std::vector<Ref<Component>> live;
  // Plain pointers are enough while collecting, as no handler runs until the list is complete. The
  // calls come after that, hence the Refs and the second live test.
  std::vector<SceneObject*> stack;
  auto collect = [&](Scene& scene) {
    for (auto it = scene.roots_.rbegin(); it != scene.roots_.rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
      SceneObject* o = stack.back();
      stack.pop_back();
      for (const auto& c : o->components_)
        if (c->live_) live.emplace_back(c.get());
      for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
    }
  };
  for (int i = 0; i < scenes_.SceneCount(); ++i) collect(scenes_.GetSceneAt(i));
  collect(scenes_.PersistentScene());
  for (auto& ref : live)
    if (Component* c = ref.Get(); c && c->live_) fn(*c);
}

void Engine::SetApplicationPaused(bool paused) {
  ForEachLiveComponent([&](Component& c) { Guard(&c, "OnApplicationPause", [&] { c.OnApplicationPause(paused); }); });
}

void Engine::Quit() {
  if (quitting_) return;
  // Set before the handlers, so that one calling Quit itself does not start a second round.
  quitting_ = true;
  ForEachLiveComponent([&](Component& c) { Guard(&c, "OnApplicationQuit", [&] { c.OnApplicationQuit(); }); });
}

// ---------------------------------------------------------------------------
// Routines

RoutineHandle Engine::StartRoutine(Component& owner, Routine routine) {
  if (!owner.Owner().ActiveInHierarchy() || owner.destroyed_ || shuttingDown_) {
    log_.Error(fmt::format("Routine couldn't be started because the object '{}' is inactive", owner.Owner().Name()),
               &owner.Owner());
    return {};
  }
  // From here the engine owns the coroutine frame and has to destroy it, in Resume, StopRoutine or
  // the destructor.
  Routine::Handle handle = routine.Release();
  if (!handle) return {};
  const uint32_t id = nextRoutineId_++;
  routines_.push_back({id, handle, Ref<Component>(&owner), false, false});
  // The routine runs at once up to its first wait, before the caller gets the handle; a routine
  // with no wait has finished by then.
  Resume(routines_.size() - 1);
  return RoutineHandle{id};
}

void Engine::Resume(size_t index) {
  Routine::Handle handle = routines_[index].handle;
  // While this is set, StopRoutine only marks the entry dead, since a coroutine frame must not be
  // destroyed while it executes. The frame is then destroyed below, once control has come back.
  routines_[index].running = true;
  handle.promise().wait = {};
  handle.resume();
  RoutineEntry& entry = routines_[index];  // the vector may have grown meanwhile
  entry.running = false;
  auto& promise = handle.promise();
  if (promise.error) {
    std::string message = "unknown exception";
    try {
      std::rethrow_exception(promise.error);
    } catch (const std::exception& e) {
      message = e.what();
    } catch (...) {
    }
    Component* owner = entry.owner.Get();
    log_.Error(fmt::format("{} (in a routine of {})", message, owner ? owner->KindName() : "a destroyed component"),
               owner ? static_cast<const Object*>(&owner->Owner()) : nullptr);
    entry.dead = true;
  }
  if (handle.done() || entry.dead) {
    const uint32_t finished = entry.id;
    entry.dead = true;
    entry.handle = {};
    handle.destroy();
    // Routines waiting on this one carry on in the same pass.
    for (size_t i = 0; i < routines_.size(); ++i) {
      const RoutineEntry& other = routines_[i];
      if (!other.dead && !other.running && other.handle.promise().wait.kind == RoutineWait::Kind::Routine &&
          other.handle.promise().wait.routine == finished)
        Resume(i);
    }
    return;
  }
  // The frame stamp keeps a wait from ending in the frame it began. A wait of 0.5 seconds begun at
  // time 2.0 ends at 2.5.
  promise.wait.frame = time_.frameCount;
  promise.wait.until = time_.time + promise.wait.seconds;
}

void Engine::MoveClock(const Time& to, double fixedBacklog) {
  // With the clock at 10 and a wait ending at 12, a move to 100 shifts the end to 102, so 2
  // seconds are still left. The frame difference is signed because the new count may be lower than
  // the current one.
  const double shift = to.time - time_.time;
  const int64_t frames = static_cast<int64_t>(to.frameCount) - static_cast<int64_t>(time_.frameCount);
  for (RoutineEntry& entry : routines_) {
    if (entry.dead || !entry.handle) continue;
    RoutineWait& wait = entry.handle.promise().wait;
    wait.until += shift;
    wait.frame = static_cast<uint64_t>(static_cast<int64_t>(wait.frame) + frames);
  }
  time_ = to;
  fixedAccumulator_ = fixedBacklog;
}

void Engine::ResumeRoutines(bool endOfFrame) {
  using Kind = RoutineWait::Kind;
  // The count is fixed up front, so routines started during this pass, which have already run to
  // their first wait, are not looked at again in it.
  const size_t n = routines_.size();
  for (size_t i = 0; i < n; ++i) {
    if (routines_[i].dead || routines_[i].running) continue;
    const RoutineWait& wait = routines_[i].handle.promise().wait;
    bool ready = false;
    if (endOfFrame) {
      ready = wait.kind == Kind::EndOfFrame;
    } else {
      switch (wait.kind) {
        // The frame test makes even a wait of 0 seconds last until the next frame.
        case Kind::Seconds: ready = time_.frameCount > wait.frame && time_.time + kWaitTolerance >= wait.until; break;
        case Kind::Operation: ready = !wait.operation || wait.operation->IsDone(); break;
        // Resume wakes the waiters of a routine that ends by itself. One stopped while suspended
        // never passes through there, so its waiters are picked up here.
        case Kind::Routine: ready = !IsRoutineRunning(RoutineHandle{wait.routine}); break;
        // Left for the second pass of the frame, which can still resume a routine that began this
        // wait during the first.
        case Kind::EndOfFrame: break;
        case Kind::NextFrame:
        case Kind::None: ready = time_.frameCount > wait.frame; break;
      }
    }
    if (ready) Resume(i);
  }
}

void Engine::StopRoutine(RoutineHandle handle) {
  for (auto& entry : routines_)
    if (entry.id == handle.id && !entry.dead) {
      entry.dead = true;
      if (!entry.running) {
        entry.handle.destroy();
        entry.handle = {};
      }
      return;
    }
}

void Engine::StopRoutinesOf(const Component& owner) {
  for (auto& entry : routines_)
    if (!entry.dead && entry.owner.Get() == &owner) StopRoutine(RoutineHandle{entry.id});
}

bool Engine::IsRoutineRunning(RoutineHandle handle) const {
  // A suspended routine counts as running. An id no longer in the list reads as finished, which is
  // what lets waits on long gone routines end.
  if (!handle) return false;
  for (const auto& entry : routines_)
    if (entry.id == handle.id) return !entry.dead;
  return false;
}

void Engine::CompactRoutines() {
  // Dead entries whose frame is still executing (a routine that stopped
  // itself) keep their place until it has returned.
  std::erase_if(routines_, [](const RoutineEntry& e) { return e.dead && !e.running; });
}

}  // namespace yg
