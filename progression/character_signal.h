#pragma once
// CharacterSignal: a callback list carrying a character to authored listeners.

#include "platform/reactive/signal.h"

namespace yg {

class Character;
using CharacterSignal = Signal<Character*>;

}  // namespace yg
