#pragma once
// EncyclopediaEntryEvent: a callback list carrying an encyclopedia entry.

#include "platform/reactive/signal.h"

namespace yg {

class EncyclopediaEntry;
using EncyclopediaEntryEvent = Signal<EncyclopediaEntry*>;

}  // namespace yg
