#pragma once
// OnAddEntry: the notice of a newly unlocked encyclopedia entry.

#include <string_view>

#include "platform/engine/component.h"
#include "platform/reactive/callback_list.h"
#include "platform/reactive/signal.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progression/encyclopedia_entry_shared_event.h"

namespace yg {

template <typename T>
class KindBuilder;

class OnAddEntry : public Component {
 public:
  static constexpr std::string_view kKindName = "OnAddEntry";
  static void Describe(KindBuilder<OnAddEntry>& k);

  Ref<EncyclopediaEntrySharedEvent> encyclopediaEntry;
  Ref<Text> entryName;
  Ref<Image> icon;
  Signal<> OnAdd;

  // Shows the entry's title and picture, then raises OnAdd.
  void Show(EncyclopediaEntry* entry);

  // Listens from creation (receiving the buffered past raises) until destroyed, when it forgets
  // them: an unlock is announced once.
  void OnCreated() override;
  void OnDestroyed() override;

 private:
  CallbackId subscription_ = 0;
};

}  // namespace yg
