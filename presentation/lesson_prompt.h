#pragma once
// LessonPrompt: one prompt of a lesson ("Swipe across an enemy to strike"). Its canvas group
// shows while the lesson is under way (`active`) until the player does what it asks: `doneOn`
// raised, or `doneWhen` turning true. Done, it stays hidden for the rest of that lesson; a new
// lesson (`active` true again) asks again.

#include <string_view>

#include "platform/engine/component.h"
#include "platform/engine/run_state.h"
#include "platform/object/object.h"
#include "platform/reactive/shared_event.h"
#include "platform/reactive/shared_value.h"

namespace yg {

class CanvasGroup;
template <typename T>
class KindBuilder;

class LessonPrompt : public Component {
 public:
  static constexpr std::string_view kKindName = "LessonPrompt";
  static void Describe(KindBuilder<LessonPrompt>& k);

  Ref<CanvasGroup> canvasGroup;
  Ref<SharedValue<bool>> active;
  Ref<SharedEvent<>> doneOn;
  Ref<SharedValue<bool>> doneWhen;

  bool Shown() const;
  bool Done() const { return state_->done; }
  // What the player was asked is done.
  void MarkDone();

  void OnEnabled() override;
  void OnDisabled() override;
  void OnFirstRun() override { Apply(); }
  void OnFrame() override { Apply(); }

 private:
  void Apply();
  struct State {
    bool done = false;
    bool wasActive = false;
    Ref<SharedEvent<>> subscribed;
    CallbackId doneId = 0;
  };
  RunState<State> state_;
};

}  // namespace yg
