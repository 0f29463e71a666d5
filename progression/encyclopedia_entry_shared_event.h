/*
 * Gives the generic shared event a form that carries a reference to an encyclopedia entry and can
 * be raised with a plain pointer.
 */
#pragma once
// EncyclopediaEntrySharedEvent: a shared event carrying an encyclopedia entry.

#include <string_view>

#include "platform/reactive/shared_event.h"
#include "progression/encyclopedia_entry.h"

namespace yg {

template <typename T>
class KindBuilder;

class EncyclopediaEntrySharedEvent : public SharedEvent<Ref<EncyclopediaEntry>> {
 public:
  using SharedEvent::SharedEvent;
  std::string_view KindName() const override { return "EncyclopediaEntrySharedEvent"; }
  static void Describe(KindBuilder<EncyclopediaEntrySharedEvent>& k);
  // Wraps the pointer in the Ref that the event carries as its payload.
  void RaiseEntry(EncyclopediaEntry* entry) { Raise(Ref<EncyclopediaEntry>(entry)); }
};

}  // namespace yg
