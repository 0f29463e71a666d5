#pragma once
// ContextChoice: a mystery room's consequences: the choice event's index raises one of three
// signals, while the panel shows this room's mystery.

#include <string>
#include <string_view>

#include "platform/engine/component.h"
#include "platform/reactive/callback_list.h"
#include "platform/reactive/shared_event.h"
#include "platform/reactive/shared_value.h"
#include "platform/reactive/signal.h"
#include "progression/mystery_text.h"

namespace yg {

template <typename T>
class KindBuilder;

class ContextChoice : public Component {
 public:
  static constexpr std::string_view kKindName = "ContextChoice";
  static void Describe(KindBuilder<ContextChoice>& k);

  Ref<SharedEvent<int>> onButtonPress;
  // The ID of the mystery on show (the panel's mysteryText).
  Ref<SharedValue<std::string>> mysteryRoom;
  Ref<MysteryText> text;
  bool setOnAwake = true;
  Signal<> onChoice1;
  Signal<> onChoice2;
  Signal<> onChoice3;

  // Ignored unless mysteryRoom holds this room's ID; 0, 1 and 2 raise onChoice1..3.
  void Choice(int index);
  std::string Choice1Text() const { return ChoiceText(0, "Choice 1"); }
  std::string Choice2Text() const { return ChoiceText(1, "Choice 2"); }
  std::string Choice3Text() const { return ChoiceText(2, "Choice 3"); }
  int NumberOfChoices() const { return text ? text->numberOfActions : 3; }
  bool ShowChoice2() const { return NumberOfChoices() > 1; }
  bool ShowChoice3() const { return NumberOfChoices() > 2; }

  // Listens to presses made from now on; with setOnAwake, puts this room's mystery on show.
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  std::string ChoiceText(size_t index, const char* placeholder) const;
  CallbackId subscription_ = 0;
};

}  // namespace yg
