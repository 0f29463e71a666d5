/*
 * Runs a state machine on private copies of what a controller asset describes: Build turns its
 * parameters and behaviours into instance data, so animators sharing a controller do not share
 * values. current_ indexes the controller's states and the per-state vectors alike, and is -1 when
 * no state is active. Play and TryTransitions both switch states through Exit and then Enter.
 * Behaviours and event operations may play another state, or disable or destroy the animator, from
 * inside a callback; the loops therefore compare enterCount_ with a saved value and test a Ref to
 * the animator before they go on.
 */
#include "platform/animation/animator.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/engine/engine.h"
#include "platform/engine/scene_object.h"
#include "platform/reflect/type_registry.h"

namespace yg {

namespace {
// CurrentStateName returns a reference, so its "no state" answer needs a string that outlives the
// call.
const std::string kNoState;
std::string_view TypeName(AnimatorParameterType t) {
  switch (t) {
    case AnimatorParameterType::Float: return "Float";
    case AnimatorParameterType::Int: return "Int";
    case AnimatorParameterType::Bool: return "Bool";
    case AnimatorParameterType::Trigger: return "Trigger";
  }
  return "?";
}
}  // namespace

Animator::~Animator() = default;

// ---------------------------------------------------------------------------
// Instance state

void Animator::Build() {
  const AnimatorController* c = controller.Get();
  // Repeated calls with the same controller return here, which keeps parameter values and the
  // current state. The comparison is by pointer, so edits made inside an already built controller
  // are not picked up.
  if (c == built_ && (c || current_ < 0)) return;
  built_ = c;
  params_.clear();
  behaviours_.clear();
  behaviourViews_.clear();
  stateHashes_.clear();
  // Changing the controller drops the old state without OnStateExit, as the behaviour copies that
  // would hear it were just destroyed. The next OnFrame enters the new default state.
  current_ = -1;
  time_ = 0;
  if (!c) return;
  for (const AnimatorParameter& p : c->parameters)
    params_.push_back({StringToHash(p.name), p.type, p.defaultFloat, p.defaultInt, p.defaultBool});
  for (const AnimatorState& s : c->states) {
    stateHashes_.push_back(StringToHash(s.name));
    // A state without behaviours still gets its empty lists, which keeps these vectors aligned
    // with the controller's state indices.
    auto& own = behaviours_.emplace_back();
    auto& view = behaviourViews_.emplace_back();
    for (const Ref<StateBehaviour>& b : s.behaviours) {
      if (!b) continue;
      std::unique_ptr<StateBehaviour> copy = b->Clone();
      copy->SetEngine(&GetEngine());
      // The view holds raw pointers to the copies owned by the other list, so BehavioursOf can
      // hand out a span without exposing ownership. Both lists must change together.
      view.push_back(copy.get());
      own.push_back(std::move(copy));
    }
  }
}

int Animator::ParamIndex(int hash) const {
  for (size_t i = 0; i < params_.size(); ++i)
    if (params_[i].hash == hash) return static_cast<int>(i);
  return -1;
}

// Builds on demand, so parameters can be set before the first frame; the const_cast lets the const
// getters do this too. The result points into params_ and is valid only until the next rebuild. An
// empty `what` makes the warnings show the hash instead of a name.
Animator::Param* Animator::Find(int hash, AnimatorParameterType type, std::string_view what) const {
  const_cast<Animator*>(this)->Build();
  const int i = ParamIndex(hash);
  if (i < 0) {
    LogWarning(fmt::format("Parameter '{}' does not exist.", what.empty() ? std::to_string(hash) : std::string(what)));
    return nullptr;
  }
  Param& p = params_[i];
  if (p.type != type) {
    LogWarning(fmt::format("Parameter '{}' is a {} parameter, not a {} one.",
                           what.empty() ? std::to_string(hash) : std::string(what), TypeName(p.type), TypeName(type)));
    return nullptr;
  }
  return &p;
}

bool Animator::HasParameter(int hash) const {
  const_cast<Animator*>(this)->Build();
  return ParamIndex(hash) >= 0;
}

// ---------------------------------------------------------------------------
// Parameters

void Animator::SetTrigger(std::string_view name) {
  // The trigger stays set across frames until a taken transition reads it or ResetTrigger clears
  // it.
  if (Param* p = Find(StringToHash(name), AnimatorParameterType::Trigger, name)) p->b = true;
}
void Animator::SetTrigger(int hash) {
  if (Param* p = Find(hash, AnimatorParameterType::Trigger, {})) p->b = true;
}
void Animator::ResetTrigger(std::string_view name) {
  if (Param* p = Find(StringToHash(name), AnimatorParameterType::Trigger, name)) p->b = false;
}
void Animator::ResetTrigger(int hash) {
  if (Param* p = Find(hash, AnimatorParameterType::Trigger, {})) p->b = false;
}
void Animator::SetBool(std::string_view name, bool value) {
  if (Param* p = Find(StringToHash(name), AnimatorParameterType::Bool, name)) p->b = value;
}
void Animator::SetBool(int hash, bool value) {
  if (Param* p = Find(hash, AnimatorParameterType::Bool, {})) p->b = value;
}
void Animator::SetInteger(std::string_view name, int value) {
  if (Param* p = Find(StringToHash(name), AnimatorParameterType::Int, name)) p->i = value;
}
void Animator::SetInteger(int hash, int value) {
  if (Param* p = Find(hash, AnimatorParameterType::Int, {})) p->i = value;
}
void Animator::SetFloat(std::string_view name, float value) {
  if (Param* p = Find(StringToHash(name), AnimatorParameterType::Float, name)) p->f = value;
}
void Animator::SetFloat(int hash, float value) {
  if (Param* p = Find(hash, AnimatorParameterType::Float, {})) p->f = value;
}
bool Animator::GetBool(std::string_view name) const {
  const Param* p = Find(StringToHash(name), AnimatorParameterType::Bool, name);
  return p && p->b;
}
bool Animator::GetBool(int hash) const {
  const Param* p = Find(hash, AnimatorParameterType::Bool, {});
  return p && p->b;
}
int Animator::GetInteger(std::string_view name) const {
  const Param* p = Find(StringToHash(name), AnimatorParameterType::Int, name);
  return p ? p->i : 0;
}
int Animator::GetInteger(int hash) const {
  const Param* p = Find(hash, AnimatorParameterType::Int, {});
  return p ? p->i : 0;
}
float Animator::GetFloat(std::string_view name) const {
  const Param* p = Find(StringToHash(name), AnimatorParameterType::Float, name);
  return p ? p->f : 0;
}
float Animator::GetFloat(int hash) const {
  const Param* p = Find(hash, AnimatorParameterType::Float, {});
  return p ? p->f : 0;
}
bool Animator::IsTriggerSet(std::string_view name) const {
  const Param* p = Find(StringToHash(name), AnimatorParameterType::Trigger, name);
  return p && p->b;
}

// ---------------------------------------------------------------------------
// States

const std::string& Animator::CurrentStateName() const {
  // Reads built_ rather than controller, because current_ is an index into the controller that was
  // built.
  const AnimatorController* c = built_;
  return c && current_ >= 0 && current_ < static_cast<int>(c->states.size()) ? c->states[current_].name : kNoState;
}

int Animator::CurrentStateHash() const { return current_ >= 0 ? stateHashes_[current_] : 0; }

float Animator::NormalizedTime() const {
  if (!built_ || current_ < 0) return 0;
  const AnimatorState& s = built_->states[current_];
  // A looping state is not wrapped: 3 seconds into a state of length 2 gives 1.5. A state without
  // length counts as finished, at 1.
  return s.length > 0 ? static_cast<float>(time_ / s.length) : 1.0f;
}

std::span<StateBehaviour* const> Animator::BehavioursOf(std::string_view stateName) const {
  if (!built_) return {};
  const int i = built_->FindState(stateName);
  if (i < 0 || i >= static_cast<int>(behaviourViews_.size())) return {};
  return behaviourViews_[i];
}

void Animator::Play(std::string_view stateName, float normalizedTime) {
  Build();
  // The target is looked up before Exit, so an unknown name leaves the running state untouched.
  // Naming the current state restarts it, with both its exit and enter callbacks.
  const int i = built_ ? built_->FindState(stateName) : -1;
  if (i < 0) {
    LogWarning(fmt::format("Animator has no state '{}'", stateName));
    return;
  }
  Exit();
  Enter(i, normalizedTime);
}

void Animator::Play(int stateHash, float normalizedTime) {
  Build();
  const int i = built_ ? built_->FindStateByHash(stateHash) : -1;
  if (i < 0) {
    LogWarning(fmt::format("Animator has no state with hash {}", stateHash));
    return;
  }
  Exit();
  Enter(i, normalizedTime);
}

void Animator::Enter(int state, float normalizedTime) {
  // The new state is in place before the callbacks, so a behaviour asking for the current state in
  // OnStateEnter sees the one being entered.
  current_ = state;
  const AnimatorState& s = built_->states[state];
  // Converts to seconds: 0.5 in a state of length 3 starts at 1.5.
  time_ = static_cast<double>(normalizedTime) * s.length;
  const uint64_t entered = ++enterCount_;
  // A state entered part-way counts as past its start, so its events at time 0 are not fired on
  // the first advance.
  passedStart_ = normalizedTime > 0;
  Ref<Component> self(this);
  for (size_t i = 0; i < behaviourViews_[state].size(); ++i) {
    StateBehaviour* b = behaviourViews_[state][i];
    GetEngine().Guard(this, "OnStateEnter", [&] { b->OnStateEnter(*this); });
    if (!self || enterCount_ != entered) return;  // gone, or another state was played meanwhile
  }
}

void Animator::Exit() {
  if (current_ < 0) return;
  // During OnStateExit current_ still names the state being left; it becomes -1 only after the
  // loop.
  const int state = current_;
  const uint64_t entered = enterCount_;
  Ref<Component> self(this);
  for (size_t i = 0; i < behaviourViews_[state].size(); ++i) {
    StateBehaviour* b = behaviourViews_[state][i];
    GetEngine().Guard(this, "OnStateExit", [&] { b->OnStateExit(*this); });
    // When a callback has played another state, current_ already belongs to that one and must not
    // be cleared.
    if (!self || enterCount_ != entered) return;
  }
  current_ = -1;
}

// ---------------------------------------------------------------------------
// Frame

void Animator::OnEnabled() {
  Build();
  // Behaviours of every state are told, not only those of the current one.
  for (auto& list : behaviourViews_)
    for (StateBehaviour* b : list) GetEngine().Guard(this, "OnAnimatorEnabled", [&] { b->OnAnimatorEnabled(*this); });
}

void Animator::OnDisabled() {
  // The state is left; the machine starts again from its default state when enabled.
  Exit();
  // Exit returns early, without clearing current_, when an OnStateExit callback plays another
  // state, so it is cleared here as well.
  current_ = -1;
  time_ = 0;
  for (auto& list : behaviourViews_)
    for (StateBehaviour* b : list) GetEngine().Guard(this, "OnAnimatorDisabled", [&] { b->OnAnimatorDisabled(*this); });
}

void Animator::OnFrame() {
  Build();
  if (!built_ || built_->states.empty()) return;
  Ref<Component> self(this);
  if (current_ < 0) {
    Enter(built_->DefaultStateIndex(), 0);
    // An OnStateEnter callback may have disabled the animator, which sets current_ to -1, and that
    // must not index the states below. Otherwise the new state already advances in this same
    // frame.
    if (!self || !IsActiveAndEnabled()) return;
  }
  const AnimatorState& s = built_->states[current_];
  // The factors multiply: a frame of 0.02 s at speed 2 in a state of speed 0.5 advances the time
  // by 0.02 s.
  Advance(GetEngine().GetTime().deltaTime * speed * s.speed);
  if (!self || !IsActiveAndEnabled() || current_ < 0) return;
  // Read after Advance, because an event may have played another state; OnStateUpdate then goes to
  // that one.
  const int state = current_;
  const uint64_t entered = enterCount_;
  for (size_t i = 0; i < behaviourViews_[state].size(); ++i) {
    StateBehaviour* b = behaviourViews_[state][i];
    GetEngine().Guard(this, "OnStateUpdate", [&] { b->OnStateUpdate(*this); });
    if (!self || !IsActiveAndEnabled()) return;
    if (enterCount_ != entered) return;  // a behaviour played another state
  }
  // Comes last, so conditions see the parameters that events and behaviours set during this frame.
  TryTransitions();
}

void Animator::Advance(float dt) {
  const AnimatorState& s = built_->states[current_];
  const double before = time_;
  double after = time_ + dt;
  // A non-looping state stops at its end: length 2, time 1.9 and a step of 0.2 give 2, not 2.1.
  // From then on before equals after, so FireEvents gets an empty range and the last events do not
  // repeat.
  if (!s.loop && s.length > 0) after = std::min<double>(after, s.length);
  // Negative speeds play backwards only as far as the start.
  if (after < 0) after = 0;
  time_ = after;
  // Events at normalized time 0 fire on the state's first frame; a state without length
  // passes all its events then.
  const bool first = !passedStart_;
  // Set before any event fires: an event may play another state, whose Enter sets this flag
  // afresh, and a later write would overwrite that.
  passedStart_ = true;
  if (s.events.empty()) return;
  if (s.length <= 0) {
    if (first) FireEvents(-1e-9, 1);
    return;
  }
  // FireEvents excludes the lower bound, so the first advance starts just below 0 to include
  // events at time 0.
  FireEvents(first ? -1e-9 : before / s.length, after / s.length);
}

void Animator::FireEvents(double from, double to) {
  const int state = current_;
  const uint64_t entered = enterCount_;
  const AnimatorState& s = built_->states[state];
  Ref<Component> self(this);
  // No time passed, or playback ran backwards: no event fires.
  if (to <= from) return;
  // Looping states pass each event once per loop: event time e fires at e + k for whole k.
  const double firstLoop = s.loop ? std::floor(std::max(0.0, from)) : 0;
  // For a looping state going from 0.9 to 2.1, loops 0 to 2 are tried. An event at 0.5 gives 0.5,
  // 1.5 and 2.5, of which only 1.5 is in range, so it fires once.
  const double lastLoop = s.loop && s.length > 0 ? std::floor(to) : 0;
  for (double loop = firstLoop; loop <= lastLoop; ++loop) {
    for (size_t i = 0; i < s.events.size(); ++i) {
      const double at = loop + s.events[i].time;
      // Open below and closed above, so an event exactly on a frame boundary fires in the frame
      // that reaches it and not again in the next.
      if (at > from && at <= to) {
        CallEvent(s.events[i]);
        if (!self || !IsActiveAndEnabled() || enterCount_ != entered) return;
      }
    }
  }
}

void Animator::CallEvent(const AnimationEvent& event) {
  const TypeRegistry& types = GetEngine().Types();
  SceneObject& object = Owner();
  Ref<SceneObject> guard(&object);
  bool received = false;
  // Indexes the live list and rereads its size each time, because an invoked operation may add or
  // remove components or destroy the object.
  for (size_t i = 0; guard && i < object.Components().size(); ++i) {
    Component* c = object.Components()[i].get();
    const KindDesc* kind = types.KindOfObject(*c);
    if (!kind) continue;
    const OperationDesc* op = kind->FirstOperationNamed(event.function);
    if (!op) continue;
    ArgValue arg;
    switch (op->arg) {
      case ArgKind::None: break;
      case ArgKind::String: arg = event.stringParameter; break;
      case ArgKind::Int:
      // An event has no separate enum or bool value: both come from intParameter, with a bool true
      // for anything but 0.
      case ArgKind::Enum: arg = event.intParameter; break;
      case ArgKind::Float: arg = event.floatParameter; break;
      case ArgKind::Bool: arg = event.intParameter != 0; break;
      case ArgKind::Object: arg = Ref<Object>(); break;
      case ArgKind::Vector2: arg = Vector2(); break;
      case ArgKind::Vector3: arg = Vector3(); break;
      // This continues the component loop, not the switch, so such a component does not count as a
      // receiver.
      case ArgKind::Record: continue;  // an event has no record to pass
    }
    received = true;
    Ref<Component> target(c);
    GetEngine().Guard(c, event.function, [&] { op->invoke(*c, arg); });
  }
  if (!received && guard)
    LogWarning(fmt::format("AnimationEvent '{}' on state '{}' has no receiver", event.function, CurrentStateName()));
}

bool Animator::Holds(const AnimatorTransition& t) const {
  const AnimatorState& s = built_->states[current_];
  // A state of length 2 with exit time 0.75 lets the transition through from 1.5 s on; in a
  // looping state it stays open in later loops, as the time is not wrapped. A state without length
  // ignores the exit time, even one above 1.
  if (t.hasExitTime && NormalizedTime() < t.exitTime && !(s.length <= 0)) return false;
  // The conditions are joined by "and", so a transition without any holds once its exit time
  // allows.
  for (const AnimatorCondition& c : t.conditions) {
    const int i = ParamIndex(StringToHash(c.parameter));
    // An unknown parameter blocks the transition without the warning that Find would log.
    if (i < 0) return false;
    const Param& p = params_[i];
    switch (c.mode) {
      case AnimatorConditionMode::If:
        // Triggers can be tested for being set but not for being unset: IfNot accepts bools only.
        if (!p.b || (p.type != AnimatorParameterType::Bool && p.type != AnimatorParameterType::Trigger)) return false;
        break;
      case AnimatorConditionMode::IfNot:
        if (p.type != AnimatorParameterType::Bool || p.b) return false;
        break;
      case AnimatorConditionMode::Greater:
        // Strict comparison for floats and ints: an int of 3 is not greater than 3. Bools and
        // triggers fail it.
        if (p.type == AnimatorParameterType::Float ? !(p.f > c.threshold)
                                                   : (p.type != AnimatorParameterType::Int || !(p.i > c.threshold)))
          return false;
        break;
      case AnimatorConditionMode::Less:
        if (p.type == AnimatorParameterType::Float ? !(p.f < c.threshold)
                                                   : (p.type != AnimatorParameterType::Int || !(p.i < c.threshold)))
          return false;
        break;
      case AnimatorConditionMode::Equals:
        // Only ints can be compared for equality. The threshold is a float and is rounded to the
        // nearest integer, halves away from zero, so 2.5 matches 3.
        if (p.type != AnimatorParameterType::Int || p.i != static_cast<int>(std::lround(c.threshold))) return false;
        break;
      case AnimatorConditionMode::NotEqual:
        if (p.type != AnimatorParameterType::Int || p.i == static_cast<int>(std::lround(c.threshold))) return false;
        break;
    }
  }
  return true;
}

bool Animator::TryTransitions() {
  const AnimatorTransition* taken = nullptr;
  // The first pass looks at transitions with an empty `from`, the second at those of the current
  // state, so an any-state transition wins even when it is authored later.
  for (int pass = 0; pass < 2 && !taken; ++pass) {
    for (const AnimatorTransition& t : built_->transitions) {
      const bool fromAny = t.from.empty();
      if (pass == 0 ? !fromAny : (fromAny || t.from != built_->states[current_].name)) continue;
      const int to = built_->FindState(t.to);
      if (to < 0) continue;
      // Without this, an any-state transition whose condition stays true would re-enter its own
      // target every frame.
      if (fromAny && to == current_ && !t.canTransitionToSelf) continue;
      if (Holds(t)) {
        taken = &t;
        break;
      }
    }
  }
  if (!taken) return false;
  // The triggers the transition read are consumed by it.
  for (const AnimatorCondition& c : taken->conditions) {
    const int i = ParamIndex(StringToHash(c.parameter));
    // Only the taken transition's triggers are cleared; those read by others stay set for later
    // frames. This happens before Exit, so a trigger set again in a callback survives.
    if (i >= 0 && params_[i].type == AnimatorParameterType::Trigger) params_[i].b = false;
  }
  const int to = built_->FindState(taken->to);
  Ref<Component> self(this);
  const uint64_t entered = enterCount_;
  Exit();
  // A state played from OnStateExit takes precedence over the transition's own target.
  if (!self || enterCount_ != entered) return true;
  Enter(to, 0);
  return true;
}

}  // namespace yg
