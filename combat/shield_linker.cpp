/*
 * Reads the swing's direction as text at the moment of launch, parses it and plays at most one of
 * three feedbacks.
 */
#include "combat/shield_linker.h"

#include "platform/reflect.h"

namespace yg {

Direction ShieldLinker::ParseDirection(const std::string& text) const {
  Direction d = Direction::None;
  // The outcome is not checked, because None already serves as the answer for text that does not
  // parse.
  TryParseDirection(text, d);
  return d;
}

void ShieldLinker::LaunchFeedback() {
  SharedValue<std::string>* swing = katanaDirection.Get();
  if (!swing) return;
  FeedbackPlayer* player = nullptr;
  switch (ParseDirection(swing->Value())) {
    // A downward swing is met by the shield facing the opposite way, up; the sideways swings pick
    // the shield of the same name.
    case Direction::Down: player = upShield.Get(); break;
    case Direction::Right: player = rightShield.Get(); break;
    case Direction::Left: player = leftShield.Get(); break;
    default: break;
  }
  // Null covers both a direction without a feedback and a reference that was not set.
  if (player) player->PlayFeedbacks();
}

void ShieldLinker::Describe(KindBuilder<ShieldLinker>& k) {
  k.Field("katanaDirection", &ShieldLinker::katanaDirection);
  k.Field("leftShield", &ShieldLinker::leftShield);
  k.Field("upShield", &ShieldLinker::upShield);
  k.Field("rightShield", &ShieldLinker::rightShield);
  k.Op("LaunchFeedback", &ShieldLinker::LaunchFeedback);
  k.Op("ParseDirection", &ShieldLinker::ParseDirection);
}

}  // namespace yg
