/*
 * Turns key and pointer reports that arrive between frames into state that stays put for a whole
 * frame. Key reports only set pending flags and pointer reports queue in samples_; BeginFrame
 * folds the flags into the held, down and up arrays and moves the queue into frameSamples_.
 * Process hands that list to the module, so it has to run after BeginFrame.
 */
#include "platform/input/input.h"

#include "platform/log/logger.h"

namespace yg {

Input::Input() {
  axes_.push_back({"Horizontal", KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::A, KeyCode::D});
  axes_.push_back({"Vertical", KeyCode::DownArrow, KeyCode::UpArrow, KeyCode::S, KeyCode::W});
  samples_.reserve(kMaxSamples);
  frameSamples_.reserve(kMaxSamples);
}

void Input::PressKey(KeyCode key) {
  if (key == KeyCode::None) return;
  pressed_[Index(key)] = true;
  keysStirring_ = true;
}

void Input::ReleaseKey(KeyCode key) {
  if (key == KeyCode::None) return;
  released_[Index(key)] = true;
  keysStirring_ = true;
}

void Input::TapKey(KeyCode key) {
  if (key == KeyCode::None) return;
  pressed_[Index(key)] = true;
  tapped_[Index(key)] = true;
  keysStirring_ = true;
}

void Input::Push(PointerSample::Kind kind, int pointerId, Vector2 position) {
  if (samples_.size() >= kMaxSamples) {
    if (!warnedOverflow_ && log_)
      log_->Warning("Input: more than 64 pointer reports in one frame; the rest are dropped", nullptr);
    warnedOverflow_ = true;
    return;
  }
  samples_.push_back({kind, pointerId, position});
  if (pointerId == -1) mousePosition_ = position;
}

bool Input::AnyKeyDown() const {
  for (size_t i = 1; i < kKeyCount; ++i)
    if (down_[i]) return true;
  return false;
}

float Input::GetAxisRaw(std::string_view name) const {
  for (const auto& a : axes_) {
    if (a.name != name) continue;
    float v = 0;
    // Opposite keys held together cancel to 0, and two keys for the same side still count once.
    if (GetKey(a.negativeKey) || GetKey(a.altNegativeKey)) v -= 1;
    if (GetKey(a.positiveKey) || GetKey(a.altPositiveKey)) v += 1;
    return v;
  }
  return 0;
}

void Input::BeginFrame() {
  // With no key reported and none pressed or let go last frame, every key keeps its state.
  if (keysStirring_) {
    bool stirring = false;
    // Starts at 1 because Index maps None and out-of-range codes to slot 0, which must keep
    // reading as not held.
    for (size_t i = 1; i < kKeyCount; ++i) {
      const bool wasHeld = held_[i];
      bool held = wasHeld;
      if (releaseNext_[i]) held = false;
      releaseNext_[i] = false;
      if (pressed_[i]) held = true;
      if (released_[i] && !pressed_[i]) held = false;
      // A press and a release reported in one gap still show as a press this frame.
      if (released_[i] && pressed_[i]) releaseNext_[i] = true;
      // A tap sends no release, so one is scheduled: frame 1 reads held and down, frame 2 reads
      // up.
      if (tapped_[i]) releaseNext_[i] = true;
      down_[i] = held && (!wasHeld || (pressed_[i] && released_[i]));
      up_[i] = wasHeld && !held;
      held_[i] = held;
      pressed_[i] = released_[i] = tapped_[i] = false;
      stirring = stirring || down_[i] || up_[i] || releaseNext_[i];
    }
    // Down and up last one frame, so a change forces one more pass to clear them.
    keysStirring_ = stirring;
  }
  frameSamples_.clear();
  frameSamples_.insert(frameSamples_.end(), samples_.begin(), samples_.end());
  samples_.clear();
  warnedOverflow_ = false;
}

void Input::Process() {
  if (module_) module_->ProcessInput(frameSamples_);
}

}  // namespace yg
