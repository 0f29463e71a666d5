#pragma once
// BattleLesson: turns the first battle a player meets into a lesson. Beside a battle area, when
// the area is entered while lessons are on (`lessonsOn`), none has been taught (`taught` above 0) and
// none is under way (`active`), it keeps the area's first enemy only and sets `active`, which the
// HUD's lesson prompts follow; when that area is emptied the lesson is over: `active` false and
// `taught` 1 (kept in the save, so later runs fight whole battles). A lesson cut short (the
// hero fallen, the level gone) ends without being taught, and the next run teaches again.

#include <string_view>

#include "platform/engine/component.h"
#include "platform/engine/run_state.h"
#include "platform/object/object.h"
#include "platform/reactive/shared_value.h"
#include "platform/reactive/signal.h"

namespace yg {

class BattleArea;
template <typename T>
class KindBuilder;

class BattleLesson : public Component {
 public:
  static constexpr std::string_view kKindName = "BattleLesson";
  static void Describe(KindBuilder<BattleLesson>& k);

  Ref<BattleArea> area;
  Ref<SharedValue<bool>> lessonsOn;
  // Above 0 once a lesson was taught (an int, as the save keeps numbers).
  Ref<SharedValue<int>> taught;
  Ref<SharedValue<bool>> active;
  // Enemies kept for the lesson.
  int enemies = 1;

  // The area was entered: begins the lesson when one is due.
  void Begin();
  // The area was emptied: the lesson, if this area's, is taught.
  void Finish();
  bool Teaching() const { return state_->teaching; }

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  struct State {
    bool teaching = false;
    Ref<BattleArea> subscribed;
    CallbackId enter = 0, empty = 0;
  };
  RunState<State> state_;
};

}  // namespace yg
