/*
 * Turns the index of a shared button press into one of three signals, for the room whose mystery
 * is on show. Enabling subscribes to the event and may publish this room's ID. Each press is then
 * checked against the published ID, so rooms sharing one event do not answer each other's presses.
 */
#include "progression/context_choice.h"

#include "platform/reflect.h"

namespace yg {

void ContextChoice::OnEnabled() {
  // Without replay: a press made in an earlier room must not choose here.
  if (onButtonPress) subscription_ = onButtonPress->Subscribe([this](const int& index) { Choice(index); }, false);
  if (setOnAwake && mysteryRoom && text) mysteryRoom->SetValue(text->ID());
}

void ContextChoice::OnDisabled() {
  if (onButtonPress) onButtonPress->Unsubscribe(subscription_);
  subscription_ = 0;
}

void ContextChoice::Choice(int index) {
  if (!mysteryRoom || !text || mysteryRoom->Value() != text->ID()) return;
  switch (index) {
    case 0: onChoice1.Invoke(); break;
    case 1: onChoice2.Invoke(); break;
    case 2: onChoice3.Invoke(); break;
    default: break;
  }
}

std::string ContextChoice::ChoiceText(size_t index, const char* placeholder) const {
  if (!text) return placeholder;
  // A missing action gives an empty text, while a missing mystery gives the placeholder: with two
  // actions, index 2 yields an empty string.
  if (text->Actions.size() <= index) return std::string();
  return std::string(text->Localize(text->Actions[index].Action));
}

void ContextChoice::Describe(KindBuilder<ContextChoice>& k) {
  k.Field("onButtonPress", &ContextChoice::onButtonPress);
  k.Field("mysteryRoom", &ContextChoice::mysteryRoom);
  k.Field("text", &ContextChoice::text);
  k.Field("setOnAwake", &ContextChoice::setOnAwake);
  k.Field("onChoice1", &ContextChoice::onChoice1);
  k.Field("onChoice2", &ContextChoice::onChoice2);
  k.Field("onChoice3", &ContextChoice::onChoice3);
  k.Op("Choice", &ContextChoice::Choice);
}

}  // namespace yg
