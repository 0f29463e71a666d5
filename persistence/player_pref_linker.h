#pragma once
// PlayerPrefLinker<T>: keeps a shared value in the player-preferences store under a key. It
// loads when enabled, writes every change of the value to the store, and flushes the store when
// destroyed, when the application goes to the background and when it quits.

#include <string>

#include "platform/engine/component.h"
#include "platform/reactive/shared_value.h"
#include "platform/reactive/signal.h"
#include "platform/storage/player_prefs.h"

namespace yg {

template <typename T>
class PlayerPrefLinker : public Component {
 public:
  PlayerPrefLinker() = default;
  // A copy keeps the authored fields; its subscription is its own.
  PlayerPrefLinker(const PlayerPrefLinker& other)
      : Component(other),
        key(other.key),
        variable(other.variable),
        loadOnEnable(other.loadOnEnable),
        OnLoaded(other.OnLoaded) {}

  std::string key = "Key";
  Ref<SharedValue<T>> variable;
  bool loadOnEnable = true;
  // Raised after every load.
  Signal<> OnLoaded;

  // Reads the stored value (the default when absent), sets the shared value, raises OnLoaded.
  virtual void Load() = 0;
  // Writes the shared value's current value under the key (not flushed).
  virtual void SetPreference() = 0;
  // SetPreference, then flushes the store to its file.
  void Save() {
    SetPreference();
    if (const std::string error = Preferences().Save(); !error.empty()) LogError("Preferences were not saved: " + error);
  }

  void OnEnabled() override {
    if (loadOnEnable) Load();
  }
  void OnFirstRun() override {
    if (SharedValue<T>* v = variable.Get()) {
      subscribed_ = v;
      subscription_ = v->OnChanged().Subscribe([this](const T&) { SetPreference(); }, false);
    }
  }
  void OnDestroyed() override {
    if (SharedValue<T>* v = subscribed_.Get()) v->OnChanged().Unsubscribe(subscription_);
    subscription_ = 0;
    Save();
  }
  void OnApplicationPause(bool paused) override {
    if (paused) Save();
  }
  void OnApplicationQuit() override { Save(); }

 protected:
  // Sets the shared value to `value` and raises OnLoaded.
  void Apply(const T& value) {
    if (SharedValue<T>* v = variable.Get()) v->SetValue(value);
    else LogWarning("PlayerPrefLinker " + key + " has no variable");
    OnLoaded.Invoke();
  }
  T Current() const { return variable ? variable->Value() : T{}; }
  bool HasVariable() const { return static_cast<bool>(variable); }

 private:
  Ref<SharedValue<T>> subscribed_;
  CallbackId subscription_ = 0;
};

}  // namespace yg
