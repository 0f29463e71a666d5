#pragma once
// Animator: runs an AnimatorController's state machine for its scene object.
//
// Each frame (OnFrame), in order: the current state's time advances by the scaled frame
// time times `speed` times the state's speed; animation events whose normalized time was
// passed call their operations (looping states pass them once per loop); the state's
// behaviours hear OnStateUpdate; then the first transition that holds is taken (transitions
// from any state first, then those of the current state, each in authored order). Taking
// one resets the triggers its conditions read, lets the old state's behaviours hear
// OnStateExit and the new state's OnStateEnter, and starts the new state at time 0. At most
// one transition is taken per frame. The default state is entered on the first frame.
//
// Parameters are addressed by name or by hash (StringToHash of the name). Addressing a
// parameter that does not exist, or with the wrong type, logs a warning and does nothing.

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/animator_controller.h"
#include "platform/animation/animator_hash.h"
#include "platform/engine/component.h"
#include "platform/object/object.h"

namespace yg {

class Animator : public Component {
 public:
  static constexpr std::string_view kKindName = "Animator";

  Ref<AnimatorController> controller;
  // Playback speed multiplier of every state.
  float speed = 1;

  Animator() = default;
  Animator(const Animator& other) : Component(other), controller(other.controller), speed(other.speed) {}
  ~Animator() override;

  // Parameters by name or hash.
  void SetTrigger(std::string_view name);
  void SetTrigger(int hash);
  void ResetTrigger(std::string_view name);
  void ResetTrigger(int hash);
  void SetBool(std::string_view name, bool value);
  void SetBool(int hash, bool value);
  void SetInteger(std::string_view name, int value);
  void SetInteger(int hash, int value);
  void SetFloat(std::string_view name, float value);
  void SetFloat(int hash, float value);
  bool GetBool(std::string_view name) const;
  bool GetBool(int hash) const;
  int GetInteger(std::string_view name) const;
  int GetInteger(int hash) const;
  float GetFloat(std::string_view name) const;
  float GetFloat(int hash) const;
  // Whether a trigger is set and not yet consumed.
  bool IsTriggerSet(std::string_view name) const;
  bool HasParameter(int hash) const;

  // Switches to a state now (its time at `normalizedTime`); a missing state logs a warning.
  void Play(std::string_view stateName, float normalizedTime = 0);
  void Play(int stateHash, float normalizedTime = 0);
  void SetSpeed(float value) { speed = value; }

  // The current state: its name ("" before the first frame or without a controller),
  // hash, index in the controller, and normalized time (time over length; grows past 1
  // while a looping state loops, stays at 1 once a non-looping state ended).
  const std::string& CurrentStateName() const;
  int CurrentStateHash() const;
  int CurrentStateIndex() const { return current_; }
  float NormalizedTime() const;
  bool IsInState(std::string_view stateName) const { return CurrentStateName() == stateName; }
  // This animator's own copies of a state's behaviours (empty before it started).
  std::span<StateBehaviour* const> BehavioursOf(std::string_view stateName) const;

  void OnEnabled() override;
  void OnFrame() override;
  void OnDisabled() override;

  template <typename K>
  static void Describe(K& k) {
    k.Field("controller", &Animator::controller);
    k.Field("speed", &Animator::speed);
    k.template Call<std::string>("SetTrigger", [](Animator& a, std::string n) { a.SetTrigger(n); });
    k.template Call<std::string>("ResetTrigger", [](Animator& a, std::string n) { a.ResetTrigger(n); });
    k.template Call<std::string>("Play", [](Animator& a, std::string n) { a.Play(n); });
    k.Op("SetSpeed", &Animator::SetSpeed);
  }

 private:
  struct Param {
    int hash;
    AnimatorParameterType type;
    float f;
    int i;
    bool b;  // bools and triggers
  };
  void Build();
  Param* Find(int hash, AnimatorParameterType type, std::string_view what) const;
  int ParamIndex(int hash) const;
  void Enter(int state, float normalizedTime);
  void Exit();
  void Advance(float dt);
  void FireEvents(double from, double to);
  void CallEvent(const AnimationEvent& event);
  bool Holds(const AnimatorTransition& t) const;
  bool TryTransitions();

  const AnimatorController* built_ = nullptr;  // the controller the copies were made from
  mutable std::vector<Param> params_;
  std::vector<std::vector<std::unique_ptr<StateBehaviour>>> behaviours_;  // per state
  std::vector<std::vector<StateBehaviour*>> behaviourViews_;
  std::vector<int> stateHashes_;
  int current_ = -1;
  double time_ = 0;  // seconds into the current state
  uint64_t enterCount_ = 0;  // changes whenever a state is entered, so callbacks notice a switch
  bool passedStart_ = false;  // the current state advanced at least once since it was entered
};

}  // namespace yg
